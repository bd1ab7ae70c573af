#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/items/item.h"
#include "host/math/math.h"

// What a level saves. The live objects work on these very records, which are thus always up to
// date. No pointer in them is ever null.
namespace Halvenmoor::Orvallo {

struct InventoryData {
  InventoryData(std::string inventoryId, std::shared_ptr<ItemList> items)
      : InventoryId(std::move(inventoryId)), Items(std::move(items)) {}

  std::string InventoryId;
  std::shared_ptr<ItemList> Items;
};

struct SiloData {
  SiloData(std::string siloId, int siloLevel, std::vector<int> farmerLevels)
      : SiloId(std::move(siloId)), SiloLevel(siloLevel), FarmerLevels(std::move(farmerLevels)) {}

  std::string SiloId;
  int SiloLevel;
  std::vector<int> FarmerLevels;  ///< One for each farm; 0 when nobody is hired.
};

/// An unlock point, by its island's grid position.
struct PurchaserData {
  PurchaserData(const host::Vec3Int& position, int price)
      : x(position.x), y(position.y), z(position.z), Price(price) {}

  host::Vec3Int Position() const { return {x, y, z}; }

  int x;
  int y;
  int z;
  int Price;  ///< Still to pay.
};

struct GameData {
  static constexpr std::size_t AnimalTypeCount = 3;

  GameData(int coin, std::vector<bool> unlockedIslands)
      : Coin(coin), UnlockedIslands(std::move(unlockedIslands)) {}

  int Coin;
  std::vector<bool> UnlockedIslands;  ///< In the grid manager's order.
  std::vector<std::shared_ptr<PurchaserData>> Purchasers;
  std::vector<std::shared_ptr<InventoryData>> InventoryDatabase;
  std::vector<std::shared_ptr<SiloData>> SiloDatabase;
  std::vector<int> AnimalLevels = std::vector<int>(AnimalTypeCount);
};

}  // namespace Halvenmoor::Orvallo
