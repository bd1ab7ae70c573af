/*
 * Animates scenery: a panel and a lid that open and close as a LumoraMover enters and leaves their
 * triggers, and a node that spins and bobs while it is enabled.
 */
#include "kit/interactables/props.h"

#include "host/graphics/camera.h"
#include "kit/actors/lumora_mover.h"
#include "kit/helpers/tween_helper.h"

namespace Tindermark::LumoraEngine::Interactables {
namespace {

constexpr float POPUP_DURATION = 0.5F;
constexpr float TURN_DURATION = 2;
constexpr float BOB_DURATION = 1;
constexpr float LID_DURATION = 0.5F;

}  // namespace

void InteractablePopup::Describe(host::Fields& fields) {
  fields("_canvas", _canvas);
  fields("_lookAtConstraint", _lookAtConstraint);
}

// The main camera is looked up once, here, so a camera that takes over later is not followed.
void InteractablePopup::OnCreate() { _lookAtConstraint->AddSource(host::MainCamera()->GetNode()); }

void InteractablePopup::OnEntered(host::Node& other) {
  if (!Actors::LumoraMover::IsOn(other)) return;
  _lookAtConstraint->SetEnabled(true);
  // A panel that is still closing would be switched off in front of the player.
  host::tween::Kill(_canvas->GetNode());
  Helpers::TweenHelper::ShowSlowly(_canvas->GetNode(), host::kOne, POPUP_DURATION);
}

void InteractablePopup::OnExited(host::Node& other) {
  if (!Actors::LumoraMover::IsOn(other)) return;
  // The constraint goes off at once, so the panel stops turning while it disappears.
  _lookAtConstraint->SetEnabled(false);
  Helpers::TweenHelper::DisappearSlowlyAndDeactivate(_canvas->GetNode());
}

void InteractableTweener::Describe(host::Fields& fields) {
  fields("_tweenRotateEase", _tweenRotateEase);
  fields("_tweenMoveEase", _tweenMoveEase);
}

void InteractableTweener::OnEnable() {
  // Both tweens run forever and are only paused on disable. New ones on each enable would pile up
  // on the node, and the relative move would start from wherever the bob had stopped.
  if (_moveTween.IsActive()) {
    _moveTween.Resume();
    _rotateTween.Resume();
    return;
  }
  host::Node& node = GetNode();
  // This is world up in the node's own axes, so that a tilted node still turns about the vertical.
  // If its local x axis points up, the result is (1, 0, 0).
  const host::Vec3 vertical = glm::inverse(node.Rotation()) * host::kUp;
  _rotateTween = host::tween::Spin(node, vertical, 360, TURN_DURATION)
                     .Ease(_tweenRotateEase)
                     .Forever(host::Loop::Restart);
  _moveTween = host::tween::Move(node, host::kUp, BOB_DURATION)
                   .Relative()
                   .Ease(_tweenMoveEase)
                   .Forever(host::Loop::Yoyo);
}

void LidOpener::OnEntered(host::Node& other) {
  if (Actors::LumoraMover::IsOn(other)) {
    // The angle is a target and not an amount, so a second entry does not turn the lid further.
    host::tween::LocalRotate(*_lidTransform, host::Euler(90, 0, 0), LID_DURATION);
  }
}

void LidOpener::OnExited(host::Node& other) {
  if (Actors::LumoraMover::IsOn(other)) {
    host::tween::LocalRotate(*_lidTransform, host::kNoRotation, LID_DURATION);
  }
}

}  // namespace Tindermark::LumoraEngine::Interactables
