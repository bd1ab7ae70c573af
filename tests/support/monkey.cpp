/*
 * Feeds random but seeded input to the controls and runs frames of uneven length through `step_`.
 * `Frame` is where time passes: it adds to `clock_`, which `Linger` and `Chase` reset to time
 * themselves.
 */
#include "support/monkey.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <iostream>

#include "host/input/input.h"
#include "host/time/time.h"
#include "host/ui/button.h"
#include "support/controls.h"

namespace test {

using host::Vec2;
using host::Vec3;
namespace input = host::input;

void Monkey::Frame() {
  // Starts a new spell of fast or slow frames, about every 200 frames; zero marks the very first.
  if (longestFrame_ == 0 || OneIn(200)) {
    longestFrame_ = Pick<float>({0.008F, 0.02F, 0.02F, 0.04F, 0.1F, host::kLongestFrame});
  }
  const float seconds =
      OneIn(100) ? host::kLongestFrame : longestFrame_ * random_.Range(0.3F, 1.0F);
  clock_ += seconds;
  step_(seconds);
}

void Monkey::Linger(float longestSeconds) {
  clock_ = 0;
  // The end is drawn once, and `<=` gives at least one frame even if it is 0.
  for (const float end = random_.Range(0.0F, longestSeconds); clock_ <= end;) Frame();
}

Vec2 Monkey::Anywhere() {
  // Drawn in a statement of its own because C++ leaves the order of arguments open, and a seed
  // should give the same point everywhere.
  const float x = random_.Value();
  return input::ScreenSize() * Vec2(x, random_.Value());
}

void Monkey::TapSomeButton() {
  const auto buttons = host::SceneRoot().FindAllInChildren<host::Button>();
  if (!buttons.empty()) Tap(ScreenPointOf(Pick(buttons)->GetNode()));
}

void Monkey::Fiddle() {
  const auto key = static_cast<input::Key>(random_.Range(0, 9));
  switch (random_.Range(0, 8)) {
    case 0: Tap(Anywhere()); break;
    case 1:
    case 2: TapSomeButton(); return Linger(0.5F);
    case 3: input::SetKey(key, true); break;
    case 4: Release(); break;
    default:
      // An earlier drag may have left the pointer down, in which case this one carries on from
      // there.
      if (!input::PointerHeld()) Press(Anywhere());
      Frame();
      DragTo(Anywhere());
  }
  Linger(2);
  input::SetKey(key, false);
}

void Monkey::Chase(host::Ref<host::Node> walker, const Vec3& goal) {
  const Vec2 grip = input::ScreenSize() * Vec2(0.3F, 0.3F);
  Release();
  Press(grip);
  Frame();
  for (clock_ = 0; clock_ < 4 && walker; Frame()) {
    const Vec3 way = goal - walker->Position();
    // Height is ignored. Stopping here also keeps a zero vector from being normalized.
    if (host::Length(Vec2(way.x, way.z)) < 0.5F) break;
    DragTo(grip + host::Normalized(Vec2(way.x, way.z)) * 150.0F);
  }
  Release();
  Linger(1);
}

void ExpectNoGrowthOnRepeating(const std::function<void()>& work) {
  const auto megabytes = [] { return static_cast<double>(mallinfo2().uordblks) / 1e6; };
  // The first run lets caches and pools fill, so that only growth from the second is measured.
  work();
  const double before = megabytes();
  work();
  std::cout << "heap: " << before << " MB, then " << megabytes() << " MB\n";
  EXPECT_LT(megabytes(), before + 1);
}

}  // namespace test
