#pragma once

#include <string>
#include <vector>

#include "host/graphics/skeleton.h"
#include "host/scene/component.h"

namespace host {

class Animator;

/// Carries its node on a joint of the nearest animator above it. The position and rotation that
/// the node was built with become its offset from the joint; its scale stays its own.
class JointFollower final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  friend void StepJointFollowers();

  void OnBuilt() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDataCheck() override;

  void Attach();
  void Follow();

  std::string joint_;
  JointPose offset_;
  Ref<Animator> animator_;
  int jointIndex_ = kNoJoint;
};

/// For the runtime, once a frame, after the animators.
void StepJointFollowers();

/// While it is enabled, turns its node's back to the weighted middle of its sources, so that a
/// label or a canvas on it can be read from there. That happens after the cameras have moved.
/// Without a source that has weight, it leaves the node alone.
class LookAtConstraint final : public Component {
 public:
  void AddSource(Node& source, float weight = 1) { sources_.push_back({source, weight}); }

 private:
  struct Source {
    Ref<Node> node;
    float weight = 1;
  };

  void OnAfterUpdate() override;

  std::vector<Source> sources_;
};

}  // namespace host
