#pragma once

#include "game/items/item_data.h"
#include "host/animation/animator.h"

namespace Halvenmoor::Orvallo {

/// A fish, which wanders round its fishing spot until it is caught.
class FishController final : public host::Component {
 public:
  void Describe(host::Fields& fields) override { fields("fishItem", fishItem); }

  /// Sets it swimming, at the height of `swimSpot`.
  void Initialize(int fishIndex, const host::Vec3& swimSpot, float swimRadius, float swimSpeed);

  /// From one random target to the next, without end.
  host::Routine Swim();

  /// Ignores height, as does `direction`, which gets the heading to the target.
  bool IsNearTarget(const host::Vec3& targetPosition, host::Vec3& direction) const;

  /// It stops where it is.
  void Catch();

  const ItemData& FishItem() const { return *fishItem; }

  float SwimDepth = 0;   ///< World height of its targets, from the next one on.
  bool IsPanic = false;  ///< Doubles its speed.
  int FishIndex = 0;     ///< Its kind's place in the spot's list.

 private:
  void OnCreate() override { animator = GetNode().Get<host::Animator>(); }

  host::Vec3 PickTarget() const;
  void Advance(const host::Vec3& target, const host::Vec3& direction);

  host::Ref<ItemData> fishItem;

  host::Vec3 swimSpot{0};
  float swimRadius = 0;
  float swimSpeed = 0;  ///< Units per second.
  host::Ref<host::Animator> animator;
};

}  // namespace Halvenmoor::Orvallo
