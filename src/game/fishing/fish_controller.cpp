/*
 * Moves one fish from target to target, a step each frame. Initialize stores the pool's measures
 * before it starts Swim, which chooses targets and leaves the steps to Advance, until Catch stops
 * the routine. SwimDepth is read at each pick and IsPanic at each step, so both can change while
 * the fish swims.
 */
#include "game/fishing/fish_controller.h"

#include "game/world/extensions.h"

namespace Halvenmoor::Orvallo {
namespace {

constexpr host::ParameterId IsCaught = "IsCaught";
constexpr float TurnSpeed = 360;  ///< Degrees per second.

/// In a tiny pool every target is near, and the search for a farther one would never end.
constexpr int MostPicksInOneFrame = 8;

}  // namespace

void FishController::Initialize(int fishIndex, const host::Vec3& swimSpot, float swimRadius,
                                float swimSpeed) {
  FishIndex = fishIndex;
  SwimDepth = swimSpot.y;
  this->swimSpot = swimSpot;
  this->swimRadius = swimRadius;
  this->swimSpeed = swimSpeed;
  Start(Swim());
}

host::Routine FishController::Swim() {
  host::Vec3 target = PickTarget();
  while (true) {
    host::Vec3 direction;
    bool isNear = IsNearTarget(target, direction);
    // When all eight picks are near, the fish rests for this frame and tries again in the next.
    for (int picks = 0; isNear && picks < MostPicksInOneFrame; ++picks) {
      target = PickTarget();
      isNear = IsNearTarget(target, direction);
    }
    // A step is taken only toward a target at least 0.1 units away, so the heading never comes
    // from a distance of zero.
    if (!isNear) Advance(target, direction);
    co_await host::NextFrame();
  }
}

host::Vec3 FishController::PickTarget() const {
  const host::Vec3 point = swimSpot + host::Rng().InUnitSphere() * swimRadius;
  return {point.x, SwimDepth, point.z};
}

bool FishController::IsNearTarget(const host::Vec3& targetPosition, host::Vec3& direction) const {
  const host::Vec3 way = Vector3Extensions::Flatten(targetPosition - GetNode().Position());
  direction = host::Normalized(way);
  return host::Length(way) < 0.1F;
}

void FishController::Advance(const host::Vec3& target, const host::Vec3& direction) {
  host::Node& node = GetNode();
  const float seconds = host::DeltaTime();
  const float speed = IsPanic ? 2 * swimSpeed : swimSpeed;
  // At a swimSpeed of 2, a frame of 0.02 seconds moves the fish 0.04 units, or 0.08 in panic, and
  // turns it by at most 7.2 degrees.
  node.SetPosition(host::MoveTowards(node.Position(), target, speed * seconds));
  const host::Quat heading = host::LookRotation(direction);
  node.SetRotation(host::RotateTowards(node.Rotation(), heading, TurnSpeed * seconds));
}

void FishController::Catch() {
  StopAllRoutines();
  animator->SetBool(IsCaught, true);
}

}  // namespace Halvenmoor::Orvallo
