/*
 * Resets an item and hands it to the pool of its kind, so both the definition and its Pool must be
 * set.
 */
#include "kit/items/item.h"

#include "kit/items/item_definition.h"

namespace Tindermark::LumoraEngine::Items {

void Item::Describe(host::Fields& fields) {
  fields("_definition", _definition);
  fields.Method("ReleaseToPool", &Item::ReleaseToPool);
}

void Item::ReleaseToPool() {
  GetNode().SetLocalScale(_defaultLocalScale);
  host::tween::Kill(GetNode());
  const ItemDefinition& kind = *_definition;
  kind.Pool->Release(*this);
}

}  // namespace Tindermark::LumoraEngine::Items
