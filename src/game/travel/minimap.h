#pragma once

#include <string>
#include <vector>

#include "game/world/prop.h"
#include "host/ui/button.h"
#include "host/ui/label.h"

namespace Halvenmoor::Orvallo {

class PlayerController;

/// Makes a dock's icon a button, which pulses while this component is enabled.
class DockButton final : public host::Component {
 public:
  void Initialize(Action onClick);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  host::Ref<host::Button> button;
  host::Ref<host::Image> image;
};

/// The map of the unlocked islands, their props and the unlock points. The player is locked while
/// it is open. Scene data leaves its node inactive, and binds a button to `Hide`.
class Minimap final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  /// With `allowTravel`, a press on a dock takes the player to its island.
  void Show(bool allowTravel);
  void Hide();

  /// The anchored position of a world point under `minimapContent`.
  host::Vec2 GetMinimapPosition(const host::Vec3& position) const;

 private:
  static float islandSize();
  PlayerController& player();

  // Islands and props never go, so these two only add what is new.
  void CreateIslandTiles();
  void CreatePropLocations();
  void CreatePurchaserIcons();

  host::Image& AddIcon(std::string name, host::Ref<host::Sprite> sprite,
                       const host::Vec3Int& position, float sizeInTiles);
  void AddDockButton(host::Node& icon, const host::Vec3Int& position);
  host::Ref<host::Sprite> SpriteOf(Location location) const;

  host::Vec2 minimapTileSize{100};  ///< Canvas units for one island.
  host::Color islandColor = host::kWhite;
  host::Color bridgeColor = host::kWhite;
  host::Ref<host::Node> minimapContent;
  host::Ref<host::Rect> playerIcon;
  host::Ref<host::Label> travelMessage;
  host::Ref<host::Sprite> _purchaserIcon;
  std::vector<host::Ref<host::Sprite>> propSprites;  ///< By `Location`; the first is the tile.

  std::vector<host::Ref<host::Image>> islandTiles;
  std::vector<host::Ref<host::Node>> purchaserIcons;
  std::vector<host::Ref<host::Image>> propIcons;
  std::vector<host::Ref<DockButton>> dockButtons;
  host::Ref<PlayerController> _player;
};

}  // namespace Halvenmoor::Orvallo
