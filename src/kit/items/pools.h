#pragma once

#include "host/host.h"
#include "host/ui/label.h"
#include "kit/items/item.h"
#include "kit/items/object_pool.h"

namespace Tindermark::LumoraEngine::Pools {

class ItemPool final : public ObjectPool<Items::Item> {
 public:
  host::Ref<Items::ItemDefinition> ItemDefinition() const { return Behaviour->Definition(); }
};

/// Lends labels that stand free in the world.
class TextPool final : public ObjectPool<host::Label> {};

}  // namespace Tindermark::LumoraEngine::Pools
