#include "host/animation/hands.h"

#include <algorithm>
#include <cmath>

namespace host::animation {
namespace {

constexpr float kShortestBone = 1e-4F;

/// The part of `v` at right angles to a unit `axis`, at unit length; zero when there is none.
Vec3 Across(const Vec3& v, const Vec3& axis) { return Normalized(v - axis * glm::dot(v, axis)); }

/// A unit vector at right angles to a unit `axis`: along `preferred` if possible, else backward or
/// downward, as an elbow bends.
Vec3 SideOf(const Vec3& axis, const Vec3& preferred) {
  for (const Vec3& candidate : {preferred, -kForward}) {
    if (const Vec3 side = Across(candidate, axis); side != kZero) return side;
  }
  return Across(-kUp, axis);
}

/// The shortest turn from one direction to another.
Quat Turn(const Vec3& from, const Vec3& to) {
  const Vec3 a = Normalized(from);
  const Vec3 b = Normalized(to);
  const float alignment = glm::dot(a, b);
  if (alignment < -0.999999F) return AngleAxis(180, SideOf(a, kUp));
  return glm::normalize(Quat(1 + alignment, glm::cross(a, b)));
}

/// A skeleton's joints, seen and turned in the model's space.
class Limbs {
 public:
  Limbs(const Skeleton& skeleton, std::span<JointPose> locals)
      : skeleton_(skeleton), locals_(locals) {}

  Vec3 Position(int joint) const {
    return skeleton_.InModel(joint, [&](int each) { return locals_[each]; }).position;
  }

  Quat Rotation(int joint) const {
    return skeleton_.InModel(joint, [&](int each) { return locals_[each]; }).rotation;
  }

  void SetRotation(int joint, const Quat& rotation) {
    locals_[joint].rotation = glm::conjugate(Rotation(skeleton_.joints[joint].parent)) * rotation;
  }

  /// Turns a joint's parent so that the joint lies toward `target`.
  void Point(int joint, const Vec3& target) {
    const int parent = skeleton_.joints[joint].parent;
    const Vec3 pivot = Position(parent);
    SetRotation(parent, Turn(Position(joint) - pivot, target - pivot) * Rotation(parent));
  }

  void MoveHand(int hand, const Vec3& target) {
    const int elbow = skeleton_.joints[hand].parent;
    const Vec3 shoulder = Position(skeleton_.joints[elbow].parent);
    const Vec3 upperArm = Position(elbow) - shoulder;
    const float upper = Length(upperArm);
    const float lower = Distance(Position(elbow), Position(hand));
    const Vec3 axis = Normalized(target - shoulder);
    if (axis == kZero || std::min(upper, lower) < kShortestBone) return;

    // The law of cosines gives how far along the line to the hand the elbow lies.
    const float span =
        std::min(std::max({Distance(shoulder, target), std::abs(upper - lower), kShortestBone}),
                 upper + lower);
    const float along = (upper * upper - lower * lower + span * span) / (2 * span);
    const float aside = std::sqrt(std::max(upper * upper - along * along, 0.0F));
    const Vec3 oldAxis = Normalized(Position(hand) - shoulder);
    const Vec3 side = SideOf(axis, Turn(oldAxis, axis) * Across(upperArm, oldAxis));
    Point(elbow, shoulder + axis * along + side * aside);
    Point(hand, shoulder + axis * span);
  }

 private:
  const Skeleton& skeleton_;
  std::span<JointPose> locals_;
};

}  // namespace

void Reach(const Skeleton& skeleton, int hand, const HandGoal& goal, std::span<JointPose> locals) {
  Limbs limbs(skeleton, locals);
  if (goal.positionWeight > 0) {
    limbs.MoveHand(hand, Lerp(limbs.Position(hand), goal.position, goal.positionWeight));
  }
  if (goal.rotationWeight > 0) {
    const Quat atRest =
        skeleton.InModel(hand, [&](int each) { return skeleton.joints[each].rest; }).rotation;
    limbs.SetRotation(hand,
                      Slerp(limbs.Rotation(hand), goal.rotation * atRest, goal.rotationWeight));
  }
}

}  // namespace host::animation
