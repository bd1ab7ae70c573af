/*
 * Turns a pivot toward a target each frame and shows the arrow while the target is farther than
 * the set distance.
 */
#include "game/tutorial/lock_target_arrow.h"

#include "game/world/extensions.h"

void LockTargetArrow::Describe(host::Fields& fields) {
  fields("_center", _center);
  fields("_arrow", _arrow);
  fields("_distance", _distance);
  fields("_rotateSpeed", _rotateSpeed);
  fields("_target", _target);
}

void LockTargetArrow::ShowLockTarget(host::Ref<host::Node> target) {
  _target = target;
  Show();
}

void LockTargetArrow::RemoveTarget() {
  _target = nullptr;
  // Hidden here, because the update returns early without a target and would leave the arrow on
  // screen.
  Hide();
}

void LockTargetArrow::OnUpdate() {
  using Halvenmoor::Orvallo::Vector3Extensions::Flatten;
  if (!_target) return;
  // At the default of 10, a target exactly 10 away already hides it.
  if (host::Distance(_center->Position(), _target->Position()) <= _distance) return Hide();
  Show();
  const host::Quat heading =
      host::LookRotation(Flatten(_target->Position() - GetNode().Position()));
  _center->SetRotation(host::Slerp(_center->Rotation(), heading, _rotateSpeed * host::DeltaTime()));
}

void TutorialPlayer::OnStart() {
  if (LockTargetArrow) LockTargetArrow->Hide();
}
