/*
 * Plays the close-up scenes that interrupt ordinary walking: milking, shearing, shaking, reeling,
 * sailing and flights. PlayOutCloseUp reads the prompt on the progress bar each frame and hands
 * over to the matching gesture, which runs frames of its own until the prompt is gone. The
 * interrupted errand and its remaining time are put back afterwards.
 */
#include <cmath>

#include "game/travel/minimap.h"
#include "gamer/gamer.h"
#include "host/input/input.h"
#include "host/scene/scenes.h"
#include "host/ui/joystick.h"
#include "support/controls.h"

namespace test {
namespace {

/// Empty while the bar is hidden.
std::string_view Prompt() {
  Node& bar = Widget("Progress");
  return bar.IsActive() ? TextAt(bar, "Prompt") : std::string_view();
}

float Progress() { return Widget("Progress/Track/Fill").Get<host::Image>().Fill(); }

/// From the middle of the screen, in lengths of its shorter side.
Vec2 OnScreen(float right, float up) {
  // Offsets scale with the shorter side, so gestures keep their shape on any screen. On 800 by
  // 600, (0, 0.3) is the point (400, 480).
  const Vec2 size = host::input::ScreenSize();
  return size / 2.0F + Vec2(right, up) * std::min(size.x, size.y);
}

Node& FarthestBoat() {
  const Vec2 marker = ScreenPointOf(Widget("Map/Content/Player"));
  const auto boats = Widget("Map").FindAllInChildren<DockButton>();
  // Compares distances on the drawn map, measured from the player's marker, not distances in the
  // world.
  const auto distance = [&](const Ref<DockButton>& boat) {
    return host::Length(ScreenPointOf(boat->GetNode()) - marker);
  };
  return std::ranges::max(boats, {}, distance)->GetNode();
}

}  // namespace

void Gamer::PlayOutCloseUp() {
  // Saved before Allow overwrites both, so the time spent in the close-up is not charged to the
  // errand.
  const std::string errand = errand_;
  const float timeLeft = deadline_ - Clock();
  const int level = host::ActiveSceneIndex();
  Allow(90, "finish a close-up");
  playingOut_ = true;
  Release();

  for (const int began = frames_; InCloseUp();) {
    if (Prompt().starts_with("Milk")) Milk();
    if (Prompt().starts_with("Shear")) Shear();
    if (Prompt().starts_with("Shake")) Wiggle();
    if (Prompt().starts_with("Catch")) Reel();
    // Frame counts are compared for equality so that a sight is reported once and not on each
    // following frame.
    if (Player().FishingRod().IsActive() && frames_ == began + 150) See("casting");
    if (sailing_ && frames_ == began + 55) See("dock");
    if (IsShown("Map")) {
      Linger(0.5F);
      // The flag is cleared only when the map offers travel, so a map without the hint is closed
      // and the wish to sail survives for the next one.
      const bool travels = IsShown("Map/Hint") && std::exchange(sailing_, false);
      See(travels ? "sailing" : "map");
      TapOn(travels ? FarthestBoat() : Widget("Map/Close"));
    }
    // A flight ends in another level, so the loop waits for the scene index to change before it
    // goes on.
    if (host::SceneRoot().FindChild("Helicopter") != nullptr && frames_ > began + 330) {
      See("flight");
      Await([&] { return host::ActiveSceneIndex() != level; });
      AwaitLevel();
    }
    Frame();
  }
  playingOut_ = false;
  Allow(timeLeft, errand);
}

void Gamer::Milk() {
  for (int pull = 1; !Prompt().empty(); ++pull) {
    Press(OnScreen(0, 0.3F));
    // Pulls down by 0.02 a frame, about half a second for the whole stroke. The prompt is checked
    // between pulls, so a stroke once begun is finished.
    for (float down = 0; down < 0.6F; down += 0.02F) {
      DragTo(OnScreen(0, 0.3F - down));
      Frame();
    }
    Linger(0.2F);
    if (pull == 4) See("milking");
    Release();
    Linger(0.4F);
  }
}

/// Scrubs to and fro about twice a second, while drifting up and down the fleece.
void Gamer::Shear() {
  Press(OnScreen(0, 0));
  for (bool seen = false; !Prompt().empty(); Frame()) {
    DragTo(OnScreen(0.32F * std::sin(Clock() * 7), 0.24F * std::sin(Clock() * 1.9F)));
    // The exchange runs only past the threshold and returns true from then on, which limits the
    // sight to one.
    if (Progress() > 0.35F && !std::exchange(seen, true)) See("shearing");
  }
  Release();
}

void Gamer::Wiggle() {
  auto& joystick = Widget("Joystick").Get<host::Joystick>();
  Linger(0.8F);
  See("gripping");
  for (bool seen = false; !Prompt().empty(); Frame()) {
    // The sine swings the stick fully left and right almost three times a second, with no push up
    // or down.
    PushJoystick(joystick, {std::sin(Clock() * 18), 0});
    if (Progress() > 0.6F && !std::exchange(seen, true)) See("shaking");
  }
  Release();
}

void Gamer::Reel() {
  for (bool seen = false; !Prompt().empty(); Frame()) {
    const float tension = Widget("Tension/Track/Strain").LocalScale().x;
    const bool held = host::input::PointerHeld();
    // The gap between the limits prevents a switch on each frame: at a tension of 0.7 a held line
    // stays held and a loose one stays loose.
    if (held && tension > 0.85F) Release();
    if (!held && tension < 0.6F) Press(OnScreen(0, 0));
    if (Progress() > 0.6F && !std::exchange(seen, true)) See("reeling");
  }
  Release();
  Linger(2);
  See("catch");
}

}  // namespace test
