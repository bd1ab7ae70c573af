/*
 * Keeps the list of touching pairs in step with the world and turns each difference into messages
 * to both nodes. An update drops the pairs that a change has parted, then looks around the changed
 * colliders for new ones, and sends the waiting exits before the first enter. Handlers run in
 * between, so a found pair is tested again just before it is announced.
 */
#include "host/physics/contacts.h"

#include <algorithm>

#include "host/physics/world.h"
#include "host/scene/scene.h"

namespace host::physics {

bool Contacts::Pair::Touches() const {
  return trigger->collider.IsTrigger() && !trigger->isMesh && solid->IsSolid() &&
         trigger->character != solid->character && trigger->IsPresent() && solid->IsPresent() &&
         Overlap(trigger->shape, solid->shape);
}

template <class Predicate>
void Contacts::EndIf(Predicate hasEnded) {
  std::erase_if(entered_, [&](const Pair& pair) {
    if (!hasEnded(pair)) return false;
    // Holds the nodes and not the proxies, so that sending it later needs neither proxy.
    exits_.push_back({pair.trigger->collider.GetNode(), pair.solid->collider.GetNode()});
    return true;
  });
}

void Contacts::Update(World& world) {
  world.Refresh();
  EndIf([](const Pair& pair) {
    return (pair.trigger->hasChanged || pair.solid->hasChanged) && !pair.Touches();
  });
  for (const Proxy* proxy : world.Changed()) FindNew(world, *proxy);
  // Cleared before any message goes out, so that what a handler changes is kept for the next
  // update.
  world.ClearChanged();
  SendExits();
  SendEnters(world);
}

void Contacts::FindNew(World& world, const Proxy& proxy) {
  if (!proxy.IsPresent()) return;
  for (const Proxy* other : world.Near(proxy.shape.GetBounds())) {
    const Pair pair = proxy.collider.IsTrigger() ? Pair{&proxy, other} : Pair{other, &proxy};
    if (pair.Touches() && std::ranges::find(entered_, pair) == entered_.end()) {
      found_.push_back(pair);
    }
  }
}

void Contacts::SendEnters(World& world) {
  std::ranges::sort(found_, {}, [](const Pair& pair) {
    return std::pair(pair.trigger->serial, pair.solid->serial);
  });
  // If both sides changed, the pair was found from each of them; sorting has put the two copies
  // side by side.
  found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
  for (const Pair& pair : found_) {
    // An earlier handler may have moved either side, or switched it off.
    world.Refresh();
    if (!pair.Touches()) continue;
    // Listed before the handlers run, so that a call to EndAllOf from one of them finds the pair.
    entered_.push_back(pair);
    Node& trigger = pair.trigger->collider.GetNode();
    Node& solid = pair.solid->collider.GetNode();
    Scene::SendEntered(trigger, solid);
    Scene::SendEntered(solid, trigger);
    SendExits();
  }
  found_.clear();
}

void Contacts::EndAllOf(const Proxy& proxy) {
  EndIf([&](const Pair& pair) { return pair.trigger == &proxy || pair.solid == &proxy; });
}

void Contacts::SendExits() {
  // By index: a handler may end further contacts.
  for (std::size_t sent = 0; sent < exits_.size();) {
    const Exit exit = exits_[sent++];
    Scene::SendExited(*exit.trigger, *exit.solid);
    Scene::SendExited(*exit.solid, *exit.trigger);
  }
  exits_.clear();
}

}  // namespace host::physics
