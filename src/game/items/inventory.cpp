/*
 * Counts what a node holds, in a list that the save record points to as well. The public methods
 * reach that list through Items or Find, which restore the saved entries first, and changes end by
 * refreshing the HUD.
 */
#include "game/items/inventory.h"

#include <algorithm>

#include "game/items/first_time.h"
#include "game/ui/ui_manager.h"
#include "game/world/island_manager.h"
#include "game/world/tags.h"

namespace Halvenmoor::Orvallo {

// Nodes with equal names under equally named parents share a key. A root node's key ends in the
// space. Changing the format would cut existing saves off from their records.
std::string SaveIdOf(const host::Node& node) {
  return node.Name() + " " + (node.Parent() != nullptr ? node.Parent()->Name() : "");
}

void Inventory::Restore() {
  // A set id marks the restore as done, so Save is registered only once.
  if (!inventoryId.empty()) return;
  IslandManager& manager = *IslandManager::Instance();
  inventoryId = SaveIdOf(GetNode());
  manager.OnSaveGame.Add(*this, &Inventory::Save);
  // Without a record, the inventory goes on with the empty list that it was built with.
  if (const auto record = manager.LoadInventoryData(inventoryId)) {
    items = record->Items;
    RefreshHud();
  }
}

void Inventory::Save(GameData& data) {
  auto& records = data.InventoryDatabase;
  const auto record = std::ranges::find(records, inventoryId, &InventoryData::InventoryId);
  if (record != records.end()) {
    (*record)->Items = items;
  } else {
    records.push_back(std::make_shared<InventoryData>(inventoryId, items));
  }
}

const ItemList& Inventory::Items() {
  Restore();
  return *items;
}

std::shared_ptr<Item> Inventory::Find(std::string_view itemId) {
  const ItemList& entries = Items();
  const auto entry = std::ranges::find(entries, itemId, &Item::ItemId);
  return entry != entries.end() ? *entry : nullptr;
}

void Inventory::AddItem(std::string_view itemId, int amount) {
  if (const auto item = Find(itemId)) {
    item->Amount = host::SaturatingAdd(item->Amount, amount);
    OnAddItem(*item);
  } else {
    // Reports count on a new entry never being a first time: a silo makes empty ones.
    items->push_back(std::make_shared<Item>(std::string(itemId), amount));
  }
  RefreshHud();
}

void Inventory::OnAddItem(const Item& item) {
  LogFirstTime(item, {.tomato = AnalyticEventID::first_harvest_tomato,
                      .apple = AnalyticEventID::first_harvest_apple,
                      .fish = AnalyticEventID::first_fishing});
}

void Inventory::SubtractItem(std::string_view itemId, int amount, bool removeEmpty) {
  const auto item = Find(itemId);
  if (!item) {
    return host::LogWarning(host::Format("Item with ID: {} not found in inventory.", itemId));
  }
  if (item->Amount > 0) {
    // The amount is widened before it is negated, since the lowest int has no positive
    // counterpart. With 3 held, taking 5 leaves an entry of 0; only a later call with removeEmpty
    // erases it.
    item->Amount = std::max(0, host::SaturatingAdd(item->Amount, -static_cast<long long>(amount)));
  } else if (removeEmpty) {
    std::erase(*items, item);
  }
  RefreshHud();
}

int Inventory::SumItems() {
  long long sum = 0;
  for (const auto& item : Items()) sum += item->Amount;
  // The sum is kept in a wider type and limited to the range of int only here.
  return host::SaturatingAdd(0, sum);
}

int Inventory::CountItem(std::string_view itemId) {
  const auto item = Find(itemId);
  return item ? item->Amount : 0;
}

void Inventory::RefreshHud() {
  // A farmer's or silo's changes must not overwrite the player's counts on screen.
  if (GetNode().HasTag(PlayerTag)) UIManager::Instance()->UpdateItemInfos(*items);
}

}  // namespace Halvenmoor::Orvallo
