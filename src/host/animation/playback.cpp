/*
 * Plays one layer's states: takes transitions, cross-fades, collects the events passed and mixes
 * the clips over the pose from below. All of it works on one list of playing states.
 * TakeTransition decides which state is last in it, Advance moves weights and progress on, and
 * Over and BlendWeightOver only read the result. Progress counts lengths of a state, not seconds,
 * so 2.25 is a quarter into the third loop.
 */
#include "host/animation/playback.h"

#include <algorithm>
#include <cmath>

#include "host/time/time.h"

namespace host::animation {
namespace {

/// Transitions that keep interrupting one another cannot pile up more states than this.
constexpr std::size_t kMaxPlaying = 6;

/// However fast a state is told to run, a frame comes to an end.
constexpr double kMaxLoopsInAFrame = 64;

bool Holds(const Condition& condition, const std::vector<double>& values) {
  const double value = values[condition.parameter];
  switch (condition.comparison) {
    case Comparison::Equal: return value == condition.value;
    case Comparison::Unequal: return value != condition.value;
    case Comparison::Less: return value < condition.value;
    case Comparison::AtMost: return value <= condition.value;
    case Comparison::Greater: return value > condition.value;
    case Comparison::AtLeast: return value >= condition.value;
  }
  return false;
}

// A negative product counts as 0, so a state cannot play backwards.
double SpeedOf(const State& state, const std::vector<double>& values) {
  const double factor = state.speedParameter == kNoParameter ? 1 : values[state.speedParameter];
  return std::max(state.speed * factor, 0.0);
}

JointPose Blend(const JointPose& from, const JointPose& to, float share) {
  if (share >= 1) return to;
  return {Lerp(from.position, to.position, share), Slerp(from.rotation, to.rotation, share),
          Lerp(from.scale, to.scale, share)};
}

}  // namespace

Playback::Playback(const StateLayer& layer) : layer_(&layer), weight_(layer.weight) {
  playing_.reserve(kMaxPlaying);
  playing_.emplace_back();
}

float Playback::CurrentLength(const std::vector<double>& values) const {
  const double speed = SpeedOf(Current(), values);
  return speed > kTimeTolerance ? static_cast<float>(Current().length / speed) : Current().length;
}

void Playback::TakeTransition(const Graph& graph, std::vector<double>& values) {
  const Playing& current = playing_.back();
  const auto open = std::ranges::find_if(layer_->transitions, [&](const Transition& each) {
    return each.from[current.state] && current.progress + kTimeTolerance >= each.after &&
           std::ranges::all_of(each.conditions,
                               [&](const Condition& test) { return Holds(test, values); });
  });
  if (open == layer_->transitions.end()) return;

  // Spending the triggers keeps them from opening another transition on a later call. Values of
  // other kinds stay as they are.
  for (const Condition& test : open->conditions) {
    if (graph.parameters[test.parameter].kind == ParameterKind::Trigger) values[test.parameter] = 0;
  }
  Enter(open->to, open->fade);
}

void Playback::Enter(int state, float fade) {
  fadeLeft_ = fade;

  // A loop that is still fading out comes back where it is, so a stutter does not restart a walk.
  const auto others = std::ranges::subrange(playing_.begin(), playing_.end() - 1);
  const auto fading = std::ranges::find(others, state, &Playing::state);
  if (fading != others.end() && layer_->states[state].loops && playing_.back().state != state) {
    // Both lose the same whole loops, 3.4 becoming 0.4, so no event is sent twice or left out.
    // `announced` goes first because it needs the progress as it was.
    fading->announced -= std::floor(fading->progress);
    fading->progress -= std::floor(fading->progress);
    std::rotate(fading, fading + 1, playing_.end());
    return;
  }

  // A new state starts without weight, unless the list is full: then it takes over the weight of
  // the one dropped, and the sum stays 1.
  float weight = 0;
  if (playing_.size() == kMaxPlaying) {
    const auto faintest = std::ranges::min_element(playing_, {}, &Playing::weight);
    weight = faintest->weight;
    playing_.erase(faintest);
  }
  playing_.push_back({state, weight});
}

void Playback::Fade(float seconds) {
  if (playing_.size() == 1) return;
  if (seconds + kTimeTolerance >= fadeLeft_) {
    playing_.erase(playing_.begin(), playing_.end() - 1);
    playing_.back().weight = 1;
    return;
  }
  // The share is of the time left, which makes the fade linear: with 0.4 s left, steps of 0.1 s
  // give the new state 0.25, then 0.25 * 2/3 + 1/3 = 0.5.
  const float share = seconds / fadeLeft_;
  fadeLeft_ -= seconds;
  for (Playing& playing : playing_) playing.weight *= 1 - share;
  playing_.back().weight += share;
}

void Playback::Advance(float seconds, const std::vector<double>& values,
                       std::vector<DueEvent>& due) {
  Fade(seconds);
  for (Playing& playing : playing_) {
    const State& state = layer_->states[playing.state];
    playing.progress +=
        std::min(seconds * SpeedOf(state, values) / state.length, kMaxLoopsInAFrame);
    CollectEvents(playing, due);
  }
}

void Playback::CollectEvents(Playing& playing, std::vector<DueEvent>& due) const {
  const State& state = layer_->states[playing.state];
  const double until = playing.progress + kTimeTolerance;
  // Moved on before the return below, so events passed without weight are gone for good rather
  // than sent late.
  const double since = std::exchange(playing.announced, until);
  const float weight = playing.weight * weight_;
  if (state.events.empty() || weight <= 0) return;

  const auto lastLoop = static_cast<long long>(state.loops ? until : 0);
  // An event counts when it lies after `since` and no later than `until`. From 0.9 to 1.2, one at
  // 0.1 is passed over in loop 0 but sent in loop 1, at 1.1.
  for (auto loop = static_cast<long long>(std::max(since, 0.0)); loop <= lastLoop; ++loop) {
    for (const TimedCall& call : state.events) {
      const double time = static_cast<double>(loop) + call.at;
      if (time > since && time <= until) due.push_back({&call, weight});
    }
  }
}

bool Playback::Moves(std::size_t joint) const {
  return weight_ > 0 && (layer_->moves.empty() || layer_->moves[joint]);
}

// The state must have a clip. After 2.25 loops a clip of 4 s is at 1 s; a state that does not loop
// stays on its end.
float Playback::ClipTime(const Playing& playing) const {
  const State& state = layer_->states[playing.state];
  const double share = state.loops ? playing.progress - std::floor(playing.progress)
                                   : std::min(playing.progress, 1.0);
  return static_cast<float>(share) * state.clip->length;
}

JointPose Playback::Over(const JointPose& below, std::size_t joint) const {
  if (!Moves(joint)) return below;
  JointPose mixed = below;
  float total = 0;
  for (const Playing& playing : playing_) {
    if (playing.weight <= 0) continue;
    const Clip* clip = layer_->states[playing.state].clip;
    const JointPose own =
        clip != nullptr ? clip->joints[joint].Sample(ClipTime(playing), below) : below;
    total += playing.weight;
    // A running average: weights of 0.5, 0.3 and 0.2 blend with shares of 1, 0.375 and 0.2, so
    // each counts by its weight in the end. The first share of 1 replaces `below`.
    mixed = Blend(mixed, own, playing.weight / total);
  }
  return Blend(below, mixed, weight_);
}

float Playback::BlendWeightOver(float below, std::size_t joint, std::size_t shape) const {
  if (!Moves(joint)) return below;
  // Sums differences from `below`, so a state without a curve for this joint counts as `below`
  // itself.
  float change = 0;
  for (const Playing& playing : playing_) {
    const Clip* clip = layer_->states[playing.state].clip;
    if (clip == nullptr || clip->joints[joint].blendWeights.IsEmpty()) continue;
    const float own = clip->joints[joint].blendWeights.Sample(ClipTime(playing), shape);
    change += (own - below) * playing.weight;
  }
  return below + change * weight_;
}

}  // namespace host::animation
