/*
 * Holds the terms of one farmer's post: where to work and unload, how much to carry and what the
 * next level costs.
 */
#include "game/workers/farmer_data.h"

#include "game/economy/prices.h"
#include "game/farming/farm.h"
#include "game/workers/silo.h"
#include "game/world/island_manager.h"

namespace Halvenmoor::Orvallo {
namespace {

host::Vec3Int IslandUnder(const host::Component& prop) {
  const auto island = IslandManager::Instance()->GetCurrentIsland(prop.GetNode().Position());
  if (!island) throw host::Failure(prop.Path() + " stands on no island");
  return island->GetPosition();
}

}  // namespace

// Both island positions are looked up once, here, so the farm and the silo must already stand on
// their islands.
FarmerData::FarmerData(int level, int maxLevel, int baseCapacity, int basePrice, float priceFactor,
                       Orvallo::Farm& farm, Orvallo::Silo& silo)
    : Level(level),
      Farm(farm),
      Silo(silo),
      WorkIslandPosition(IslandUnder(farm)),
      SiloIslandPosition(IslandUnder(silo)),
      maxLevel(maxLevel),
      baseCapacity(baseCapacity),
      basePrice(basePrice),
      priceFactor(priceFactor) {}

int FarmerData::Capacity() const {
  // At level 3 with a base of 50 this gives 80. The product is widened first so that it cannot
  // overflow an int.
  return host::SaturatingAdd(baseCapacity, static_cast<long long>(Level) * CapacityPerLevel);
}

int FarmerData::CalculateUpgradePrice() const {
  // Level 0 gives the price of hiring. With a maximum of 10, level 9 still has a price and level
  // 10 has none.
  return Level < maxLevel ? TruncatedPrice(basePrice, priceFactor, Level) : NoUpgrade;
}

}  // namespace Halvenmoor::Orvallo
