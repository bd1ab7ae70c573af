/*
 * Turns nodes and joystick values into screen points and feeds them to the one pointer of
 * `host::input`. Both forms of `Tap` and `PushJoystick` end in `Press`, `DragTo` and `Release`, so
 * they share that pointer and one gesture can end another.
 */
#include "support/controls.h"

#include "host/core/text.h"
#include "host/graphics/camera.h"
#include "host/input/input.h"
#include "host/ui/canvas.h"

namespace test {

using host::Vec2;
using host::Vec3;
namespace input = host::input;

host::Node& Below(host::Node& node, std::string_view path) {
  // Takes one name per call: "a/b/c" looks up "a", then goes on with "b/c" below it. Without a
  // slash, `substr` takes the whole path.
  const std::size_t slash = path.find('/');
  host::Node* child = node.FindChild(path.substr(0, slash));
  if (child == nullptr) throw host::Failure(host::Format("no node {} in /{}", path, node.Path()));
  return slash == std::string_view::npos ? *child : Below(*child, path.substr(slash + 1));
}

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
  // Clamping leaves a point unchanged only if it is on the screen, edges included.
  if (!node.IsActive() || point != glm::clamp(point, Vec2(0), input::ScreenSize())) {
    throw host::Failure(node.Path() + " is not on the screen");
  }
  Tap(point);
}

void PushJoystick(const Vec2& value) {
  const auto* joystick = host::FindInScene<host::Joystick>();
  if (joystick == nullptr) throw host::Failure("no joystick is shown");
  PushJoystick(*joystick, value);
}

void PushJoystick(const host::Joystick& joystick, const Vec2& value) {
  if (!joystick.IsUnderFinger()) {
    // A pointer held elsewhere must be lifted first, or there would be no new press on the stick.
    if (input::PointerHeld()) Release();
    Press(joystick.ScreenPointFor(Vec2(0)));
  }
  DragTo(joystick.ScreenPointFor(value));
}

}  // namespace test
