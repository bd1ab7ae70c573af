#pragma once

#include <string>
#include <vector>

#include "host/animation/parameter_id.h"
#include "host/data/asset.h"
#include "host/graphics/model.h"

/// What an animator plays, as docs/animation.md describes it. Every index in it has been checked.
namespace host::animation {

inline constexpr int kNoParameter = -1;

enum class ParameterKind { Bool, Int, Float, Trigger };

/// A double holds a value of any kind exactly.
struct Parameter {
  ParameterId id;
  ParameterKind kind = ParameterKind::Bool;
  double initial = 0;
};

struct TimedCall {
  float at = 0;  ///< A share of the state's length.
  std::string method;
};

struct State {
  std::string name;
  const Clip* clip = nullptr;
  float length = 1;  ///< Seconds at speed 1. Above zero.
  bool loops = true;
  float speed = 1;
  int speedParameter = kNoParameter;
  std::vector<TimedCall> events;  ///< In order of time.
};

enum class Comparison { Equal, Unequal, Less, AtMost, Greater, AtLeast };

struct Condition {
  int parameter = 0;
  Comparison comparison = Comparison::Unequal;
  double value = 0;
};

struct Transition {
  std::vector<bool> from;  ///< By state.
  int to = 0;
  std::vector<Condition> conditions;
  float after = 0;    ///< Lengths of the current state that must have played.
  float fade = 0.2F;  ///< Seconds.
};

struct StateLayer {
  float weight = 1;
  std::vector<bool> moves;    ///< By joint; empty when it moves them all.
  std::vector<State> states;  ///< It starts in the first.
  std::vector<Transition> transitions;
};

struct Graph {
  /// Empty without a model.
  const Skeleton& GetSkeleton() const;

  /// `kNoParameter` when there is none.
  int FindParameter(const ParameterId& id) const;

  Ref<Model> model;
  std::vector<Parameter> parameters;
  std::vector<StateLayer> layers;
  std::vector<int> hands;  ///< None, or the left and the right joint; each has a grandparent.
};

/// A field of an asset that is read into its graph, and may refer to the fields before it.
struct GraphField {
  Graph& graph;
  void (*read)(const Json&, Graph&);
};

}  // namespace host::animation

namespace host {

class AnimationGraph final : public Asset {
 public:
  AnimationGraph();

  const animation::Graph& Get() const { return graph_; }

  void Describe(Fields& fields) override;

 private:
  animation::Graph graph_;
  animation::GraphField parameters_;
  animation::GraphField hands_;
  animation::GraphField layers_;
};

}  // namespace host
