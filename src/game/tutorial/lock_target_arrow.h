#pragma once

#include "host/host.h"

/// The arrow that circles the player and points the way, until the player is nearly there.
class LockTargetArrow final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  void ShowLockTarget(host::Ref<host::Node> target);
  void RemoveTarget();

  // While there is a target, the distance to it overrules these in the next frame.
  void Show() { _arrow->SetActive(true); }
  void Hide() { _arrow->SetActive(false); }

 private:
  void OnUpdate() override;

  host::Ref<host::Node> _center;  ///< The pivot that turns.
  host::Ref<host::Node> _arrow;
  float _distance = 10;      ///< From the pivot; a target this near needs no arrow.
  float _rotateSpeed = 100;  ///< The share of the remaining turn, per second.
  host::Ref<host::Node> _target;
};

/// The tutorial's hold on the player's arrow.
class TutorialPlayer final : public host::Component {
 public:
  void Describe(host::Fields& fields) override { fields("LockTargetArrow", LockTargetArrow); }

  host::Ref<::LockTargetArrow> LockTargetArrow;

 private:
  void OnStart() override;
};
