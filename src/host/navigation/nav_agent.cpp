/*
 * Walks agents over the navigation mesh. Plan finds the footing, which is the agent's point on the
 * mesh, and the corners from there to the destination. Advance plans anew when the mesh's version
 * or the node's position is not what was last noted, then turns, walks along the corners and
 * places the node. Place sets the node to the footing plus the base offset and notes the result in
 * placedAt_, so a move made elsewhere shows up as a difference.
 */
#include "host/navigation/nav_agent.h"

#include <algorithm>
#include <ranges>

#include "host/data/fields.h"
#include "host/navigation/nav_mesh.h"
#include "host/navigation/nav_surface.h"
#include "host/physics/world.h"
#include "host/scene/live.h"

namespace host {
namespace {

using navigation::NavMesh;

/// The direction of a shorter way is mostly rounding.
constexpr float kShortestHeading = 0.01F;

}  // namespace

void NavAgent::Describe(Fields& fields) {
  fields("speed", speed_);
  fields("turningSpeed", turningSpeed_);
  fields("stoppingDistance", stoppingDistance_);
  fields("baseOffset", baseOffset_);
}

void NavAgent::OnBuilt() { PerRun<physics::World>().AddCharacter(*this); }

void NavAgent::OnEnable() { Live<NavAgent>::Add(*this); }

void NavAgent::OnDisable() {
  Live<NavAgent>::Remove(*this);
  ResetPath();
}

void NavAgent::SetBaseOffset(float offset) {
  baseOffset_ = offset;
  // If the node was moved elsewhere, the old footing no longer holds, so the next Advance plans
  // with the new offset instead.
  if (footing_ && GetNode().Position() == placedAt_) Place();
}

void NavAgent::SetDestination(const Vec3& destination) {
  // A NaN or an infinity in one component carries into the length, so one test covers all three.
  if (!std::isfinite(Length(destination))) throw Failure("a destination must be a finite number");
  destination_ = destination;
  Plan();
}

void NavAgent::ResetPath() {
  destination_.reset();
  corners_.clear();
  velocity_ = kZero;
}

float NavAgent::RemainingDistance() const {
  if (!destination_) return 0;
  if (!footing_) return Distance(GetNode().Position() - kUp * baseOffset_, *destination_);
  float distance = 0;
  Vec3 from = *footing_;
  for (const Vec3& corner : std::views::reverse(corners_)) {
    distance += Distance(std::exchange(from, corner), corner);
  }
  return distance;
}

void NavAgent::Advance(float seconds) {
  if (meshVersion_ != PerRun<NavMesh>().Version() || GetNode().Position() != placedAt_) Plan();
  velocity_ = kZero;
  if (!HasPath() || seconds <= 0) return;

  const Vec3 before = *footing_;
  const float stride = std::max(speed_, 0.0F) * seconds;
  // With 5 units left and a stopping distance of 1, the way is 4. It is negative when the agent
  // already stands within the stopping distance; then Walk does nothing and the path ends below.
  const float way = RemainingDistance() - std::max(stoppingDistance_, 0.0F);
  // A positive way means that at least one corner is left, so back() is valid.
  if (way > 0) TurnToward(corners_.back(), seconds);
  Walk(std::min(stride, way));
  Place();
  velocity_ = (*footing_ - before) / seconds;
  // This also clears the velocity just computed, so the frame of arrival reports zero.
  if (way <= stride) ResetPath();
}

void NavAgent::Plan() {
  auto& mesh = PerRun<NavMesh>();
  meshVersion_ = mesh.Version();
  placedAt_ = GetNode().Position();
  footing_ = mesh.Footing(placedAt_ - kUp * baseOffset_);
  // The version and position noted above keep Advance from searching again until one of them
  // changes.
  if (!footing_) return;
  Place();
  if (destination_) FindNavPath(*footing_, *destination_, corners_);
}

void NavAgent::TurnToward(const Vec3& point, float seconds) {
  const Vec3 heading{point.x - footing_->x, 0, point.z - footing_->z};
  if (Length(heading) < kShortestHeading) return;
  Node& node = GetNode();
  node.SetRotation(RotateTowards(node.Rotation(), LookRotation(heading), turningSpeed_ * seconds));
}

void NavAgent::Walk(float distance) {
  // A stride can pass several corners. With 3 units to go and corners 1 and then 5 units apart,
  // the first is reached and dropped, and the other 2 units go toward the second.
  while (distance > 0 && !corners_.empty()) {
    const float leg = Distance(*footing_, corners_.back());
    footing_ = MoveTowards(*footing_, corners_.back(), distance);
    if (leg <= distance) corners_.pop_back();
    distance -= leg;
  }
}

void NavAgent::Place() {
  GetNode().SetPosition(*footing_ + kUp * baseOffset_);
  // Read back from the node, because later comparisons with it are exact.
  placedAt_ = GetNode().Position();
}

}  // namespace host
