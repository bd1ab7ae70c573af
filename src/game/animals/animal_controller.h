#pragma once

#include <string>
#include <vector>

#include "game/world/prop.h"
#include "host/animation/animator.h"
#include "host/navigation/nav_agent.h"

namespace Halvenmoor::Orvallo {

/// Keeps an animal hidden until its island shows it, and then lets it stroll over the islands and
/// idle. Its node needs an animator.
class AnimalController final : public host::Component, public IProp {
 public:
  void Describe(host::Fields& fields) override;

  Orvallo::Location Location() const override { return Location::None; }
  void Animate(bool instant, Action onFinished) override;

  /// The animal stands still until `DecideNextAction`.
  void InteruptMovement();

  /// Sets the animal going. Call it once for each interruption.
  void DecideNextAction() { Start(Roam()); }

  void SetAnimatorBool(const host::ParameterId& parameter, bool value);

 private:
  void OnCreate() override;

  host::Routine Initialize(bool instant);
  void CreateAgent();

  host::Routine Roam();
  host::Routine Wander();
  host::Routine DoRandomAction();

  /// A point of the navigation mesh, near the animal or near any island's middle. May find none.
  bool GetRandomPoint(host::Vec3& result) const;
  bool HasArrived() const { return agent->HasArrived(); }

  float movingSpeed = 1;     ///< Units per second.
  float turningSpeed = 360;  ///< Degrees per second.
  float baseOffset = 0;      ///< The node's height above the ground.
  float wanderRadius = 4;
  std::vector<std::string> actionTriggers;  ///< Of the animator. With none, it only wanders.

  host::Ref<host::NavAgent> agent;
  host::Ref<host::Animator> animator;
};

}  // namespace Halvenmoor::Orvallo
