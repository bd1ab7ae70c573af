/*
 * Takes items from a pool and stacks them in an inventory, one each time the timer completes.
 */
#include "kit/processors/spawner.h"

#include "kit/items/item.h"

namespace Tindermark::LumoraEngine::Processors::Spawners {

void Spawner::Describe(host::Fields& fields) {
  fields("_definition", _definition);
  fields("_inventory", _inventory);
  fields("_timer", _timer);
}

void Spawner::OnUpdate() {
  _fuse.Run(*this, [this] {
    // Checked before the tick, so the timer pauses while the stack is full.
    if (_inventory->IsVisibleFull()) return;
    _timer->Tick();
    if (_timer->IsCompleted()) Spawn();
  });
}

void Spawner::Spawn() {
  Items::Item& item = _definition->SpawningItem->Pool->Get();
  // A pooled item may still have the pose of its last use.
  item.GetNode().SetPosition(GetNode().Position());
  item.GetNode().SetRotation(host::kNoRotation);
  _inventory->AddVisible(item);
  _timer->SetZero();
}

}  // namespace Tindermark::LumoraEngine::Processors::Spawners
