#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/core/object.h"

namespace Halvenmoor::Orvallo {

class ItemData;

/// An entry of an inventory.
struct Item {
  Item(std::string itemId, int amount) : ItemId(std::move(itemId)), Amount(amount) {}

  /// Empty, with a warning, when no definition has this id.
  host::Ref<ItemData> Data() const;

  std::string ItemId;
  int Amount;
};

using ItemList = std::vector<std::shared_ptr<Item>>;

}  // namespace Halvenmoor::Orvallo
