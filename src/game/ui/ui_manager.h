#pragma once

#include <vector>

#include "game/farming/farm.h"
#include "game/travel/minimap.h"
#include "game/ui/animal_upgrade.h"
#include "game/ui/readouts.h"
#include "game/ui/silo_upgrade.h"
#include "game/ui/world_widgets.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/joystick.h"

namespace Halvenmoor::Orvallo {

/// A level's HUD, and the one way by which the game reaches it.
class UIManager final : public host::Component {
 public:
  /// The manager that was created last.
  static host::Ref<UIManager> Instance();

  void Describe(host::Fields& fields) override;

  /// Covers the screen, in a second.
  host::Routine FadeInScreen() const;

  /// Shows the button with that state's icon. A click runs the action and hides the button.
  void ToggleFarmingButton(Farm::State farmState, Action farmingAction);
  void DisableFarmingButton();

  /// Shows the button, which stays after a click; with no activity, hides it.
  void ToggleActivityButton(host::Ref<host::Sprite> icon, Action activity);

  void UpdateItemInfos(const ItemList& items);
  void ToggleHUD(bool active);

  void SetActiveJoystick(bool active);
  void ReleaseJoystick();

  /// How far the stick has moved since this was last asked.
  float GetJoystickShakeIntensity();

  // Each makes a widget beneath the rest of the HUD. It is the caller's to hide or destroy.
  FullMessage& DisplayFullMessage(const host::Vec3& displayPosition);
  ProductInfo& DisplayProductInfo(host::Node& animal, const host::Vec3& offset,
                                  host::Ref<host::Sprite> icon);
  MerchantInfo& DisplayMerchantInfo(Merchant& merchant);

  Orvallo::SiloInfo& SiloInfo() const { return *siloInfo; }
  Orvallo::SiloUpgrade& SiloUpgrade() const { return *siloUpgrade; }
  Orvallo::AnimalUpgrade& AnimalUpgrade() const { return *animalUpgrade; }
  Orvallo::ProgressBar& ProgressBar() const { return *progressBar; }
  Orvallo::LineTension& LineTension() const { return *lineTension; }
  Orvallo::Minimap& Minimap() const { return *minimap; }

  // Raised after the click has had its effect.
  host::Event<> OnFarmingButtonClick;
  host::Event<> OnActivityButtonClick;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void FinishOpeningFade();
  void ShowButton(host::Button& button, host::Ref<host::Sprite> icon, Action onClick);
  host::Canvas& canvas();

  template <class Widget>
  Widget& AddWidget(const host::Template<Widget>& prefab);

  host::Ref<host::Joystick> joystick;
  host::Ref<host::Button> activityButton;  ///< Its first child is its icon.
  host::Ref<Orvallo::ProgressBar> progressBar;
  host::Ref<Orvallo::LineTension> lineTension;
  host::Ref<Orvallo::Minimap> minimap;
  host::Ref<host::Button> minimapButton;
  host::Ref<host::Image> screenFader;       ///< Opaque in scene data.
  std::vector<host::Ref<host::Node>> huds;  ///< What `ToggleHUD` switches.
  host::Template<ItemInfo> itemInfoPrefab;
  host::Ref<host::Node> itemInfoContainer;
  host::Ref<host::Button> farmingButton;              ///< Its first child is its icon.
  std::vector<host::Ref<host::Sprite>> farmingIcons;  ///< By `Farm::State`.
  host::Ref<Orvallo::SiloInfo> siloInfo;
  host::Template<FullMessage> fullMessagePrefab;
  host::Ref<Orvallo::SiloUpgrade> siloUpgrade;
  host::Ref<Orvallo::AnimalUpgrade> animalUpgrade;
  host::Template<ProductInfo> productInfoPrefab;
  host::Template<MerchantInfo> merchantInfoPrefab;

  std::vector<host::Ref<ItemInfo>> itemInfos;
  host::Vec2 lastJoystickPosition{0};
  host::Ref<host::Canvas> _canvas;
};

}  // namespace Halvenmoor::Orvallo
