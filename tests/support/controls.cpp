#include "support/controls.h"

#include "host/graphics/camera.h"
#include "host/input/input.h"
#include "host/ui/canvas.h"
#include "host/ui/joystick.h"

namespace test {

using host::Vec2;
using host::Vec3;
namespace input = host::input;

Vec2 ScreenPointOf(host::Node& node) {
  const Vec3 middle = node.ToWorld(Vec3(node.Get<host::Rect>().LocalArea().Centre(), 0));
  const auto* canvas = node.FindInParents<host::Canvas>();
  const bool onScreen = canvas != nullptr && canvas->IsOnScreen();
  return onScreen ? middle : host::MainCamera()->WorldToScreen(middle);
}

void Press(const Vec2& point) { input::PressPointer(point); }
void DragTo(const Vec2& point) { input::MovePointer(point); }
void Release() { input::ReleasePointer(); }

void Tap(const Vec2& point) {
  Release();  // There is only one finger, and it may be on the joystick.
  Press(point);
  Release();
}

void Tap(host::Node& node) {
  const Vec2 point = ScreenPointOf(node);
  if (!node.IsActive() || point != glm::clamp(point, Vec2(0), input::ScreenSize())) {
    throw host::Failure(node.Path() + " is not on the screen");
  }
  Tap(point);
}

void PushJoystick(const Vec2& value) {
  const auto* joystick = host::FindInScene<host::Joystick>();
  if (joystick == nullptr) throw host::Failure("no joystick is shown");
  if (!joystick->IsUnderFinger()) {
    if (input::PointerHeld()) Release();
    Press(joystick->ScreenPointFor(Vec2(0)));
  }
  DragTo(joystick->ScreenPointFor(value));
}

}  // namespace test
