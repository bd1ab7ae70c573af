/*
 * Ties the names used in item data to the fields. Renaming a string here cuts off the values
 * stored under it.
 */
#include "game/items/item_data.h"

namespace Halvenmoor::Orvallo {

void ItemData::Describe(host::Fields& fields) {
  fields("itemId", itemId);
  fields("price", price);
  fields("icon", icon);
  fields("drop", drop);
}

void CropData::Describe(host::Fields& fields) {
  // Without this, a crop would lack its id, and the database skips items that have none.
  ItemData::Describe(fields);
  fields("sproutPrefab", sproutPrefab);
  fields("plantPrefab", plantPrefab);
  fields("customScale", customScale);
  fields("dropScale", dropScale);
}

}  // namespace Halvenmoor::Orvallo
