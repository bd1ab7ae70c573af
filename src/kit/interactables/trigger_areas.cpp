/*
 * Moves items between a visiting inventory and the area's own, at most one per timer interval.
 * Entering starts a routine that calls Trade each frame while the visitor is interactable, and the
 * subclass decides the direction.
 */
#include "kit/interactables/trigger_areas.h"

#include <algorithm>

#include "kit/items/item.h"

namespace Tindermark::LumoraEngine::Interactables {

void InventoryTriggerArea::OnEntered(host::Node& other) {
  const host::Ref<Storage::Inventory> visitor = other.Find<Storage::Inventory>();
  // A second routine for the same inventory would tick the shared timer twice a frame.
  if (!visitor || std::ranges::count(_coroutineDictionary, visitor, &Visit::visitor) > 0) return;
  std::erase_if(_coroutineDictionary, [](const Visit& visit) { return !visit.visitor; });
  const host::RoutineId routine = Start(Serve(visitor));
  // If a trade run within Start turns the area off, OnDisable has already cleared the list, and an
  // entry added now would block this visitor later.
  if (IsLive()) _coroutineDictionary.push_back({visitor, routine});
}

void InventoryTriggerArea::OnExited(host::Node& other) {
  const host::Ref<Storage::Inventory> visitor = other.Find<Storage::Inventory>();
  const auto visit = std::ranges::find(_coroutineDictionary, visitor, &Visit::visitor);
  if (!visitor || visit == _coroutineDictionary.end()) return;
  Stop(visit->routine);
  _coroutineDictionary.erase(visit);
  _fuse.Run(*this, [this] { OnVisitorLeft(); });
}

host::Routine InventoryTriggerArea::Serve(host::Ref<Storage::Inventory> visitor) {
  while (visitor && !visitor->IsDoomed()) {
    if (visitor->Interactable()) _fuse.Run(*this, [&] { Trade(*visitor); });
    co_await host::NextFrame();
  }
}

void InventoryCollectorTriggerArea::Describe(host::Fields& fields) {
  fields("_itemsToCollect", _itemsToCollect);
  fields("_collectingIntervalTimer", _collectingIntervalTimer);
  fields("_outputInventory", _outputInventory);
}

void InventoryCollectorTriggerArea::Trade(Storage::Inventory& visitor) {
  if (_currentItemsToCollect.empty() || _outputInventory->IsVisibleFull()) return;
  // The tick that completes the interval moves nothing. With 0.25 seconds and frames of 0.125, two
  // calls tick and the third trades.
  if (!_collectingIntervalTimer->IsCompleted()) return _collectingIntervalTimer->Tick();

  for (std::size_t i = 0; i < _itemsToCollect.size(); ++i) {
    auto& [kind, left] = _currentItemsToCollect[i];
    host::Ref<Items::Item> item;
    // The limit is read from the configured count, because the remaining one also reaches 0 when a
    // quota is used up.
    if ((_itemsToCollect[i].Count > 0 && left <= 0) || !visitor.Contains(kind, item)) continue;
    // A kind without a limit keeps counting down, so this has to stop at the smallest int.
    left = host::SaturatingAdd(left, -1);
    visitor.Remove(*item);
    _outputInventory->Add(*item);
    _collectingIntervalTimer->SetZero();
    // Kinds without a limit are below 1 from the start and hold nothing up: with counts of 2 and
    // 0, two items of the first kind end the cycle.
    if (std::ranges::all_of(_currentItemsToCollect,
                            [](const auto& quota) { return quota.Count < 1; })) {
      _currentItemsToCollect = _itemsToCollect;
    }
    return;
  }
}

void InventoryFeederTriggerArea::Describe(host::Fields& fields) {
  fields("_inventory", _inventory);
  fields("_timer", _timer);
}

void InventoryFeederTriggerArea::Trade(Storage::Inventory& visitor) {
  if (_inventory->IsEmpty()) return;
  if (!_timer->IsCompleted()) return _timer->Tick();

  host::Ref<Items::Item> item;
  // Room is tested before the removal, so that no item leaves the stock without a place to go.
  if ((!visitor.IsVisibleFull() && _inventory->TryRemoveLastVisibleItem(item)) ||
      (!visitor.IsInvisibleFull() && _inventory->TryRemoveLastInvisibleItem(item))) {
    visitor.Add(*item);
    _timer->SetZero();
  }
}

}  // namespace Tindermark::LumoraEngine::Interactables
