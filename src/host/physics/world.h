#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/core/per_run.h"
#include "host/physics/contacts.h"
#include "host/physics/proxy.h"

namespace host::physics {

/// The scene's colliders, sorted by place. Internal to the host; reached through `PerRun<World>()`.
/// Only colliders that change cost anything.
class World {
 public:
  World();
  ~World();

  std::unique_ptr<Proxy> MakeProxy(Collider& collider);
  void Forget(Proxy& proxy);
  void MarkStale(Proxy& proxy);

  /// Makes the component's node a character for as long as the component exists.
  void AddCharacter(Component& mover);

  /// Catches up with the scene. The two queries below do so by themselves.
  void Refresh();
  const Proxy& ProxyOf(const Collider& collider);

  /// The present colliders that may reach into the bounds, oldest first. Valid until the next call.
  std::span<const Proxy* const> Near(const Bounds& bounds) { return Find(bounds, false); }

  /// The same, with the colliders that only the navigation mesh's build sees.
  std::span<const Proxy* const> NearForNavigation(const Bounds& bounds) {
    return Find(bounds, true);
  }

  std::span<Proxy* const> Changed() const { return changed_; }
  void ClearChanged();

  Contacts& GetContacts() { return contacts_; }

 private:
  struct Tree;

  struct Character {
    const Node* node;
    Ref<Component> mover;
  };

  void Refresh(Proxy& proxy);
  std::span<const Proxy* const> Find(const Bounds& bounds, bool forNavigation);
  const Node* CharacterAt(const Node* node) const;

  std::unique_ptr<Tree> tree_;
  Contacts contacts_;
  std::vector<Character> characters_;
  std::vector<Proxy*> stale_;
  std::vector<Proxy*> changed_;
  std::vector<const Proxy*> near_;
  std::uint64_t nextSerial_ = 0;
};

}  // namespace host::physics
