#pragma once

#include <cstdint>

#include "host/physics/colliders.h"
#include "host/physics/shape.h"
#include "host/scene/node.h"

struct btDbvtNode;

namespace host::physics {

/// What the world knows of a collider, as of its last refresh.
struct Proxy {
  /// Met by characters, contacts and queries.
  bool IsPresent() const { return IsSeenByNavigation() && !collider.IsNavigationOnly(); }

  /// Met by the navigation mesh's build, which also sees the colliders that are only for it.
  bool IsSeenByNavigation() const { return leaf != nullptr && IsSwitchedOn(); }
  bool IsSwitchedOn() const {
    return collider.IsEnabled() && !collider.IsDoomed() && collider.GetNode().IsActive();
  }
  bool IsSolid() const { return !isMesh && !collider.IsTrigger(); }

  /// Shapes the navigation mesh, and stops characters where it is present.
  bool IsObstacle() const { return IsSolid() && character == nullptr; }

  Collider& collider;
  std::uint64_t serial = 0;  ///< Gives every result an order that is the same in each run.
  bool isMesh = false;
  bool isStale = false;             ///< The fields below are out of date.
  bool hasChanged = false;          ///< Since contacts were last looked for.
  Shape shape;                      ///< For a mesh, a box around it.
  const Node* character = nullptr;  ///< The nearest one at or above the collider. Only compared.
  btDbvtNode* leaf = nullptr;
};

}  // namespace host::physics
