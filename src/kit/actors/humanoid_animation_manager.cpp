/*
 * Feeds an animator from two sources. After each update the distance that the node covered becomes
 * a smoothed move value, and the gatherer's events set or clear the tool's animation id. OnCreate
 * turns the parameter names into the ids that the later calls use.
 */
#include "kit/actors/humanoid_animation_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Tindermark::LumoraEngine::Actors {
namespace {

constexpr float SMOOTH_TIME = 0.05F;
constexpr int NO_INTERACTION = -1;

/// Seconds. A tool may have no interval at all, but an animation needs a finite speed.
constexpr float SHORTEST_SWING = 0.001F;

}  // namespace

void HumanoidAnimationManager::Describe(host::Fields& fields) {
  fields("_animator", _animator);
  fields("_interactionName", _interactionName);
  fields("_interactionSpeedName", _interactionSpeedName);
  fields("_moveName", _moveName);
  fields("_movementMultiplier", _movementMultiplier);
  fields("_useGatherer", _useGatherer);
  fields("_gatherer", _gatherer);
}

void HumanoidAnimationManager::OnCreate() {
  _moveId = _moveName;
  _interactionId = _interactionName;
  _interactionSpeedId = _interactionSpeedName;
  // Otherwise the first update would measure the way from the origin.
  _lastPosition = GetNode().Position();
}

void HumanoidAnimationManager::OnEnable() {
  if (!_useGatherer) return;
  _gatherer->Starting.Add(*this, &HumanoidAnimationManager::ShowTool);
  _gatherer->Stopping.Add(*this, &HumanoidAnimationManager::ShowNoTool);
}

void HumanoidAnimationManager::OnAfterUpdate() {
  const host::Vec3 position = GetNode().Position();
  // The exchange comes before the time check, so movement in a frame of zero seconds is dropped
  // and not added to the next one.
  const float moved = host::Distance(position, std::exchange(_lastPosition, position));
  const float seconds = host::DeltaTime();
  if (seconds <= 0) return;
  // 0.1 units in 0.02 s are 5 per second, which makes a target of 0.5 at the default multiplier.
  _velocity = host::SmoothDamp(_velocity, _movementMultiplier * moved / seconds, _currentVelocity,
                               SMOOTH_TIME, std::numeric_limits<float>::infinity(), seconds);
  _fuse.Run(*this, [this] { _animator->SetFloat(_moveId, _velocity); });
}

void HumanoidAnimationManager::OnDisable() {
  if (!_gatherer) return;
  _gatherer->Starting.Remove(*this);
  _gatherer->Stopping.Remove(*this);
}

void HumanoidAnimationManager::ShowTool(Gathering::GatheringTool& tool) {
  _fuse.Run(*this, [&] {
    // An interval of 0.5 s gives a speed of 2. An interval of 0 gives 1000 instead of a division
    // by zero.
    const auto& definition = *tool.GatheringToolDefinition();
    _animator->SetFloat(_interactionSpeedId,
                        1 / std::max(definition.UseInterval(), SHORTEST_SWING));
    _animator->SetInt(_interactionId, definition.InteractionAnimationId());
  });
}

void HumanoidAnimationManager::ShowNoTool() {
  _fuse.Run(*this, [this] { _animator->SetInt(_interactionId, NO_INTERACTION); });
}

}  // namespace Tindermark::LumoraEngine::Actors
