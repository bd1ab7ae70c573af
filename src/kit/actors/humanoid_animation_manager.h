#pragma once

#include <string>

#include "host/animation/animator.h"
#include "host/host.h"
#include "kit/gathering/gatherer.h"
#include "kit/gathering/gathering_tool.h"
#include "kit/helpers/fuse.h"

namespace Tindermark::LumoraEngine::Actors {

/// Tells an animator how fast its character really moves, and which tool it swings.
class HumanoidAnimationManager final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnAfterUpdate() override;
  void OnDisable() override;
  void ShowTool(Gathering::GatheringTool& tool);
  void ShowNoTool();

  host::Ref<host::Animator> _animator;
  std::string _interactionName;       ///< An Int parameter: the tool's animation id, or -1.
  std::string _interactionSpeedName;  ///< A Float parameter: swings per second.
  std::string _moveName;              ///< A Float parameter: the speed times the multiplier.
  float _movementMultiplier = 0.1F;
  bool _useGatherer = false;
  host::Ref<Gathering::Gatherer> _gatherer;

  host::ParameterId _moveId;
  host::ParameterId _interactionId;
  host::ParameterId _interactionSpeedId;
  float _velocity = 0;
  float _currentVelocity = 0;  ///< How fast `_velocity` is changing.
  host::Vec3 _lastPosition{0};
  Helpers::Fuse _fuse;
};

}  // namespace Tindermark::LumoraEngine::Actors
