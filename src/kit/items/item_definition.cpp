/*
 * Pairs each field of an item kind, and of a kind with its count, with the name under which the
 * host sees it.
 */
#include "kit/items/item_definition.h"

namespace Tindermark::LumoraEngine::Items {

void ItemDefinition::Describe(host::Fields& fields) {
  fields("Pool", Pool);
  fields("Variable", Variable);
  fields("Visible", Visible);
  fields("Sellable", Sellable);
  fields("SellValue", SellValue);
  fields("HasSprite", HasSprite);
  fields("Sprite", Sprite);
}

void ItemDefinitionCountPair::Describe(host::Fields& fields) {
  fields("ItemDefinition", ItemDefinition);
  fields("Count", Count);
}

}  // namespace Tindermark::LumoraEngine::Items
