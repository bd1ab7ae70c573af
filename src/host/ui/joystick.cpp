/*
 * Turns a finger's drag or held keys into one stick value and moves the knob to match. A grip
 * records what holds the stick: a press sets it to the finger, `ReadKeys` to the keys, and
 * `Release` clears it. Both sources go through `Push`, which writes the value that `Axis` reads.
 * Sticks and buttons are listed in `Live` while enabled, and the static queries look them up
 * there.
 */
#include "host/ui/joystick.h"

#include <algorithm>

#include "host/core/text.h"
#include "host/input/input.h"
#include "host/scene/live.h"
#include "host/time/time.h"

namespace host {
namespace {

using input::Key;

float Held(Key letter, Key arrow) {
  return input::KeyHeld(letter) || input::KeyHeld(arrow) ? 1 : 0;
}

}  // namespace

float Joystick::Axis(std::string_view name) {
  const Joystick* live = Live<Joystick>::Last();
  const Vec2 value = live != nullptr ? live->value_ : Vec2(0);
  if (name == "Horizontal") return value.x;
  if (name == "Vertical") return value.y;
  throw Failure(Format("the joystick has no axis \"{}\"", name));
}

// A button that was never pressed holds no frame, so it matches none, not even frame 0.
bool Joystick::ButtonPressed(std::string_view name) {
  return std::ranges::any_of(Live<VirtualButton>::All(), [&](const VirtualButton* button) {
    return button->pressFrame_ == FrameNumber() && button->name_ == name;
  });
}

void Joystick::Describe(Fields& fields) {
  fields("base", base_);
  fields("knob", knob_);
  fields("radius", radius_);
  fields("deadZone", deadZone_);
  fields("onPress", onPress);
}

void Joystick::OnBuilt() {
  // Dragging divides by the radius, so it must not be zero.
  radius_ = std::max(radius_, 1.0F);
  if (base_ && knob_) return;
  SetEnabled(false);
  throw Failure("a joystick needs a base and a knob");
}

void Joystick::OnEnable() { Live<Joystick>::Add(*this); }

void Joystick::OnDisable() {
  Live<Joystick>::Remove(*this);
  Release();
}

Vec2 Joystick::ScreenPointFor(const Vec2& value) const {
  return base_->GetNode().ToWorld(Vec3(value * radius_, 0));
}

// The grip is cleared first, so a second call does nothing. Only a finger moves the base, so only
// then is it put back.
void Joystick::Release() {
  const Grip grip = std::exchange(grip_, Grip::None);
  if (grip == Grip::None) return;
  Push(Vec2(0));
  if (grip == Grip::Finger) base_->SetAnchoredPosition(restPosition_);
}

void Joystick::ReadKeys() {
  if (grip_ == Grip::Finger) return;
  const Vec2 high(Held(Key::D, Key::Right), Held(Key::W, Key::Up));
  const Vec2 low(Held(Key::A, Key::Left), Held(Key::S, Key::Down));
  // The sum, not the difference, tells whether a key is down: A with D gives a value of 0 but
  // keeps the grip.
  if (high + low == Vec2(0)) return Release();

  // Not smoothed: shaking is measured by how much the value changes from one frame to the next.
  Push(high - low);
  if (std::exchange(grip_, Grip::Keys) == Grip::None) onPress.Raise();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  // Letting go first puts a held base back, so that the rest position is not read from under an
  // earlier finger.
  Release();
  restPosition_ = base_->AnchoredPosition();
  base_->GetNode().SetPosition(Vec3(event.position, 0));
  grip_ = Grip::Finger;
  onPress.Raise();
}

void Joystick::OnPointerDrag(const PointerEvent& event) {
  if (IsUnderFinger()) Push(Vec2(base_->GetNode().ToLocal(Vec3(event.position, 0))) / radius_);
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/) {
  if (IsUnderFinger()) Release();
}

// An offset of (3, 4) has length 5 and becomes (0.6, 0.8). The dead zone affects the value alone;
// the knob still shows the small offset.
void Joystick::Push(const Vec2& offset) {
  const Vec2 limited = Length(offset) > 1 ? Normalized(offset) : offset;
  value_ = Length(limited) < deadZone_ ? Vec2(0) : limited;
  knob_->SetAnchoredPosition(limited * radius_);
}

void VirtualButton::OnEnable() { Live<VirtualButton>::Add(*this); }
void VirtualButton::OnDisable() { Live<VirtualButton>::Remove(*this); }
void VirtualButton::OnPointerDown(const PointerEvent& /*event*/) { pressFrame_ = FrameNumber(); }

}  // namespace host
