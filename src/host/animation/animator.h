#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/hands.h"
#include "host/animation/parameter_id.h"
#include "host/graphics/skeleton.h"
#include "host/scene/component.h"

namespace host {

class AnimationGraph;

namespace animation {
class Playback;
struct DueEvent;
enum class ParameterKind;
}  // namespace animation

/// What a method that an animation event calls may take, as a `const AnimationEvent&`.
struct AnimationEvent {
  float weight = 1;  ///< Of the state that sent it, times that of its layer. Above zero.
};

/// Plays an `AnimationGraph`. States and events run every frame; a pose is worked out only when it
/// is asked for. While it is disabled it stands still, and keeps its states and parameters.
///
/// A parameter, layer or joint that the graph lacks is a failure that names it.
class Animator final : public Component, public PoseSource {
 public:
  Animator();
  ~Animator() override;

  void SetBool(const ParameterId& id, bool value);
  void SetInt(const ParameterId& id, int value);

  /// Refuses a value that is not finite.
  void SetFloat(const ParameterId& id, float value);

  /// It stays set until a transition uses it.
  void SetTrigger(const ParameterId& id);

  bool GetBool(const ParameterId& id) const;
  int GetInt(const ParameterId& id) const;
  float GetFloat(const ParameterId& id) const;

  /// From 0 to 1.
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  /// A state is current from the moment that it starts to fade in.
  const std::string& CurrentState(int layer = 0) const;

  /// Seconds that the current state takes, at its present speed.
  float CurrentStateLength(int layer = 0) const;

  int JointNamed(std::string_view name) const;

  /// Where a joint that `JointNamed` gave is now, in this node's space. Unless a hand is being led,
  /// this costs only the joints above it.
  JointPose PoseOf(int joint);

  const Pose* CurrentPose() override;

  void Describe(Fields& fields) override;

 private:
  friend void StepAnimators();

  void OnBuilt() override;
  void OnEnable() override;
  void OnDisable() override;

  void Step();
  void Send(const animation::DueEvent& event);
  void AskForHandGoals();
  bool IsLeadingHands() const;
  JointPose FromClips(std::size_t joint) const;
  void RefreshPose();
  std::size_t CheckedParameter(const ParameterId& id, animation::ParameterKind kind) const;
  std::size_t CheckedLayer(int layer) const;

  Ref<AnimationGraph> graph_;
  std::vector<double> values_;  ///< By parameter.
  std::vector<animation::Playback> layers_;
  std::vector<animation::DueEvent> due_;
  std::array<HandGoal, 2> goals_;  ///< In this node's space.
  std::vector<JointPose> locals_;
  Pose pose_;
  bool poseIsStale_ = true;
};

/// For the runtime, once a frame: transitions, then events, then the hands' goals.
void StepAnimators();

}  // namespace host
