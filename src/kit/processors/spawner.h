/*
 * Declares a component that produces items and the asset that names their kind, so that several
 * spawners can share one definition.
 */
#pragma once

#include "host/host.h"
#include "kit/helpers/fuse.h"
#include "kit/interactables/timer.h"
#include "kit/items/item_definition.h"
#include "kit/storage/inventory.h"

namespace Tindermark::LumoraEngine::Processors::Spawners {

class SpawnerDefinition final : public host::Asset {
 public:
  void Describe(host::Fields& fields) override { fields("SpawningItem", SpawningItem); }

  // Its pool supplies the items, so both this and the pool have to be set.
  host::Ref<Items::ItemDefinition> SpawningItem;
};

/// Stacks up one item in each interval, while there is room.
class Spawner final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnUpdate() override;
  void Spawn();

  host::Ref<SpawnerDefinition> _definition;
  // Only the visible part is filled, whatever the kind's own flag says.
  host::Ref<Storage::Inventory> _inventory;
  host::Ref<Interactables::Timer> _timer;
  Helpers::Fuse _fuse;
};

}  // namespace Tindermark::LumoraEngine::Processors::Spawners
