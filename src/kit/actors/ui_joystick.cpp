/*
 * Turns pointer drags into stick values on an InputChannel. A press centres the stick at the
 * pointer, holding sends the offset from that centre, and the release sends zero. One update can
 * run all three steps, in that order, and they share `_neutralPosition`.
 */
#include "kit/actors/ui_joystick.h"

#include "host/input/input.h"

namespace Tindermark::LumoraEngine::Actors {

void UIJoystick::Describe(host::Fields& fields) {
  fields("_background", _background);
  fields("inputChannel", inputChannel);
  fields("_pressedOpacity", _pressedOpacity);
  fields("_maxRange", _maxRange);
  fields("_horizontalAxisEnabled", _horizontalAxisEnabled);
  fields("_verticalAxisEnabled", _verticalAxisEnabled);
  fields("_isCenterDynamic", _isCenterDynamic);
}

void UIJoystick::OnCreate() {
  _fuse.Run(*this, [this] {
    _knobTransform = _background->GetNode().Child(0);
    _initialOpacity = _background->Opacity();
    inputChannel->SetActiveInput.Add(*this,
                                     [this](bool activeness) { GetNode().SetActive(activeness); });
  });
}

void UIJoystick::OnUpdate() {
  _fuse.Run(*this, [this] {
    if (host::input::PointerPressed()) Press();
    if (host::input::PointerHeld()) Hold();
    if (host::input::PointerReleased()) Release();
  });
}

void UIJoystick::Press() {
  inputChannel->OnPointerDown();
  CentreOn(host::input::PointerPosition());
  _background->SetOpacity(_pressedOpacity);
}

void UIJoystick::Hold() {
  host::Vec2 offset = host::input::PointerPosition() - _neutralPosition;
  // With a range of 50, a drag of (60, 80) is cut to (30, 40) and gives the value (0.6, 0.8).
  if (host::LengthSquared(offset) > _maxRange * _maxRange) {
    offset = host::Normalized(offset) * _maxRange;
  }
  if (!_horizontalAxisEnabled) offset.x = 0;
  if (!_verticalAxisEnabled) offset.y = 0;
  _joystickValue = _maxRange > 0 ? glm::clamp(offset / _maxRange, -1.0F, 1.0F) : host::Vec2(0);

  _newJoystickPosition = host::Vec3(_neutralPosition + offset, 0);
  // The knob is a child of the background, so it is placed after the background has moved.
  if (_isCenterDynamic) CentreOn(host::Vec2(_newJoystickPosition));
  _knobTransform->SetPosition(_newJoystickPosition);

  _touchTime += host::DeltaTime();
  if (_horizontalAxisEnabled || _verticalAxisEnabled) {
    inputChannel->OnJoystickUpdated(_joystickValue);
  }
}

void UIJoystick::Release() {
  inputChannel->OnPointerUp();
  // `_touchTime` grows only in Hold and restarts at zero below, so it covers one press. A tap is
  // reported after its pointer-up.
  if (_touchTime <= TAP_THRESHOLD) inputChannel->OnTap();
  _touchTime = 0;
  _knobTransform->SetPosition(host::Vec3(_neutralPosition, 0));
  _joystickValue = host::Vec2(0);
  // LumoraMover keeps the last value it was sent, so without this zero the player would walk on.
  inputChannel->OnJoystickUpdated(_joystickValue);
  _background->SetOpacity(_initialOpacity);
}

void UIJoystick::CentreOn(const host::Vec2& point) {
  _neutralPosition = point;
  _background->GetNode().SetPosition(host::Vec3(point, 0));
}

}  // namespace Tindermark::LumoraEngine::Actors
