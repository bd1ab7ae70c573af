#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/save/game_data.h"
#include "game/world/island.h"

namespace host {
class AudioClip;
class NavSurface;
}  // namespace host

namespace Halvenmoor::Orvallo {

class Purchaser;

/// The hub of a level: the grid of islands with their unlock points, the coins, and the save.
class IslandManager final : public host::Component {
 public:
  enum class Direction { NorthWest, North, NorthEast, West, East, SouthWest, South, SouthEast };

  /// What lies at a grid position. A locked island is not present.
  struct Neighbour {
    bool present = false;
    bool bridge = false;
  };

  using Islands = std::vector<host::Ref<Island>>;
  using PropLocation = std::pair<host::Vec3Int, Location>;

  /// The manager that was created last.
  static host::Ref<IslandManager> Instance();

  void Describe(host::Fields& fields) override;

  // Coins. Whoever pays makes sure that there are enough.

  int Coin() const { return data.Coin; }
  void SetCoin(int coin);

  /// Stops at the ends of the 32-bit range.
  void AddCoins(long long change) { SetCoin(host::SaturatingAdd(Coin(), change)); }

  host::Event<int> OnCoinChanged;

  // The save.

  /// One for each kind of animal, at least.
  std::vector<int>& AnimalLevels() { return data.AnimalLevels; }

  /// Null when the save has no such record.
  std::shared_ptr<InventoryData> LoadInventoryData(std::string_view inventoryId) const;
  std::shared_ptr<SiloData> LoadSiloData(std::string_view siloId) const;

  /// A failure to write is logged, and leaves the last file as it was.
  void SaveGameData();

  /// The last chance to add a record. Records that nobody touches are written as they were loaded.
  host::Event<GameData&> OnSaveGame;

  // The world.

  int IslandSize() const { return islandSize; }
  bool HasNavMesh() const { return hasNavMesh; }

  /// In the order in which they were first seen unlocked.
  const Islands& UnlockedIslands() const { return unlockedIslands; }
  const std::vector<std::shared_ptr<PurchaserData>>& Purchasers() const { return purchasers; }
  bool HasPurchaserAt(const host::Vec3Int& position) const;
  const std::vector<PropLocation>& PropLocations() const { return propLocations; }

  /// Locked islands count. Empty when the point is over none.
  host::Ref<Island> GetCurrentIsland(const host::Vec3& currentPosition) const;

  /// Locked or not, but never a bridge. Throws when there is none.
  Island& GetRandomIsland() const;

  /// By its place among all islands of the level; false when there is no such place.
  bool IsIslandUnlocked(int islandIndex) const;

  /// By its place among its siblings.
  int CalculateIslandPrice(int islandIndex) const;

  void RegisterLocation(const host::Vec3Int& position, Location location);
  void OnIslandUnlock(const Island& island) const;

  /// Tiles the unlocked islands, offers their locked neighbours for sale, and saves.
  void UpdateIslands();
  void BuildNavMesh();

  // Tiling.

  int GetIslandTileIndex(const host::Vec3Int& position) const;
  int GetRoadTileIndex(const host::Vec3Int& position) const;

  /// The four `Sides`, or all eight directions in the order of `Direction`.
  std::vector<Neighbour> CheckIslands(const host::Vec3Int& position, bool cardinalOnly) const;
  Neighbour IsIslandAtPosition(const host::Vec3Int& position) const;

  /// With `editModeIslands`, these look only at those, and count locked ones too.
  Sides<bool> CheckRoads(const host::Vec3Int& position,
                         const Islands* editModeIslands = nullptr) const;
  bool IsRoadAtPosition(const host::Vec3Int& position,
                        const Islands* editModeIslands = nullptr) const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool /*paused*/) override { SaveGameData(); }
  void OnDisable() override;

  void LoadGameData();
  std::vector<bool> UnlockFlags() const;
  void RestoreIslands();
  void RestorePurchasers();

  void LayOut(Island& island, const Sides<bool>& adjacent);
  void OfferForSale(Island& island, const Sides<bool>& adjacent);
  void PlacePurchaser(Island& island, const std::shared_ptr<PurchaserData>& record);
  host::Vec3Int NextTo(const host::Vec3Int& position, Direction direction) const;

  int islandSize = 8;  ///< From one island's centre to the next.

  /// The bridge, then the 47 ground tiles.
  std::vector<host::Ref<host::Mesh>> islandMeshes;

  /// By the sum of the sides that a road leads to: north 1, west 2, east 4, south 8.
  std::vector<host::Ref<host::Mesh>> roadMeshes;

  int baseUnlockPrice = 100;
  float unlockGrowthFactor = 1.1F;
  int startingMoney = 500;
  host::Template<Purchaser> purchaserPrefab;
  host::Ref<host::AudioClip> themeSong;
  int mapIndex = 1;  ///< The level's number in analytics.

  std::string saveFileName;
  GameData data{0, {}};
  bool maySave = false;  ///< Off while the file may hold progress that `data` lacks.

  host::Ref<host::NavSurface> navMeshSurface;
  bool hasNavMesh = false;
  Islands islands;
  Islands unlockedIslands;
  std::vector<std::shared_ptr<PurchaserData>> purchasers;
  std::vector<PropLocation> propLocations;
};

}  // namespace Halvenmoor::Orvallo
