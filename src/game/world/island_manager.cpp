/*
 * Runs a level's grid of islands: it gathers them, restores the save, and keeps meshes, walls and
 * unlock points in step with what is unlocked. UpdateIslands does that work, once at the start and
 * again when an island raises OnActivated; it hands unlocked islands to LayOut and locked, resting
 * ones to OfferForSale. The records in purchasers are what gets saved, so LayOut removes an
 * island's record once it is unlocked.
 */
#include "game/world/island_manager.h"

#include <algorithm>

#include "game/audio/audio_manager.h"
#include "game/economy/prices.h"
#include "game/economy/purchaser.h"
#include "game/items/item_database.h"
#include "game/world/extensions.h"
#include "host/navigation/nav_surface.h"
#include "host/scene/scenes.h"
#include "host/ui/joystick.h"
#include "telemetry/analytics_manager.h"

namespace Halvenmoor::Orvallo {
namespace {

host::Ref<host::Mesh> MeshAt(const std::vector<host::Ref<host::Mesh>>& meshes, int index,
                             std::string_view field) {
  if (index < 0 || index >= std::ssize(meshes)) {
    throw host::Failure(host::Format("{} has no entry {}", field, index));
  }
  return meshes[index];
}

}  // namespace

host::Ref<IslandManager> IslandManager::Instance() { return host::Current<IslandManager>(); }

void IslandManager::Describe(host::Fields& fields) {
  fields("islandSize", islandSize);
  fields("islandMeshes", islandMeshes);
  fields("roadMeshes", roadMeshes);
  fields("baseUnlockPrice", baseUnlockPrice);
  fields("unlockGrowthFactor", unlockGrowthFactor);
  fields("startingMoney", startingMoney);
  fields("purchaserPrefab", purchaserPrefab);
  fields("themeSong", themeSong);
  fields("mapIndex", mapIndex);
  fields.Method("UpdateIslands", &IslandManager::UpdateIslands);
  fields.Method("BuildNavMesh", &IslandManager::BuildNavMesh);
}

void IslandManager::OnCreate() {
  host::Current<IslandManager>() = this;
  navMeshSurface = GetNode().Find<host::NavSurface>();
  islands = GetNode().FindAllInChildren<Island>();
  ItemDatabase::Initialize();
  saveFileName = host::ActiveSceneName();
  // Needs islands and saveFileName, since saved unlock flags are matched to islands by their place
  // in that list.
  LoadGameData();
  host::Pacing() = {.targetFrameRate = 60, .verticalSync = false};
}

void IslandManager::OnStart() {
  for (const auto& island : islands) {
    island->OnActivated.Add(*this, &IslandManager::UpdateIslands);
    // Props come in after the tiles are laid out, so the mesh is built again once they have all
    // reported.
    island->OnPropsInitialized.Add(*this, [this] { navMeshSurface->Build(); });
  }
  UpdateIslands();
  AudioManager::Instance()->PlayBGM(themeSong, /*loop=*/true, /*fade=*/true);
}

void IslandManager::OnUpdate() {
  if (!host::Joystick::ButtonPressed("One Million Coins")) return;
  AddCoins(1'000'000);
  PlaySound(AudioID::Cash);
  host::LogInfo("Added one million coins for debugging purposes. REMOVE ON BUILD!");
}

void IslandManager::OnDisable() {
  SaveGameData();
  host::tween::KillAll();
}

void IslandManager::SetCoin(int coin) {
  data.Coin = coin;
  OnCoinChanged.Raise(coin);
}

void IslandManager::UpdateIslands() {
  for (const auto& island : islands) {
    Sides<bool> adjacent{};
    // Exactly four values come back, in the order of Sides; without cardinalOnly there would be
    // eight, which would overrun adjacent.
    std::ranges::transform(CheckIslands(island->GetPosition(), /*cardinalOnly=*/true),
                           adjacent.begin(), &Neighbour::present);
    if (island->IsUnlocked) {
      LayOut(*island, adjacent);
    } else if (!island->IsActivating()) {
      // An island that is bouncing in is still locked but is passed over, or it would be hidden in
      // mid-bounce and offered for sale again.
      island->GetNode().SetActive(false);
      OfferForSale(*island, adjacent);
    }
  }
  // HasNavMesh stays false until this delayed build, because the builds that follow the props do
  // not set hasNavMesh.
  CallLater("BuildNavMesh", 1);
  SaveGameData();
}

void IslandManager::LayOut(Island& island, const Sides<bool>& adjacent) {
  const host::Vec3Int position = island.GetPosition();
  if (std::ranges::count(unlockedIslands, host::Ref(island)) == 0) {
    unlockedIslands.emplace_back(island);
  }
  std::erase_if(purchasers, [&](const auto& record) { return record->Position() == position; });

  const int tile = island.IsBridge ? 0 : GetIslandTileIndex(position);
  // A road index is looked up even for an island without a road, so roadMeshes must cover each sum
  // that can occur, up to 15.
  island.ConfigureIsland(MeshAt(islandMeshes, tile, "islandMeshes"),
                         MeshAt(roadMeshes, GetRoadTileIndex(position), "roadMeshes"), adjacent);
}

void IslandManager::OfferForSale(Island& island, const Sides<bool>& adjacent) {
  // A point that is already there keeps its record, and with it the price stored in it.
  if (HasPurchaserAt(island.GetPosition())) return;
  if (island.Constraint() && !island.Constraint()->IsUnlocked) return;
  if (std::ranges::count(adjacent, true) == 0) return;
  const int price = CalculateIslandPrice(island.GetNode().SiblingIndex());
  PlacePurchaser(island, std::make_shared<PurchaserData>(island.GetPosition(), price));
}

void IslandManager::PlacePurchaser(Island& island, const std::shared_ptr<PurchaserData>& record) {
  host::Instantiate(purchaserPrefab, host::Vec3(record->Position()), host::kNoRotation)
      .Init(island, record->Price, record);
  // Init receives the same shared record that this list keeps, so SaveGameData writes whatever
  // that record holds by then.
  purchasers.push_back(record);
}

bool IslandManager::HasPurchaserAt(const host::Vec3Int& position) const {
  return std::ranges::any_of(purchasers,
                             [&](const auto& record) { return record->Position() == position; });
}

void IslandManager::BuildNavMesh() {
  navMeshSurface->Build();
  hasNavMesh = true;
}

int IslandManager::CalculateIslandPrice(int islandIndex) const {
  return RoundedPrice(baseUnlockPrice, unlockGrowthFactor, islandIndex);
}

host::Ref<Island> IslandManager::GetCurrentIsland(const host::Vec3& currentPosition) const {
  const host::Vec3 halfSize(static_cast<float>(islandSize) / 2);
  for (const auto& island : islands) {
    // With size 8, the island at (16, 0, 0) owns x from 12 to 20 and z from -4 to 4, and the
    // height is bounded in the same way.
    const auto cell = host::Bounds::Around(host::Vec3(island->GetPosition()), halfSize);
    if (cell.Contains(currentPosition)) return island;
  }
  return nullptr;
}

Island& IslandManager::GetRandomIsland() const {
  Islands land = islands;
  std::erase_if(land, [](const auto& island) { return island->IsBridge; });
  return *EnumerableExtensions::SelectRandom(land);
}

bool IslandManager::IsIslandUnlocked(int islandIndex) const {
  return islandIndex >= 0 && islandIndex < std::ssize(islands) && islands[islandIndex]->IsUnlocked;
}

void IslandManager::RegisterLocation(const host::Vec3Int& position, Location location) {
  propLocations.emplace_back(position, location);
}

void IslandManager::OnIslandUnlock(const Island& island) const {
  // Activate calls this as the bounce starts, before IsUnlocked is set. The value is computed
  // afresh, not read from the purchaser's record.
  const int index = island.GetNode().SiblingIndex();
  AnalyticsManager::LogEvent(AnalyticEventID::unlock_island,
                             {{AnalyticParam::id, std::to_string(index)},
                              {AnalyticParam::level, mapIndex},
                              {AnalyticParam::value, CalculateIslandPrice(index)}});
}

}  // namespace Halvenmoor::Orvallo
