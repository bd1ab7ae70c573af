#pragma once

#include <vector>

#include "host/physics/proxy.h"

namespace host::physics {

class World;

/// Which triggers and solid colliders touch, and what their nodes have yet to be told.
class Contacts {
 public:
  /// Looks at the colliders that changed, and sends the exits and then the enters that follow.
  void Update(World& world);

  /// The exits wait for `SendExits`, since the caller may be inside any handler.
  void EndAllOf(const Proxy& proxy);
  void SendExits();

 private:
  struct Pair {
    bool operator==(const Pair&) const = default;
    bool Touches() const;

    const Proxy* trigger;
    const Proxy* solid;
  };

  struct Exit {
    Ref<Node> trigger;
    Ref<Node> solid;
  };

  template <class Predicate>
  void EndIf(Predicate hasEnded);
  void FindNew(World& world, const Proxy& proxy);
  void SendEnters(World& world);

  std::vector<Pair> entered_;
  std::vector<Pair> found_;
  std::vector<Exit> exits_;
};

}  // namespace host::physics
