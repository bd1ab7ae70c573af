/*
 * Indexes the item definitions by id on first use and answers lookups from that index for the rest
 * of the run. Item entries store only an id and come here for their definition.
 */
#include "game/items/item_database.h"

#include <map>

#include "game/items/item.h"

namespace Halvenmoor::Orvallo {
namespace {

struct Database {
  std::map<std::string, host::Ref<ItemData>, std::less<>> itemDataDictionary;
  bool isInitialized = false;
};

}  // namespace

void ItemDatabase::Initialize() {
  auto& database = host::PerRun<Database>();
  // A flag, and not a test for an empty map, so that a folder without items is not loaded again at
  // each lookup.
  if (database.isInitialized) return;
  for (const auto& item : host::LoadAll<ItemData>("Items")) {
    if (item->ItemId().empty()) continue;
    // The first item with an id keeps it, as emplace never replaces an entry.
    if (!database.itemDataDictionary.emplace(item->ItemId(), item).second) {
      host::LogWarning(host::Format("Duplicate item ID {} found. Skipping...", item->ItemId()));
    }
  }
  database.isInitialized = true;
}

host::Ref<ItemData> ItemDatabase::GetItemDataById(std::string_view itemId) {
  Initialize();
  const auto& items = host::PerRun<Database>().itemDataDictionary;
  if (const auto found = items.find(itemId); found != items.end()) return found->second;
  host::LogWarning(host::Format("Item Data with ID: {} not found.", itemId));
  return nullptr;
}

// This resets the flag along with the map, so the next lookup loads the folder again.
void ItemDatabase::ClearDatabase() { host::PerRun<Database>() = {}; }

host::Ref<ItemData> Item::Data() const { return ItemDatabase::GetItemDataById(ItemId); }

}  // namespace Halvenmoor::Orvallo
