#pragma once

#include "host/physics/colliders.h"

// Both kinds of character slide along solid colliders, walk up slopes of up to 45 degrees and over
// edges of about a third of their radius, and pass through other characters.

namespace host {

/// A solid capsule that goes where it is told, as far as the obstacles let it.
class CharacterController final : public CapsuleCollider {
 public:
  /// Does nothing while the controller is switched off.
  void Move(const Vec3& motion);

  /// Whether the last move ended on the ground.
  bool IsGrounded() const { return isGrounded_; }

 private:
  void OnBuilt() override;

  bool isGrounded_ = false;
};

/// Moves its node by a velocity in each physics step, with the shape of the first solid collider on
/// the node or below it. Nothing turns it or slows it down. Setting the node's position teleports
/// it.
class Body final : public Component {
 public:
  void Describe(Fields& fields) override;

  const Vec3& Velocity() const { return velocity_; }
  void SetVelocity(const Vec3& velocity) { velocity_ = velocity; }

  // For the host.

  void Advance(float seconds);

  /// Puts the node that share of the way through the last step, so that it glides at any frame
  /// rate.
  void Show(float share);

 private:
  void OnBuilt() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartFromNode();
  void NoticeTeleport();
  void Place(const Vec3& position);
  const physics::Proxy* FindSolid();

  bool useGravity_ = true;
  Vec3 velocity_{0};
  Vec3 stepStart_{0};
  Vec3 stepEnd_{0};
  Vec3 placedAt_{0};  ///< Where this component last left the node.
  Ref<Collider> solid_;
};

}  // namespace host
