#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/game_data.h"
#include "game/workers/farmer.h"
#include "game/world/prop.h"
#include "host/graphics/camera.h"

namespace Halvenmoor::Orvallo {

class PlayerController;

/// Employs a farmer for each of its farms, and keeps their crops in its node's inventory. A player
/// who comes near gets the crops or, when there are none, the upgrade panel.
class Silo final : public host::Component, public IProp {
 public:
  void Describe(host::Fields& fields) override;

  Orvallo::Location Location() const override { return Location::Silo; }
  void Animate(bool instant, Action onFinished) override;

  /// Stores one unit. False when there is no room for that kind.
  bool DepositCrop(std::string_view itemId);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;

  void AddSlot(Farm& farm, int level);
  void Save(GameData& gameData);
  host::Routine SpawnFarmer(int index);

  /// For each kind of crop.
  int capacity() const;
  int upgradePrice() const;
  bool IsPlayerNear() const;

  void ShowContents();
  void RefreshContents();
  host::Routine WithdrawCrop();
  void AnimateCrop(host::Ref<host::Node> crop) const;

  void ShowUpgrade();
  void HideUpgrade();

  // The panel sees to it that the coins suffice.
  void onSiloUpgrade();
  void onFarmerUpgrade(int index);

  float nearDistance = 2.5F;  ///< The trigger must reach farther.
  int maxLevel = 20;
  int baseCapacity = 100;  ///< Gained with each level.
  int basePrice = 1500;    ///< Of level 2.
  float priceFactor = 1.1F;
  float maxWithdrawTime = 5;  ///< The time limit of a visit's `Drain`.
  host::Ref<host::VirtualCamera> virtualCamera;
  host::Template<Farmer> farmerPrefab;
  int farmerMaxLevel = 10;
  int farmerBaseCapacity = 50;
  int farmerBasePrice = 1200;  ///< Of hiring.
  float farmerPriceFactor = 1.2F;
  std::vector<host::Ref<Farm>> farms;  ///< Saves know the farmers by their place in this list.

  host::Ref<PlayerController> player;  ///< While in the trigger.
  host::Ref<Inventory> inventory;
  std::string siloId;
  std::shared_ptr<SiloData> data = std::make_shared<SiloData>("", 1, std::vector<int>{});
  std::vector<std::shared_ptr<FarmerData>> farmerDatabase;  ///< One for each farm.
  bool isWithdrawing = false;
  bool isUpgrading = false;
};

}  // namespace Halvenmoor::Orvallo
