/*
 * Ties nodes to animated joints or turns them by weighted sources. A `JointFollower` must save its
 * offset in `OnBuilt` before the first `Follow`, which overwrites the position and rotation it was
 * taken from. `Attach` finds the animator and joint that each later `Follow` uses.
 */
#include "host/animation/constraints.h"

#include "host/animation/animator.h"
#include "host/core/per_run.h"
#include "host/data/fields.h"
#include "host/scene/live.h"
#include "host/scene/node.h"

namespace host {

void JointFollower::Describe(Fields& fields) { fields("joint", joint_); }

void JointFollower::OnBuilt() { offset_ = {GetNode().LocalPosition(), GetNode().LocalRotation()}; }

void JointFollower::OnEnable() {
  Attach();
  Live<JointFollower>::Add(*this);
  Follow();
}

void JointFollower::OnDisable() { Live<JointFollower>::Remove(*this); }

void JointFollower::OnDataCheck() {
  // A template's root gets its animator from wherever it is placed.
  if (GetNode().Parent() != nullptr) Attach();
}

// The search starts at the parent, so an animator on this same node is not used.
void JointFollower::Attach() {
  const Node* parent = GetNode().Parent();
  animator_ = parent != nullptr ? parent->FindInParents<Animator>() : nullptr;
  if (!animator_) throw Failure("there is no animator above it");
  jointIndex_ = animator_->JointNamed(joint_);
}

// `PoseOf` answers in the animator's space, so the result is carried into the world through that
// node.
void JointFollower::Follow() {
  if (!animator_) return;
  const Node& body = animator_->GetNode();
  const JointPose pose = animator_->PoseOf(jointIndex_).Carry(offset_);
  GetNode().SetPosition(body.ToWorld(pose.position));
  GetNode().SetRotation(body.Rotation() * pose.rotation);
}

void StepJointFollowers() {
  Live<JointFollower>::ForEach([](JointFollower& each) { each.Follow(); });
}

void LookAtConstraint::OnAfterUpdate() {
  Vec3 toward = kZero;
  for (const auto& [node, weight] : sources_) {
    if (node && weight > 0) toward += (node->Position() - GetNode().Position()) * weight;
  }
  // The sum is also zero when sources cancel out, as with equal weights at equal distances on
  // opposite sides; there is then no direction to turn to.
  if (Normalized(toward) == kZero) return;
  GetNode().SetRotation(LookRotation(-toward));
}

}  // namespace host
