#pragma once

#include "host/animation/constraints.h"
#include "host/host.h"
#include "host/ui/canvas.h"

namespace Tindermark::LumoraEngine::Interactables {

/// Shows a panel, turned to the camera, while the player is in its trigger.
class InteractablePopup final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;

  host::Ref<host::Canvas> _canvas;
  host::Ref<host::LookAtConstraint> _lookAtConstraint;
};

/// Spins and bobs its node.
class InteractableTweener final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { host::tween::Pause(GetNode()); }

  host::Ease _tweenRotateEase = host::Ease::OutQuad;
  host::Ease _tweenMoveEase = host::Ease::OutQuad;
  host::Tween _moveTween;
  host::Tween _rotateTween;
};

/// Holds a lid open while the player is in its trigger.
class LidOpener final : public host::Component {
 public:
  void Describe(host::Fields& fields) override { fields("_lidTransform", _lidTransform); }

 private:
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;

  host::Ref<host::Node> _lidTransform;
};

}  // namespace Tindermark::LumoraEngine::Interactables
