#pragma once

#include <cstdint>

#include "host/math/math.h"

/// The pointer, the keys and the screen. A window or a test feeds them alike, between frames; the
/// logic reads a state that holds still for a whole frame.
///
/// Screen points are pixels from the bottom left. The pointer is the first finger, or the mouse
/// with its left button.
namespace host::input {

enum class Key : std::uint8_t { Space, Left, Right, Up, Down, W, A, S, D };

Vec2 ScreenSize();
Vec2 PointerPosition();

/// True from the frame of the press up to, not including, the frame of the release.
bool PointerHeld();

// Each of these is true for one frame.
bool PointerPressed();
bool PointerReleased();
bool KeyPressed(Key key);

bool KeyHeld(Key key);

// Feeding. A press and a release fed between the same two frames are shown in separate frames, so
// that no tap is lost however slow the frames are.

/// Takes effect at once.
void SetScreenSize(int width, int height);
void MovePointer(const Vec2& position);
void PressPointer(const Vec2& position);
void ReleasePointer();
void SetKey(Key key, bool down);

/// For the runtime, at the start of a frame.
void Step();

}  // namespace host::input
