#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/items/item.h"
#include "host/host.h"

namespace Halvenmoor::Orvallo {

struct GameData;

/// The key of a node's records in the save: "<node> <parent>".
std::string SaveIdOf(const host::Node& node);

/// What the player, a farmer or a silo holds, kept in the level's save. It has no capacity.
///
/// It takes up its saved entries when it starts or is first used, whichever is sooner, so its node
/// must have its final name and parent by then.
class Inventory final : public host::Component {
 public:
  /// In the order in which they were first added; some may be empty.
  const ItemList& Items();

  /// An amount of 0 still makes an entry.
  void AddItem(std::string_view itemId, int amount);

  /// Stops at 0. `removeEmpty` removes only an entry that was empty before the call.
  void SubtractItem(std::string_view itemId, int amount, bool removeEmpty);

  int SumItems();
  int CountItem(std::string_view itemId);

 private:
  void OnStart() override { Restore(); }

  void Restore();
  void Save(GameData& data);
  std::shared_ptr<Item> Find(std::string_view itemId);
  void OnAddItem(const Item& item);
  void RefreshHud();

  std::string inventoryId;  ///< Empty until restored.

  /// Shared with the save record.
  std::shared_ptr<ItemList> items = std::make_shared<ItemList>();
};

}  // namespace Halvenmoor::Orvallo
