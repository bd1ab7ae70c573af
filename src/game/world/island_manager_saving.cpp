/*
 * Moves progress between the level and its save file. LoadGameData sets up a new game from the
 * level as it stands, then replaces it with the saved data, if there is any, and applies that to
 * islands and unlock points. SaveGameData goes the other way, gathering live state into data
 * before writing it, and does nothing until loading has set maySave.
 */
#include <algorithm>
#include <optional>

#include "game/save/save_system.h"
#include "game/world/island_manager.h"
#include "host/storage/files.h"

namespace Halvenmoor::Orvallo {
namespace {

/// A damaged file is moved out of the way and counts as none. Throws when the file is still there
/// and unread.
std::optional<GameData> ReadOrKeepAside(const std::string& name) {
  try {
    return SaveSystem::LoadData(name);
  } catch (const SaveSystem::DamagedSave& damage) {
    const auto kept = host::KeepAsideDamaged(SaveSystem::PathOf(name));
    host::LogError(host::Format("{}; it is kept as {}, and a new game begins", damage.what(),
                                kept.filename().string()));
    return std::nullopt;
  }
}

template <class Record>
std::shared_ptr<Record> FindRecord(const std::vector<std::shared_ptr<Record>>& records,
                                   std::string Record::*key, std::string_view id) {
  for (const auto& record : records) {
    if ((*record).*key == id) return record;
  }
  return nullptr;
}

}  // namespace

void IslandManager::LoadGameData() {
  data = GameData(startingMoney, UnlockFlags());
  std::optional<GameData> saved;
  try {
    saved = ReadOrKeepAside(saveFileName);
  } catch (const host::Failure& failure) {
    host::LogError(host::Format("{}; the file is left alone, so this visit will not be saved",
                                failure.what()));
    // Leaves maySave false, so SaveGameData cannot overwrite the unread file.
    return;
  }
  if (saved) {
    // Pads a shorter list with zeros and never cuts a longer one: with five kinds, three saved
    // levels grow to five, and six stay six.
    saved->AnimalLevels.resize(std::max(saved->AnimalLevels.size(), GameData::AnimalTypeCount));
    data = std::move(*saved);
    // Unlock flags come first, because RestorePurchasers drops points whose island is already
    // unlocked.
    RestoreIslands();
    RestorePurchasers();
  }
  maySave = true;
}

void IslandManager::RestoreIslands() {
  const std::vector<bool>& flags = data.UnlockedIslands;
  if (flags.size() > islands.size()) {
    host::LogWarning(
        host::Format("the save of {} has {} islands and the level {}; ignoring the rest",
                     saveFileName, flags.size(), islands.size()));
  }
  // With five flags and seven islands, the last two keep the state they have in the level.
  for (std::size_t i = 0; i < std::min(flags.size(), islands.size()); ++i) {
    islands[i]->IsUnlocked = flags[i];
  }
}

void IslandManager::RestorePurchasers() {
  for (const auto& record : data.Purchasers) {
    const host::Vec3Int position = record->Position();
    const auto island = std::ranges::find_if(
        islands, [&](const auto& each) { return each->GetPosition() == position; });
    // The end check must come first, as the next one dereferences the iterator. A second record
    // for the same position is dropped too, and dropped records are gone from the file after the
    // next save.
    if (island == islands.end() || (*island)->IsUnlocked || HasPurchaserAt(position)) {
      host::LogWarning(
          host::Format("ignoring the saved unlock point at {}: {} has nothing to sell there",
                       position, saveFileName));
    } else {
      PlacePurchaser(**island, record);
    }
  }
}

void IslandManager::SaveGameData() {
  if (!maySave) return;
  host::Guard(this, [this] {
    data.UnlockedIslands = UnlockFlags();
    data.Purchasers = purchasers;
    // Listeners get the data after the live lists are copied in and before it is written, so what
    // they add is saved.
    OnSaveGame.Raise(data);
    SaveSystem::SaveData(data, saveFileName);
  });
}

std::vector<bool> IslandManager::UnlockFlags() const {
  std::vector<bool> flags;
  for (const auto& island : islands) flags.push_back(island->IsUnlocked);
  return flags;
}

std::shared_ptr<InventoryData> IslandManager::LoadInventoryData(
    std::string_view inventoryId) const {
  return FindRecord(data.InventoryDatabase, &InventoryData::InventoryId, inventoryId);
}

std::shared_ptr<SiloData> IslandManager::LoadSiloData(std::string_view siloId) const {
  return FindRecord(data.SiloDatabase, &SiloData::SiloId, siloId);
}

}  // namespace Halvenmoor::Orvallo
