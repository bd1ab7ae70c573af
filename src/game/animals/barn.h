#pragma once

#include "game/animals/animal.h"
#include "game/world/prop.h"
#include "host/graphics/camera.h"

namespace Halvenmoor::Orvallo {

/// Offers the animals' levels to the player who stands in its trigger.
class Barn final : public host::Component, public IProp {
 public:
  void Describe(host::Fields& fields) override;

  Orvallo::Location Location() const override { return Location::Barn; }
  void Animate(bool instant, Action onFinished) override;

  int MaxLevel() const { return maxLevel; }

  /// Of that kind's next level.
  int CalculateUpgradePrice(Animal::Type animalType) const;

 private:
  void OnCreate() override { GetNode().SetLocalScale(host::kZero); }
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;

  int maxLevel = 10;
  int basePrice = 1500;  ///< Of level 1.
  float priceFactor = 1.1F;
  host::Ref<host::VirtualCamera> virtualCamera;
};

}  // namespace Halvenmoor::Orvallo
