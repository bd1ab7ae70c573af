/*
 * Runs the state machines of an `AnimationGraph` and works out a skeleton's pose on demand. Each
 * `Step` lets every layer take a transition and advance, then sends the events that fell due, then
 * asks for the hands' goals. Setters write into `values_`, which the layers read at the next step.
 * Whatever changes the result sets `poseIsStale_`, and `RefreshPose` does its work only while that
 * is set. `PoseOf` can often skip the refresh and evaluate just one chain of joints.
 */
#include "host/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "host/animation/playback.h"
#include "host/core/text.h"
#include "host/scene/live.h"
#include "host/scene/node.h"
#include "host/time/time.h"

namespace host {

using animation::ParameterKind;

// Defined here because the header only declares `Playback` and `DueEvent`, and the vectors of them
// need the full types.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) { fields("graph", graph_); }

// Fills `values_` and `layers_` in the graph's order, so that its indices fit both. Without a
// graph they stay empty, and the checked lookups then fail instead of reaching through a null
// graph.
void Animator::OnBuilt() {
  if (!graph_) return;
  const animation::Graph& graph = graph_->Get();
  for (const auto& parameter : graph.parameters) values_.push_back(parameter.initial);
  for (const auto& layer : graph.layers) layers_.emplace_back(layer);
}

void Animator::OnEnable() { Live<Animator>::Add(*this); }
void Animator::OnDisable() { Live<Animator>::Remove(*this); }

std::size_t Animator::CheckedParameter(const ParameterId& id, ParameterKind kind) const {
  // Empty values mean no graph or no parameters, so this test must come before `graph_` is used.
  // The kind must match too: `SetInt` on a Float parameter throws.
  const int index = values_.empty() ? animation::kNoParameter : graph_->Get().FindParameter(id);
  if (index == animation::kNoParameter || graph_->Get().parameters[index].kind != kind) {
    throw Failure(Format("{} has no {} parameter \"{}\"", Path(), kind, id.Name()));
  }
  return static_cast<std::size_t>(index);
}

void Animator::SetBool(const ParameterId& id, bool value) {
  values_[CheckedParameter(id, ParameterKind::Bool)] = value ? 1 : 0;
}

void Animator::SetInt(const ParameterId& id, int value) {
  values_[CheckedParameter(id, ParameterKind::Int)] = value;
}

void Animator::SetFloat(const ParameterId& id, float value) {
  if (!std::isfinite(value)) {
    throw Failure(Format("the parameter \"{}\" of {} must be a finite number", id.Name(), Path()));
  }
  values_[CheckedParameter(id, ParameterKind::Float)] = value;
}

void Animator::SetTrigger(const ParameterId& id) {
  values_[CheckedParameter(id, ParameterKind::Trigger)] = 1;
}

bool Animator::GetBool(const ParameterId& id) const {
  return values_[CheckedParameter(id, ParameterKind::Bool)] != 0;
}

int Animator::GetInt(const ParameterId& id) const {
  return static_cast<int>(values_[CheckedParameter(id, ParameterKind::Int)]);
}

float Animator::GetFloat(const ParameterId& id) const {
  return static_cast<float>(values_[CheckedParameter(id, ParameterKind::Float)]);
}

// Negative indices are refused before the cast, which would turn them into huge ones.
std::size_t Animator::CheckedLayer(int layer) const {
  if (layer < 0 || layer >= std::ssize(layers_)) {
    throw Failure(Format("{} has no layer {}", Path(), layer));
  }
  return static_cast<std::size_t>(layer);
}

float Animator::LayerWeight(int layer) const { return layers_[CheckedLayer(layer)].Weight(); }

void Animator::SetLayerWeight(int layer, float weight) {
  layers_[CheckedLayer(layer)].SetWeight(weight);
  // Without this, a pose already worked out this frame would keep the old weight.
  poseIsStale_ = true;
}

const std::string& Animator::CurrentState(int layer) const {
  return layers_[CheckedLayer(layer)].Current().name;
}

float Animator::CurrentStateLength(int layer) const {
  return layers_[CheckedLayer(layer)].CurrentLength(values_);
}

// All layers advance before any event is sent, so a called method sees the new states of every
// layer. The pose is marked stale first as well, so that a method asking for a joint gets this
// frame's position.
void Animator::Step() {
  if (!graph_) return;
  due_.clear();
  for (animation::Playback& layer : layers_) {
    layer.TakeTransition(graph_->Get(), values_);
    layer.Advance(DeltaTime(), values_, due_);
  }
  poseIsStale_ = true;
  for (const animation::DueEvent& event : due_) Send(event);
  if (!graph_->Get().hands.empty()) AskForHandGoals();
}

void Animator::Send(const animation::DueEvent& event) {
  bool isKnown = false;
  const Node& node = GetNode();
  // By index: a method may add a component.
  for (std::size_t i = 0, count = node.Components().size(); i < count; ++i) {
    Component& component = *node.Components()[i];
    const Method method = FindMethod(component, event.call->method);
    if (!method || !method.Accepts(kSignatureOf<AnimationEvent>)) continue;
    // Set before the check for life, so that an event whose only taker is disabled is skipped
    // without an error in the log.
    isKnown = true;
    if (!component.IsLive() || component.IsDoomed()) continue;
    AnimationEvent argument{event.weight};
    // Methods are called with an array of pointers to their arguments; this is an array of one.
    void* const arguments = &argument;
    Guard(&component, [&] { method.call(component, &arguments); });
  }
  if (!isKnown) {
    LogError(Format("no component takes the animation event \"{}\"", event.call->method), this);
  }
}

void Animator::AskForHandGoals() {
  // Cleared first so that `IsLeadingHands` is false while the guides run, and a guide that calls
  // `PoseOf` does not set off a full refresh by it.
  goals_ = {};
  std::array<HandGoal, 2> goals;
  const Node& node = GetNode();
  // All guides work on the same two goals, so a later one can change what an earlier one set.
  node.ForEachLive<HandGuide>([&](HandGuide& guide) { guide.OnPlaceHands(goals[0], goals[1]); });
  for (HandGoal& goal : goals) {
    goal.position = node.ToLocal(goal.position);
    // The conjugate undoes the node's own rotation: a goal turned exactly as the node is becomes
    // no turn at all.
    goal.rotation = glm::conjugate(node.Rotation()) * goal.rotation;
  }
  goals_ = goals;
  poseIsStale_ = true;
}

bool Animator::IsLeadingHands() const {
  return std::ranges::any_of(goals_, [](const HandGoal& goal) {
    return goal.positionWeight > 0 || goal.rotationWeight > 0;
  });
}

int Animator::JointNamed(std::string_view name) const {
  const int joint = graph_ ? graph_->Get().GetSkeleton().Find(name) : kNoJoint;
  if (joint == kNoJoint) throw Failure(Format("{} has no joint \"{}\"", Path(), name));
  return joint;
}

// Starts from the rest pose and lays each layer over the result so far, so the order of the layers
// matters.
JointPose Animator::FromClips(std::size_t joint) const {
  JointPose pose = graph_->Get().GetSkeleton().joints[joint].rest;
  for (const animation::Playback& layer : layers_) pose = layer.Over(pose, joint);
  return pose;
}

// Needs a graph, which an index from `JointNamed` implies. A led hand also moves its elbow and
// shoulder, so then the whole pose is refreshed; otherwise stale joints are taken from the clips
// one by one, without storing them.
JointPose Animator::PoseOf(int joint) {
  const Skeleton& skeleton = graph_->Get().GetSkeleton();
  if (joint < 0 || joint >= std::ssize(skeleton.joints)) {
    throw Failure(Format("{} has no joint {}", Path(), joint));
  }
  if (IsLeadingHands()) RefreshPose();
  return skeleton.InModel(joint,
                          [&](int each) { return poseIsStale_ ? FromClips(each) : locals_[each]; });
}

// The pointer leads to a member that the next refresh overwrites. It is null when there is no
// model to pose.
const Pose* Animator::CurrentPose() {
  if (!graph_ || !graph_->Get().model) return nullptr;
  RefreshPose();
  return &pose_;
}

void Animator::RefreshPose() {
  if (!std::exchange(poseIsStale_, false)) return;
  const animation::Graph& graph = graph_->Get();
  const Skeleton& skeleton = graph.GetSkeleton();
  const std::size_t count = skeleton.joints.size();

  locals_.resize(count);
  for (std::size_t joint = 0; joint < count; ++joint) locals_[joint] = FromClips(joint);
  // Reaching edits `locals_`, so it must come after the clips have filled them and before the
  // matrices are built.
  for (std::size_t hand = 0; hand < graph.hands.size(); ++hand) {
    animation::Reach(skeleton, graph.hands[hand], goals_[hand], locals_);
  }

  pose_.skeleton = &skeleton;
  pose_.matrices.resize(count);
  pose_.blendWeights.resize(count);
  for (std::size_t joint = 0; joint < count; ++joint) {
    // The matrices handed over hold this pass's results only for lower indices, so parents must
    // come before their children.
    pose_.matrices[joint] = skeleton.Place(joint, locals_[joint], pose_.matrices);
    std::vector<float>& weights = pose_.blendWeights[joint];
    weights.assign(skeleton.joints[joint].blendShapeCount, 0);
    for (std::size_t shape = 0; shape < weights.size(); ++shape) {
      for (const animation::Playback& layer : layers_) {
        weights[shape] = layer.BlendWeightOver(weights[shape], joint, shape);
      }
    }
  }
}

// Only enabled animators are in the live list, which is why a disabled one stands still.
void StepAnimators() {
  Live<Animator>::ForEach([](Animator& each) { each.Step(); });
}

}  // namespace host
