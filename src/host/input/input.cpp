/*
 * Queues what is fed between frames and lets `Step` turn it into the state that the queries read.
 * `Step` clears the changed flags, then applies the queue in order until `Apply` meets a change
 * that must wait; that one and all behind it stay for the next frame. Queue and state live
 * together in one `State` per run, and just the screen size bypasses the queue.
 */
#include "host/input/input.h"

#include <algorithm>
#include <array>
#include <vector>

#include "host/core/names.h"
#include "host/core/per_run.h"

namespace host::input {
namespace {

constexpr std::size_t kKeyCount = kMembers<Key>.size();
constexpr std::size_t kPointer = kKeyCount;  ///< The pointer's button comes after the keys.
// One past the last slot of `buttons`, so it matches no real button.
constexpr std::size_t kNoButton = kPointer + 1;

struct Button {
  bool held = false;
  bool changed = false;  ///< In this frame.
};

struct Change {
  std::size_t button = kNoButton;  ///< None for a move of the pointer.
  bool down = false;
  Vec2 position{0};
};

struct State {
  Vec2 screenSize{1280, 720};
  Vec2 pointer{0};
  std::array<Button, kKeyCount + 1> buttons;
  std::vector<Change> pending;
};

const Button& ButtonAt(std::size_t index) { return PerRun<State>().buttons.at(index); }

/// False when the change must wait for the next frame.
bool Apply(State& state, const Change& change) {
  if (change.button == kNoButton) {
    // A press or a release is seen where it happened.
    if (state.buttons[kPointer].changed) return false;
    state.pointer = change.position;
    return true;
  }
  Button& button = state.buttons.at(change.button);
  // A repeated key-down changes nothing, so it is dropped without counting as a second press.
  if (button.held == change.down) return true;
  // When a tap is fed at once, its release finds `changed` set by the press and waits, so the next
  // frame shows it.
  if (button.changed) return false;
  button = {change.down, true};
  return true;
}

}  // namespace

Vec2 ScreenSize() { return PerRun<State>().screenSize; }
Vec2 PointerPosition() { return PerRun<State>().pointer; }
bool PointerHeld() { return ButtonAt(kPointer).held; }
bool PointerPressed() { return PointerHeld() && ButtonAt(kPointer).changed; }
bool PointerReleased() { return !PointerHeld() && ButtonAt(kPointer).changed; }
bool KeyHeld(Key key) { return ButtonAt(static_cast<std::size_t>(key)).held; }
bool KeyPressed(Key key) { return KeyHeld(key) && ButtonAt(static_cast<std::size_t>(key)).changed; }

void SetScreenSize(int width, int height) {
  // At least 1 by 1, so that dividing by a side stays finite.
  PerRun<State>().screenSize = Vec2(std::max(width, 1), std::max(height, 1));
}

void MovePointer(const Vec2& position) {
  PerRun<State>().pending.push_back({.position = position});
}

void PressPointer(const Vec2& position) {
  // Queued first, so that the press is seen at this position.
  MovePointer(position);
  PerRun<State>().pending.push_back({kPointer, true});
}

void ReleasePointer() { PerRun<State>().pending.push_back({kPointer, false}); }

void SetKey(Key key, bool down) {
  PerRun<State>().pending.push_back({static_cast<std::size_t>(key), down});
}

void Step() {
  auto& state = PerRun<State>();
  for (Button& button : state.buttons) button.changed = false;
  auto next = state.pending.begin();
  while (next != state.pending.end() && Apply(state, *next)) ++next;
  state.pending.erase(state.pending.begin(), next);
}

}  // namespace host::input
