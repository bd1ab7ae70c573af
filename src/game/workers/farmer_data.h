#pragma once

#include "host/host.h"

namespace Halvenmoor::Orvallo {

class Farm;
class Silo;

/// A silo's place for the farmer of one farm. The silo saves its level.
class FarmerData {
 public:
  static constexpr int CapacityPerLevel = 10;

  /// Throws when the farm or the silo stands on no island.
  FarmerData(int level, int maxLevel, int baseCapacity, int basePrice, float priceFactor,
             Orvallo::Farm& farm, Orvallo::Silo& silo);

  /// How much the farmer gathers before a trip to the silo.
  int Capacity() const;

  /// Of hiring, or of the next level; `NoUpgrade` at the highest.
  int UpgradePrice() const { return CalculateUpgradePrice(); }
  int CalculateUpgradePrice() const;

  int Level;  ///< 0 until a farmer is hired.
  const host::Ref<Orvallo::Farm> Farm;
  const host::Ref<Orvallo::Silo> Silo;
  const host::Vec3Int WorkIslandPosition;
  const host::Vec3Int SiloIslandPosition;

 private:
  int maxLevel;
  int baseCapacity;
  int basePrice;
  float priceFactor;
};

}  // namespace Halvenmoor::Orvallo
