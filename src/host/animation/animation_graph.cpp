/*
 * Turns the JSON of an animation asset into a `Graph` whose names have been resolved to indices.
 * `Describe` lists the fields in the order of their dependence: joints and clips need the model,
 * while conditions and speeds need the parameters. Each reader appends to the same graph and looks
 * names up in what is already there. Bad input fails on the JSON value that caused it, so that the
 * message can point there. Within a layer, states are read before transitions for the same reason.
 */
#include "host/animation/animation_graph.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "host/core/text.h"

namespace host {

// Lets a `GraphField` be read like an ordinary field: its function pointer receives the JSON and
// fills the graph that the field refers to.
template <>
struct Codec<animation::GraphField> {
  static void Read(const Json& json, animation::GraphField& field, Linker& /*linker*/) {
    field.read(json, field.graph);
  }

  /// Assets are shared, never copied.
  static void Copy(const animation::GraphField& /*from*/, animation::GraphField& /*to*/) {}
};

namespace animation {
namespace {

// Seconds. A written length below this is refused, while a clip below it falls back to the default
// length.
constexpr float kShortestState = 0.01F;

// In the order of `Comparison`, since `ReadCondition` casts the position found here to that enum:
// ">=" is at 5, which is `AtLeast`. Change both together.
constexpr std::array<std::string_view, 6> kComparisonSigns{"==", "!=", "<", "<=", ">", ">="};

/// The items of a list, or the one value that stands in its place.
std::span<const Json> OneOrMany(const Json& json) {
  // The span points into `json` itself, which must outlive it. An empty list gives an empty span.
  return json.IsList() ? std::span<const Json>(json.Items()) : std::span(&json, 1);
}

[[noreturn]] void FailOnKey(const Json& value, std::string_view what, std::string_view key,
                            std::string_view known) {
  value.Fail(Format("{} has no \"{}\"; it has {}", what, key, known));
}

float ReadShare(const Json& json) {
  if (json.Float() < 0 || json.Float() > 1) json.Fail("expected a number from 0 to 1");
  return json.Float();
}

float ReadAtLeast(const Json& json, float least) {
  if (json.Float() < least) json.Fail(Format("expected a number of at least {}", least));
  return json.Float();
}

const Model& ModelOf(const Graph& graph, const Json& asker) {
  if (!graph.model) asker.Fail("this needs a \"model\" before it; a state may give a \"length\"");
  return *graph.model;
}

int ReadJoint(const Json& name, const Graph& graph) {
  const int joint = ModelOf(graph, name).GetSkeleton().Find(name.Text());
  if (joint == kNoJoint) name.Fail(Format("the model has no joint \"{}\"", name.Text()));
  return joint;
}

int ParameterNamed(const std::string& name, const Graph& graph, const Json& asker) {
  const int parameter = graph.FindParameter(name);
  if (parameter == kNoParameter) asker.Fail(Format("there is no parameter \"{}\" above", name));
  return parameter;
}

// Bool and Trigger values become 0 or 1, so that all kinds can share one array of doubles.
double ReadValue(const Json& json, ParameterKind kind) {
  if (kind == ParameterKind::Int) return json.Int();
  return kind == ParameterKind::Float ? json.Float() : static_cast<float>(json.Bool());
}

void ReadParameters(const Json& json, Graph& graph) {
  for (const auto& [name, declaration] : json.Members()) {
    const auto parts = OneOrMany(declaration);
    // An empty list has no first item to read, so it counts as having no kind and fails below.
    // "Float" alone starts at 0, and ["Float", 0.5] starts at 0.5.
    const auto kind = parts.empty() ? std::nullopt : MemberNamed<ParameterKind>(parts[0].Text());
    if (!kind || parts.size() > 2) {
      declaration.Fail("expected Bool, Int, Float or Trigger, or a list of that and a first value");
    }
    graph.parameters.push_back({name, *kind, parts.size() == 2 ? ReadValue(parts[1], *kind) : 0});
  }
}

// Either no hands or exactly two end up in the graph, because the animator pairs each with the
// goal at the same position. The check on parents matters because reaching turns both the elbow
// and the joint above it, and would otherwise index with `kNoJoint`.
void ReadHands(const Json& json, Graph& graph) {
  if (json.Items().size() != 2) json.Fail("expected the joints of the left and the right hand");
  for (const Json& name : json.Items()) {
    graph.hands.push_back(ReadJoint(name, graph));
    const auto& joints = graph.GetSkeleton().joints;
    const int elbow = joints[graph.hands.back()].parent;
    if (elbow == kNoJoint || joints[elbow].parent == kNoJoint) {
      name.Fail("a hand needs an elbow and a shoulder above it");
    }
  }
}

std::vector<TimedCall> ReadEvents(const Json& json) {
  std::vector<TimedCall> events;
  for (const auto& [method, times] : json.Members()) {
    for (const Json& time : OneOrMany(times)) events.push_back({ReadShare(time), method});
  }
  // Stable, so that events at the same moment keep the order in which they were read.
  std::ranges::stable_sort(events, {}, &TimedCall::at);
  return events;
}

int ReadSpeedParameter(const Json& name, const Graph& graph) {
  const int parameter = ParameterNamed(name.Text(), graph, name);
  if (graph.parameters[parameter].kind != ParameterKind::Float) {
    name.Fail("a speed parameter must be a Float");
  }
  return parameter;
}

State ReadState(const std::string& name, const Json& json, const Graph& graph) {
  State state{name};
  const Json* clip = json.Find("clip");
  // A clip is optional only when a length is given. Otherwise the state's own name serves as the
  // clip's name: a state "Walk" with no members looks for the clip "Walk".
  if (clip != nullptr || json.Find("length") == nullptr) {
    const std::string& clipName = clip != nullptr ? clip->Text() : name;
    state.clip = ModelOf(graph, json).FindClip(clipName);
    if (state.clip == nullptr) json.Fail(Format("the model has no clip \"{}\"", clipName));
    // A clip that is too short, such as one of length 0, leaves the state at its default of 1
    // second, so that the length stays above zero.
    if (state.clip->length >= kShortestState) state.length = state.clip->length;
  }
  // This runs after the clip has set its length, so a written "length" wins wherever it stands
  // among the members.
  for (const auto& [key, value] : json.Members()) {
    if (key == "length") {
      state.length = ReadAtLeast(value, kShortestState);
    } else if (key == "loop") {
      state.loops = value.Bool();
    } else if (key == "speed") {
      state.speed = ReadAtLeast(value, 0);
    } else if (key == "speedParameter") {
      state.speedParameter = ReadSpeedParameter(value, graph);
    } else if (key == "events") {
      state.events = ReadEvents(value);
    } else if (key != "clip") {
      FailOnKey(value, "a state", key, "clip, length, loop, speed, speedParameter and events");
    }
  }
  return state;
}

int ReadStateName(const Json& name, const StateLayer& layer) {
  const auto found = std::ranges::find(layer.states, name.Text(), &State::name);
  if (found == layer.states.end()) name.Fail(Format("the layer has no state \"{}\"", name.Text()));
  return static_cast<int>(found - layer.states.begin());
}

Condition ReadCondition(const Json& json, const Graph& graph) {
  std::string name;
  std::string sign;
  std::string number;
  std::string surplus;
  // Words are split at spaces, so "Speed > 0.5" gives three. "Speed>0.5" would be a single name
  // and fail as an unknown parameter. A fourth word lands in `surplus` and is refused below.
  std::istringstream(json.Text()) >> name >> sign >> number >> surplus;
  const bool negated = name.starts_with('!');
  const int parameter = ParameterNamed(name.substr(negated ? 1 : 0), graph, json);
  const ParameterKind kind = graph.parameters[parameter].kind;

  if (kind == ParameterKind::Bool || kind == ParameterKind::Trigger) {
    if (!sign.empty()) json.Fail("a flag is tested as \"Name\" or \"!Name\"");
    // A flag is stored as 0 or 1, so "Name" becomes "unequal to 0" and "!Name" becomes "equal to
    // 0".
    return {parameter, negated ? Comparison::Equal : Comparison::Unequal, 0};
  }
  const auto* const found = std::ranges::find(kComparisonSigns, sign);
  const char* end = number.data() + number.size();
  double value = 0;
  const auto parsed = std::from_chars(number.data(), end, value);
  // `from_chars` accepts "inf" and "nan", and stops quietly at the "x" of "0.5x". The end check
  // catches the latter. The negated bound catches the former, since NaN fails every less-than
  // test, and it also keeps the value within the range of a float for the cast below.
  if (negated || found == kComparisonSigns.end() || parsed.ec != std::errc{} || parsed.ptr != end ||
      !surplus.empty() || !(std::abs(value) < 1e30)) {
    json.Fail("a number is tested as \"Name > 0.5\", with ==, !=, <, <=, > or >=");
  }
  // Float parameters are set from floats, so the number is rounded the same way. Otherwise "Speed
  // == 0.1" could not match, as 0.1F widened to double is about 0.1000000015.
  return {parameter, static_cast<Comparison>(found - kComparisonSigns.begin()),
          kind == ParameterKind::Float ? static_cast<float>(value) : value};
}

Transition ReadTransition(const Json& json, const StateLayer& layer, const Graph& graph) {
  // Without "from", the transition may start in any state but its target. Without "when", it waits
  // until the state has played one full length; with "when", it need not wait unless "after" says
  // so.
  Transition transition{.from = std::vector(layer.states.size(), json.Find("from") == nullptr),
                        .to = ReadStateName(json.At("to"), layer),
                        .after = json.Find("when") == nullptr ? 1.0F : 0.0F};
  // Cleared before "from" is read, so a state can lead to itself only if "from" names it.
  transition.from[transition.to] = false;
  for (const auto& [key, value] : json.Members()) {
    if (key == "from") {
      for (const Json& name : OneOrMany(value)) transition.from[ReadStateName(name, layer)] = true;
    } else if (key == "when") {
      for (const Json& test : OneOrMany(value)) {
        transition.conditions.push_back(ReadCondition(test, graph));
      }
    } else if (key == "after") {
      transition.after = ReadAtLeast(value, 0);
    } else if (key == "fade") {
      transition.fade = ReadAtLeast(value, 0);
    } else if (key != "to") {
      FailOnKey(value, "a transition", key, "from, to, when, after and fade");
    }
  }
  return transition;
}

// Marks the named joints and everything below them. The single pass relies on parents having lower
// indices than their children: with a chain 3, 4, 5 and joint 3 named, 4 is marked through 3, and
// then 5 through 4.
std::vector<bool> ReadMask(const Json& json, const Graph& graph) {
  const auto& joints = graph.GetSkeleton().joints;
  std::vector<bool> moves(joints.size());
  for (const Json& name : OneOrMany(json)) moves[ReadJoint(name, graph)] = true;
  for (std::size_t joint = 0; joint < joints.size(); ++joint) {
    if (joints[joint].parent != kNoJoint && moves[joints[joint].parent]) moves[joint] = true;
  }
  return moves;
}

// The states are fetched by key ahead of the loop, because transitions and their flags by state
// need the full list. This holds even when "transitions" is written first.
StateLayer ReadLayer(const Json& json, const Graph& graph) {
  StateLayer layer;
  for (const auto& [name, state] : json.At("states").Members()) {
    layer.states.push_back(ReadState(name, state, graph));
  }
  // Playback starts in the first state, so there must be one.
  if (layer.states.empty()) json.Fail("a layer needs a state");
  for (const auto& [key, value] : json.Members()) {
    if (key == "weight") {
      layer.weight = ReadShare(value);
    } else if (key == "mask") {
      layer.moves = ReadMask(value, graph);
    } else if (key == "transitions") {
      for (const Json& item : value.Items()) {
        layer.transitions.push_back(ReadTransition(item, layer, graph));
      }
    } else if (key != "states") {
      FailOnKey(value, "a layer", key, "weight, mask, states and transitions");
    }
  }
  return layer;
}

void ReadLayers(const Json& json, Graph& graph) {
  for (const Json& layer : json.Items()) graph.layers.push_back(ReadLayer(layer, graph));
}

}  // namespace

// The static empty skeleton gives callers a valid reference when there is no model; looking up a
// joint there finds none.
const Skeleton& Graph::GetSkeleton() const {
  static const Skeleton kNone;
  return model ? model->GetSkeleton() : kNone;
}

// The index also fits the animator's array of values, which is built in the same order.
int Graph::FindParameter(const ParameterId& id) const {
  const auto found = std::ranges::find(parameters, id, &Parameter::id);
  return found != parameters.end() ? static_cast<int>(found - parameters.begin()) : kNoParameter;
}

}  // namespace animation

// Each field refers to this object's own `graph_`, which is declared before them and so is
// constructed first.
AnimationGraph::AnimationGraph()
    : parameters_{graph_, &animation::ReadParameters},
      hands_{graph_, &animation::ReadHands},
      layers_{graph_, &animation::ReadLayers} {}

// The order is part of the format: every reader may use only what the fields above it have filled
// in.
void AnimationGraph::Describe(Fields& fields) {
  fields("model", graph_.model);
  fields("parameters", parameters_);
  fields("hands", hands_);
  fields("layers", layers_);
}

}  // namespace host
