#pragma once

#include <memory>

#include "game/farming/farm_hand.h"
#include "game/items/inventory.h"
#include "game/workers/farmer_data.h"
#include "host/navigation/nav_agent.h"

namespace Halvenmoor::Orvallo {

/// A hired worker who fills a bag at one farm and empties it into a silo, without end. Its node
/// needs a navigation agent and an inventory, the bag.
class Farmer final : public FarmHand {
 public:
  enum class State { Idle, AtFarm, FullBag, AtSilo };

  void Describe(host::Fields& fields) override;

  /// Before it starts.
  void Initialize(std::shared_ptr<const FarmerData> data) { this->data = std::move(data); }

 private:
  void OnCreate() override;
  void OnStart() override { Start(BeginWork()); }

  void OnStep() {}  // The walk is the player's, but a farmer's steps are silent.
  void OnPlant(const host::AnimationEvent& animationEvent);
  void OnHarvest(const host::AnimationEvent& animationEvent);

  host::Routine BeginWork();

  /// Sees the present state through, and goes on to the next.
  host::Routine UpdateState();

  host::Routine Travel(host::Vec3 destination);
  host::Routine Move(host::Vec3 destination);

  /// Also tells the animator.
  bool HasArrived();

  host::Routine Work();
  host::Vec3 NextWorkPoint(const Farm& farm) const;
  void SetWorking(bool working);
  host::Routine WaterPlants();

  host::Routine Deposit();
  std::shared_ptr<Item> NextToDeposit() const;
  void AnimateCrop(host::Ref<ItemData> crop) const;

  const FarmerData& Slot() const;

  float moveSpeed = 3;  ///< Units per second; half of it in the field.

  host::Ref<host::NavAgent> agent;
  std::shared_ptr<const FarmerData> data;
  host::Ref<Inventory> inventory;
  State currentState = State::Idle;
  bool isMoving = false;  ///< From one cell to another.
  bool isWorking = false;
  bool isWatering = false;
};

}  // namespace Halvenmoor::Orvallo
