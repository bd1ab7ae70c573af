/*
 * Moves characters among the obstacles: controllers by the motion they are given, bodies by their
 * velocity in each physics step. Both pass a collider's shape to the shared Walker and add the
 * offset it returns to the node's position. A body remembers where its last step began and ended,
 * because Show leaves the node somewhere between the two and Advance must go on from the end.
 */
#include "host/physics/characters.h"

#include "host/data/fields.h"
#include "host/physics/walker.h"
#include "host/physics/world.h"
#include "host/scene/live.h"

namespace host {
namespace {

using namespace physics;

/// Units per second squared.
constexpr float kGravity = 9.81F;

Walker::Outcome MoveAmongObstacles(const Proxy& proxy, const Vec3& motion) {
  if (!std::isfinite(Length(motion))) throw Failure("a move must be a finite number");
  return PerRun<Walker>().Move(proxy.shape, motion);
}

}  // namespace

void CharacterController::OnBuilt() {
  // This override hides the collider's own set-up, which makes the proxy that Move looks up.
  CapsuleCollider::OnBuilt();
  PerRun<World>().AddCharacter(*this);
}

void CharacterController::Move(const Vec3& motion) {
  const Proxy& proxy = PerRun<World>().ProxyOf(*this);
  if (!proxy.IsPresent()) return;
  const auto [offset, isGrounded] = MoveAmongObstacles(proxy, motion);
  isGrounded_ = isGrounded;
  if (offset != kZero) GetNode().SetPosition(GetNode().Position() + offset);
}

void Body::Describe(Fields& fields) { fields("useGravity", useGravity_); }

void Body::OnBuilt() { PerRun<World>().AddCharacter(*this); }

void Body::OnDisable() { Live<Body>::Remove(*this); }

void Body::OnEnable() {
  Live<Body>::Add(*this);
  // Forgets the steps from before, so that a move made while disabled is not glided over.
  StartFromNode();
}

void Body::StartFromNode() { stepStart_ = stepEnd_ = placedAt_ = GetNode().Position(); }

void Body::Advance(float seconds) {
  NoticeTeleport();
  // Undoes the in-between position that Show left. This comes after the teleport check, which
  // compares the node with that position.
  Place(stepEnd_);
  if (useGravity_) velocity_.y -= kGravity * seconds;

  // Gravity is already in the velocity: from rest, a step of 0.02 s gives -0.1962 and a drop of
  // about 0.0039. Without a solid collider this offset is used unhindered.
  Walker::Outcome outcome{.offset = velocity_ * seconds};
  if (const Proxy* solid = FindSolid()) outcome = MoveAmongObstacles(*solid, outcome.offset);
  // Otherwise the speed of falling would build up while the body stands.
  if (outcome.isGrounded && velocity_.y < 0) velocity_.y = 0;
  Place(stepEnd_ + outcome.offset);
  // The old end becomes the new start, and the position read back from the node becomes the new
  // end.
  stepStart_ = std::exchange(stepEnd_, placedAt_);
}

void Body::Show(float share) {
  NoticeTeleport();
  // From 2 to 4, a share of 0.25 shows the node at 2.5.
  Place(stepStart_ + (stepEnd_ - stepStart_) * Clamp01(share));
}

void Body::NoticeTeleport() {
  if (GetNode().Position() != placedAt_) StartFromNode();
}

void Body::Place(const Vec3& position) {
  if (position == placedAt_) return;
  GetNode().SetPosition(position);
  placedAt_ = GetNode().Position();
}

const Proxy* Body::FindSolid() {
  const auto solidProxy = [](const Collider* collider) -> const Proxy* {
    if (collider == nullptr) return nullptr;
    const Proxy& proxy = PerRun<World>().ProxyOf(*collider);
    return proxy.IsPresent() && proxy.IsSolid() ? &proxy : nullptr;
  };
  // The collider found last is kept while it is present and solid; only then is the tree searched
  // anew.
  const Proxy* solid = solidProxy(solid_.Get());
  if (solid != nullptr) return solid;

  GetNode().ForEachInTree(Search::ActiveOnly, [&](Node& node) {
    for (const auto& component : node.Components()) {
      if (solid == nullptr) solid = solidProxy(dynamic_cast<Collider*>(component.get()));
    }
  });
  if (solid != nullptr) solid_ = solid->collider;
  return solid;
}

}  // namespace host
