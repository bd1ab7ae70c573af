/*
 * Steers the player with the joystick and lets the game run, one frame at a time. The waiting and
 * walking loops all go through Frame, which also enforces the deadline and plays out close-ups.
 * Allow sets that deadline, and there is only one: Wait and WalkTo replace it, while Await,
 * Linger, Follow and Approach run on whatever their caller has set.
 */
#include "game/travel/dock.h"
#include "game/travel/minimap.h"
#include "gamer/gamer.h"
#include "host/navigation/nav_surface.h"
#include "host/scene/scenes.h"
#include "support/controls.h"

namespace test {

void Gamer::Allow(float seconds, std::string_view errand) {
  errand_ = errand;
  deadline_ = Clock() + seconds;
}

void Gamer::Frame() {
  runFrame_();
  ++frames_;
  if (Clock() > deadline_) {
    // Outside a level there is no player to ask for a place.
    const Vec3 place = InLevel() ? Here() : host::kZero;
    throw host::Failure(host::Format("stuck in {} at ({}, {}), trying to {}",
                                     host::ActiveSceneName(), place.x, place.z, errand_));
  }
  // InLevel is tested before InCloseUp, which needs the player and the HUD. While playingOut_ is
  // set, no further close-up is started from here.
  if (playingOut_ || !InLevel() || !InCloseUp()) return;

  const int level = host::ActiveSceneIndex();
  PlayOutCloseUp();
  // Unwinds the errand under way, whose goal belongs to the level just left.
  if (host::ActiveSceneIndex() != level) throw FlownOn();
}

void Gamer::Await(const std::function<bool()>& condition) {
  while (!condition()) Frame();
}

void Gamer::Wait(float seconds) {
  // The extra second keeps the deadline behind the end of the wait: Wait(5) may take 6.
  Allow(seconds + 1, "wait");
  Linger(seconds);
}

void Gamer::Linger(float seconds) {
  const float end = Clock() + seconds;
  Await([&] { return Clock() >= end; });
}

void Gamer::See(const std::string& sight) {
  ++seen_[sight];
  if (onSight) onSight(sight);
}

void Gamer::TapOn(Node& node) {
  Tap(node);
  for (int frame = 0; frame < kGestureFrames; ++frame) Frame();
}

void Gamer::AwaitLevel() {
  Await([] { return InLevel() && !IsShown("Fader"); });
  Linger(0.5F);
}

void Gamer::PressStart() {
  Allow(15, "start");
  Node& button = Below(host::SceneRoot(), "Menu/Start");
  Await([&] { return button.IsActive(); });
  Linger(1);
  See("title");
  TapOn(button);
  AwaitLevel();
  See("arrival");
}

void Gamer::ChooseLevel(int level) {
  Allow(15, "choose a level");
  TapOn(Widget("Controls/Levels Button"));
  See("levels");
  // Levels count from 1 and children from 0, so level 3 is Child(2).
  TapOn(Widget("Level Panel/Card/Buttons").Child(level - 1));
  // The level being left would itself satisfy AwaitLevel, so the scene has to change first.
  Await([&] { return host::ActiveSceneIndex() == level; });
  AwaitLevel();
}

void Gamer::LookAtMap() {
  Allow(10, "look at the map");
  TapOn(Widget("Controls/Map Button"));
}

void Gamer::Sail() {
  Allow(90, "sail");
  const Vec3 gangway = DoorOf(*Nearest<Dock>());
  // Set before walking, or Approach would find its condition met at once.
  sailing_ = true;
  Approach([&] { return gangway; }, [&] { return !sailing_; });
}

void Gamer::Head(const Vec3& point) {
  const Vec3 way = point - Here();
  // Height is dropped before normalizing, so a slope does not weaken the push: a way of (3, 2, 4)
  // gives (0.6, 0.8).
  const Vec3 push = host::Normalized(Vec3(way.x, 0, way.z));
  PushJoystick(Widget("Joystick").Get<host::Joystick>(), {push.x, push.z});
}

void Gamer::Halt() { Release(); }

/// True when `done` was what ended it.
bool Gamer::Follow(const std::function<Vec3()>& goal, float tolerance,
                   const std::function<bool()>& done) {
  constexpr int kFramesPerPlan = 15;
  for (int frame = 0; !done() && DistanceTo(goal()) > tolerance; ++frame) {
    if (frame % kFramesPerPlan == 0) {
      // Planned anew every 15 frames, as the goal may move. The next waypoint is at the back of
      // the route; with none left, the player heads straight for the goal.
      host::FindNavPath(Here(), goal(), route_);
    }
    while (!route_.empty() && DistanceTo(route_.back()) < 0.2F) route_.pop_back();
    Head(route_.empty() ? goal() : route_.back());
    Frame();
  }
  Halt();
  return done();
}

void Gamer::WalkTo(const Vec3& point, float tolerance) {
  Allow(90, "walk");
  Follow([&] { return point; }, tolerance, [] { return false; });
}

void Gamer::WalkOutOn(const Landing& landing, float tolerance) {
  // The navigation mesh ends at the mouth, to keep the animals off: straight on from there.
  WalkTo(MouthOf(landing));
  // WalkTo has put its own deadline in place, so this leg needs a new one.
  Allow(20, "walk out on a landing");
  const Vec3 spot = BuyingSpotOf(landing);
  while (DistanceTo(spot) > tolerance) {
    Head(spot);
    Frame();
  }
  Halt();
}

void Gamer::Approach(const std::function<Vec3()>& goal, const std::function<bool()>& done) {
  // Arriving without the hoped-for result means walking off and coming back, so that the place is
  // entered afresh. Only the caller's deadline limits the tries.
  while (!Follow(goal, 0.3F, done)) {
    Linger(0.1F);
    if (!done()) StepAway();
  }
}

void Gamer::StepAway() {
  const auto here = World().GetCurrentIsland(Here());
  const auto away = [&](const Ref<Island>& island) {
    // The present island is put out of the running by a huge distance. If it is the only one
    // unlocked, it is chosen all the same.
    return island == here ? 1e9F : DistanceTo(island->GetNode().Position());
  };
  const Vec3 next = std::ranges::min(World().UnlockedIslands(), {}, away)->GetNode().Position();
  Follow([&] { return next; }, 2.5F, [] { return false; });
}

}  // namespace test
