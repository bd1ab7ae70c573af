#pragma once

#include <optional>
#include <vector>

#include "host/physics/colliders.h"
#include "host/scene/layer.h"

// Queries meet triggers too, though never a collider that is only for navigation, and see every
// change made so far in the frame.

namespace host {

/// The colliders on those layers that reach into the sphere, oldest first.
std::vector<Ref<Collider>> OverlapSphere(const Vec3& centre, float radius,
                                         LayerMask layers = kAllLayers);

struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

/// The first collider on those layers along the ray, but for any that the ray starts inside.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);

}  // namespace host
