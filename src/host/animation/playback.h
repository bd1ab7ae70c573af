#pragma once

#include <vector>

#include "host/animation/animation_graph.h"

namespace host::animation {

struct DueEvent {
  const TimedCall* call = nullptr;
  float weight = 0;
};

/// One layer of one animator, as it plays. Internal to the host.
class Playback {
 public:
  explicit Playback(const StateLayer& layer);

  float Weight() const { return weight_; }
  void SetWeight(float weight) { weight_ = Clamp01(weight); }

  /// During a cross-fade, the state that is fading in.
  const State& Current() const { return layer_->states[playing_.back().state]; }

  /// Seconds, at the speed that the state has now; at speed 1 while it stands still.
  float CurrentLength(const std::vector<double>& values) const;

  /// Takes the first transition that is open, if any, and clears the triggers that opened it.
  void TakeTransition(const Graph& graph, std::vector<double>& values);

  /// Adds the events that it passes to `due`.
  void Advance(float seconds, const std::vector<double>& values, std::vector<DueEvent>& due);

  /// These two lay this layer over what the layers below it gave.
  JointPose Over(const JointPose& below, std::size_t joint) const;
  float BlendWeightOver(float below, std::size_t joint, std::size_t shape) const;

 private:
  struct Playing {
    int state = 0;
    float weight = 1;       ///< Those of a layer add up to 1.
    double progress = 0;    ///< Lengths played.
    double announced = -1;  ///< The progress up to which events have been sent.
  };

  void Enter(int state, float fade);
  void Fade(float seconds);
  void CollectEvents(Playing& playing, std::vector<DueEvent>& due) const;
  bool Moves(std::size_t joint) const;
  float ClipTime(const Playing& playing) const;

  const StateLayer* layer_;
  float weight_;
  std::vector<Playing> playing_;  ///< The current state last; the others are fading out.
  float fadeLeft_ = 0;            ///< Seconds.
};

}  // namespace host::animation
