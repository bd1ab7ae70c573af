#pragma once

#include <string_view>

#include "host/scene/node.h"
#include "host/ui/joystick.h"

/// The player's finger. These only feed `host::input`, so a press lands on whatever lies on top,
/// and nothing happens until frames run: one for a press, a drag or a release.
namespace test {

/// Frames after which a tap, or a push of the joystick, has surely taken effect.
inline constexpr int kGestureFrames = 3;

/// The node at a path of names below another. Throws when there is none.
host::Node& Below(host::Node& node, std::string_view path);

/// Where the middle of a UI node is seen, on a screen canvas or through the main camera.
host::Vec2 ScreenPointOf(host::Node& node);

void Press(const host::Vec2& point);
void DragTo(const host::Vec2& point);
void Release();

void Tap(const host::Vec2& point);

/// Throws when the node is inactive or off the screen.
void Tap(host::Node& node);

/// Holds the scene's joystick at that value, pressing it first if need be; `Release` lets go. It
/// may be called every frame, to steer. Throws when no joystick is shown.
void PushJoystick(const host::Vec2& value);
void PushJoystick(const host::Joystick& joystick, const host::Vec2& value);

}  // namespace test
