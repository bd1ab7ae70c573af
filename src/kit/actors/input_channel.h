#pragma once

#include "host/host.h"

namespace Tindermark::LumoraEngine::Actors {

/// Links the joystick with its listeners, so that neither needs to know the other.
class InputChannel final : public host::Asset {
 public:
  void OnJoystickUpdated(host::Vec2 value) { JoystickUpdate.Raise(value); }
  void OnPointerDown() { PointerDown.Raise(); }
  void OnPointerUp() { PointerUp.Raise(); }
  void OnTap() { Tap.Raise(); }
  void OnSetActiveInput(bool activeness) { SetActiveInput.Raise(activeness); }

  void Describe(host::Fields& fields) override {
    fields.Method("OnJoystickUpdated", &InputChannel::OnJoystickUpdated);
    fields.Method("OnPointerDown", &InputChannel::OnPointerDown);
    fields.Method("OnPointerUp", &InputChannel::OnPointerUp);
    fields.Method("OnTap", &InputChannel::OnTap);
    fields.Method("OnSetActiveInput", &InputChannel::OnSetActiveInput);
  }

  host::Event<host::Vec2> JoystickUpdate;  ///< Each axis in [-1, 1].
  host::Event<> PointerDown;
  host::Event<> PointerUp;
  host::Event<> Tap;
  host::Event<bool> SetActiveInput;  ///< Shows or hides the joystick.
};

}  // namespace Tindermark::LumoraEngine::Actors
