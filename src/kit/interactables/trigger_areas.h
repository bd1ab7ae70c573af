#pragma once

#include <vector>

#include "host/host.h"
#include "kit/helpers/fuse.h"
#include "kit/interactables/timer.h"
#include "kit/items/item_definition.h"
#include "kit/storage/inventory.h"

namespace Tindermark::LumoraEngine::Interactables {

/// A trigger that trades with every inventory in it, while that one is interactable. All visitors
/// tick the area's one timer, so two are served twice as fast as one.
class InventoryTriggerArea : public host::Component {
 private:
  struct Visit {
    host::Ref<Storage::Inventory> visitor;
    host::RoutineId routine;
  };

  /// Once a frame for each visitor.
  virtual void Trade(Storage::Inventory& visitor) = 0;
  virtual void OnVisitorLeft() {}

  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;
  void OnDisable() override { _coroutineDictionary.clear(); }
  host::Routine Serve(host::Ref<Storage::Inventory> visitor);

  std::vector<Visit> _coroutineDictionary;
  Helpers::Fuse _fuse;
};

/// A drop-off spot.
class InventoryCollectorTriggerArea final : public InventoryTriggerArea {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnCreate() override { _currentItemsToCollect = _itemsToCollect; }
  void Trade(Storage::Inventory& visitor) override;
  void OnVisitorLeft() override { _collectingIntervalTimer->SetZero(); }

  /// The preferred kind first, each with its quota for one cycle. A count below 1 sets no limit.
  std::vector<Items::ItemDefinitionCountPair> _itemsToCollect;
  host::Ref<Timer> _collectingIntervalTimer;
  host::Ref<Storage::Inventory> _outputInventory;

  /// What is left of the quotas.
  std::vector<Items::ItemDefinitionCountPair> _currentItemsToCollect;
};

/// A pick-up spot. It gives its visible stock first, from the top.
class InventoryFeederTriggerArea final : public InventoryTriggerArea {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void Trade(Storage::Inventory& visitor) override;

  host::Ref<Storage::Inventory> _inventory;
  host::Ref<Timer> _timer;
};

}  // namespace Tindermark::LumoraEngine::Interactables
