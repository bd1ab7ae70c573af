/*
 * Gives each kind of collider its shape in the world and ties it to a proxy in the physics world.
 * The shapes share one form, a turned box with a radius around it: a sphere is a box without size,
 * and a capsule one with only a height. OnBuilt makes the proxy, moving or disabling marks it
 * stale, and the destructor has the world forget it.
 */
#include "host/physics/colliders.h"

#include <algorithm>

#include "host/data/fields.h"
#include "host/graphics/mesh.h"
#include "host/physics/world.h"

namespace host {

using physics::Shape;
using physics::World;

Collider::Collider() = default;

Collider::~Collider() {
  // There is no proxy if the collider was destroyed before OnBuilt.
  if (proxy_) PerRun<World>().Forget(*proxy_);
}

void Collider::Describe(Fields& fields) {
  fields("isTrigger", isTrigger_);
  fields("isNavigationOnly", isNavigationOnly_);
  fields("center", center_);
}

Shape Collider::BoxShape(const Vec3& offset, const Vec3& size) const {
  const Node& node = GetNode();
  return {.centre = node.ToWorld(center_ + offset),
          .axes = glm::mat3_cast(node.Rotation()),
          .halfSize = glm::abs(size * node.WorldScale()) / 2.0F};
}

Shape Collider::RoundShape(float radius, float height) const {
  const Vec3 scale = glm::abs(GetNode().WorldScale());
  Shape shape = BoxShape(kZero, kZero);
  // A capsule's radius ignores the y scale, which stretches its height instead; a sphere takes the
  // largest of the three.
  shape.radius = std::abs(radius) * std::max({scale.x, scale.z, height > 0 ? 0 : scale.y});
  // Half the straight part between the round ends. Height 2, radius 0.5 and a y scale of 2 give 2
  // - 0.5 = 1.5; a height below twice the radius gives 0 and so a sphere.
  shape.halfSize.y = std::max(height * scale.y / 2 - shape.radius, 0.0F);
  return shape;
}

void Collider::OnBuilt() {
  WatchPose();
  proxy_ = PerRun<World>().MakeProxy(*this);
}

void Collider::OnMoved() {
  if (proxy_) PerRun<World>().MarkStale(*proxy_);
}

void Collider::OnDisable() {
  // Being switched off alters the proxy's state as a move does, so it is marked stale the same
  // way.
  OnMoved();
  PerRun<World>().GetContacts().EndAllOf(*proxy_);
}

// The last moment at which the other sides can be handed this node.
void Collider::OnDestroy() { PerRun<World>().GetContacts().SendExits(); }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size_);
}

Shape BoxCollider::WorldShape() const { return BoxShape(kZero, size_); }

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius_);
}

Shape SphereCollider::WorldShape() const { return RoundShape(radius_, 0); }

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius_);
  fields("height", height_);
}

Shape CapsuleCollider::WorldShape() const { return RoundShape(radius_, height_); }

void MeshCollider::Describe(Fields& fields) { fields("mesh", mesh_); }

Shape MeshCollider::WorldShape() const {
  const Bounds bounds = mesh_ ? mesh_->LocalBounds() : Bounds{};
  // Stands in for the mesh with the box around it, not its triangles. Bounds from 0 to 4 on an
  // axis give an offset of 2 and a size of 4.
  return BoxShape((bounds.min + bounds.max) / 2.0F, bounds.max - bounds.min);
}

}  // namespace host
