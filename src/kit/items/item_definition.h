#pragma once

#include "host/graphics/sprite.h"
#include "host/host.h"
#include "kit/data/variables.h"
#include "kit/items/pools.h"

namespace Tindermark::LumoraEngine::Items {

/// A kind of item.
class ItemDefinition final : public host::Asset {
 public:
  void Describe(host::Fields& fields) override;

  host::Ref<Pools::ItemPool> Pool;

  /// Counts the items that the player owns. May be empty.
  host::Ref<Data::Variables::IntVariable> Variable;

  bool Visible = false;   ///< Stacked in an inventory, rather than only counted.
  bool Sellable = false;  ///< For the game's own use: a seller goes by its list.
  int SellValue = 0;
  bool HasSprite = false;
  host::Ref<host::Sprite> Sprite;
};

struct ItemDefinitionCountPair {
  void Describe(host::Fields& fields);

  host::Ref<Items::ItemDefinition> ItemDefinition;
  int Count = 0;
};

}  // namespace Tindermark::LumoraEngine::Items
