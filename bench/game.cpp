// The largest level, at its busiest.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "desktop/window.h"
#include "game/player/player_controller.h"
#include "game/save/save_system.h"
#include "game/types.h"
#include "game/workers/silo.h"
#include "game/world/island_manager.h"
#include "game/world/landing.h"
#include "host/graphics/camera.h"
#include "host/input/input.h"
#include "host/runtime.h"
#include "host/scene/scenes.h"
#include "report.h"

namespace bench {
namespace {

using namespace Halvenmoor::Orvallo;
using host::input::Key;

constexpr auto kLevel = "Level03";

// Steps whole frames with no wait between them, so game time passes as fast as the machine can
// compute it. Rounding keeps the float quotient from dropping a frame: 0.6 seconds give 36 steps.
void RunFor(host::Runtime& runtime, float seconds) {
  for (int frame = host::RoundToInt(seconds / kFrame); frame > 0; --frame) runtime.Step(kFrame);
}

/// With every farmer hired, silos too large to fill, and all but the last islands unlocked.
void OpenBuiltUp(host::Runtime& runtime, std::size_t lockedIslands) {
  // Opened a first time just to count the world's children and find its silos, since the save
  // needs a flag for each child and an id for each silo.
  runtime.Open(kLevel);
  host::Node& world = IslandManager::Instance()->GetNode();
  GameData data(1'000'000, std::vector<bool>(world.ChildCount(), true));
  // Reverse iterators clear flags from the back: 1 locks the last island and 0 leaves all
  // unlocked. The count must not exceed the world's children.
  std::fill_n(data.UnlockedIslands.rbegin(), lockedIslands, false);
  for (const auto& silo : world.FindAllInChildren<Silo>()) {
    data.SiloDatabase.push_back(
        std::make_shared<SiloData>(SaveIdOf(silo->GetNode()), 20, std::vector{1, 1}));
  }
  // The save is written while another scene is open, and the level is then opened afresh so that
  // it starts from it.
  runtime.Open("Title");
  SaveSystem::SaveData(data, kLevel);
  runtime.Open(kLevel);
}

/// The arrow key that walks the player most nearly along `direction`: they go east, west, north
/// and south.
Key ArrowAlong(const host::Vec3& direction) {
  // The larger of the two parts decides, and a tie goes to north or south: (0.9, 0, -0.1) gives
  // Right, (0.2, 0, -0.9) gives Down.
  if (std::abs(direction.x) > std::abs(direction.z)) {
    return direction.x > 0 ? Key::Right : Key::Left;
  }
  return direction.z > 0 ? Key::Up : Key::Down;
}

/// A landing that is out toward the island on offer at `offer`.
const Landing& LandingToward(const host::Vec3& offer) {
  for (const auto& landing : host::SceneRoot().FindAllInChildren<Landing>()) {
    const auto toward = landing->Toward();
    if (landing->IsShown() && toward && host::Distance(*toward, offer) < 1) return *landing;
  }
  throw host::Failure("no landing is out toward the last island");
}

/// The longest frame from the end of the opening fade until the last island is bought and built.
/// The player buys it by walking from the middle of an island beside it out along the landing.
double WorstFrame(bool brief) {
  host::Runtime runtime(GameEnvironment(), GameTypes());
  OpenBuiltUp(runtime, 1);
  RunFor(runtime, 2);
  double worst = 0;
  const auto step = [&] { worst = std::max(worst, SecondsOf([&] { runtime.Step(kFrame); })); };
  for (int frame = (brief ? 5 : 50) * 60; frame > 0; --frame) step();

  // Kept as a reference, because the loop below waits for this list to become empty once the
  // island is bought.
  const auto& offers = IslandManager::Instance()->Purchasers();
  const host::Node& landing = LandingToward(host::Vec3(offers.at(0)->Position())).GetNode();
  const host::Vec3 out = host::Normalized(landing.ToWorld(host::kForward) - landing.Position());
  host::FindInScene<PlayerController>()->Teleport(
      landing.FindInParents<Island>()->GetNode().Position());
  const Key key = ArrowAlong(out);
  host::input::SetKey(key, true);
  // One allowance of 1800 frames serves both loops. If the purchase comes after 400, the other
  // 1400 are still timed, which takes in the building; if it does not come, the allowance runs out
  // and the check below throws.
  int frame = 30 * 60;
  for (; frame > 0 && !offers.empty(); --frame) step();
  host::input::SetKey(key, false);
  if (!offers.empty()) throw host::Failure("the last island was not bought from its landing");
  for (; frame > 0; --frame) step();
  return worst;
}

/// Up and down the first island, in a new game.
std::size_t AllocationsWhileWalking() {
  host::Runtime runtime(GameEnvironment(), GameTypes());
  runtime.Open(kLevel);
  RunFor(runtime, 4);
  // Holds each key for 36 frames, in opposite pairs that bring the player back toward the start.
  // The counter is per thread, so it sees what this thread allocates.
  const auto stroll = [&] {
    const std::size_t before = Allocations();
    for (const Key key : {Key::Right, Key::Left, Key::Down, Key::Up}) {
      host::input::SetKey(key, true);
      RunFor(runtime, 0.6F);
      host::input::SetKey(key, false);
    }
    return Allocations() - before;
  };
  // The first round's count is dropped, so that memory set up once on the first walk is not held
  // against the second.
  stroll();
  return stroll();
}

struct Cost {
  double seconds;
  double megabytes;
};

Cost RunProgram(std::vector<std::string> words) {
  words.insert(words.begin(), {BUILD_FOLDER "/orvallo", "--data-dir", Scratch()});
  // The pointers go into the strings of `words`, which must stay unchanged until the child is
  // spawned. The closing null marks the end of the list.
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Starts as a failure, so a child that could not be spawned is reported below like one that
  // exits with an error or dies of a signal.
  int status = -1;
  rusage usage{};
  const double seconds = SecondsOf([&] {
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return;
    // Gives the usage of this child alone, so an earlier, larger child cannot raise the peak.
    wait4(child, &status, 0, &usage);
  });
  if (status != 0) throw host::Failure(words[0] + " failed");
  // Linux counts ru_maxrss in kibibytes: 153600 becomes 150.
  return {seconds, static_cast<double>(usage.ru_maxrss) / 1024};
}

}  // namespace

void MeasureLevel(Report& report, bool brief) {
  {
    const float seconds = brief ? 10 : 300;
    host::Runtime runtime(GameEnvironment(), GameTypes());
    OpenBuiltUp(runtime, 0);
    RunFor(runtime, brief ? 2 : 20);
    const double taken = SecondsOf([&] { RunFor(runtime, seconds); });
    report.Add(
        {.name = "level03_speed", .value = seconds / taken, .unit = "x real time", .atLeast = 100});
  }
  // A disturbance from outside is unlikely to hit both runs, so the smaller maximum is nearer the
  // game's own.
  const double worst = brief ? WorstFrame(true) : std::min(WorstFrame(false), WorstFrame(false));
  report.Add({"level03_worst_frame", worst * 1e3, "ms", 10});
  report.Add({"walking_allocations", static_cast<double>(AllocationsWhileWalking()), "", 0});
}

void MeasureDrawing(Report& report, bool brief) {
  desktop::Window window({.title = "Benchmark", .hidden = true});
  host::Runtime runtime(GameEnvironment(), GameTypes());
  window.ReportSize();
  OpenBuiltUp(runtime, 0);
  RunFor(runtime, 20);

  desktop::DrawCounts most;
  double slowest = 0;
  for (const auto& island : IslandManager::Instance()->UnlockedIslands()) {
    host::LiveCamera()->follow = island->GetNode();
    RunFor(runtime, 2);
    double best = 1;
    for (int round = brief ? 2 : 8; round > 0; --round) {
      desktop::DrawCounts counts;
      const double seconds = SecondsOf([&] {
        runtime.Step(kFrame, [&] { counts = window.Draw(); });
        window.Present();
      });
      best = std::min(best, seconds);
      most = {std::max(most.calls, counts.calls), std::max(most.triangles, counts.triangles)};
    }
    // Best round per view, then worst view: 12 and 9 ms in one, 11 and 14 in another, give 11.
    slowest = std::max(slowest, best);
  }
  report.Add({"busiest_view_calls", static_cast<double>(most.calls), "draw calls", 150});
  report.Add({"busiest_view_triangles", static_cast<double>(most.triangles), "triangles", 150'000});
  report.Add({"busiest_view_frame", slowest * 1e3, "ms", 17});
}

void MeasureStartUp(Report& report, bool brief) {
  double best = 1e9;
  for (int round = brief ? 1 : 3; round > 0; --round) {
    best = std::min(best, RunProgram({"--frames", "1"}).seconds);
  }
  report.Add({"start_to_first_frame", best, "s", 0.5});
  report.Add(
      {"peak_memory", RunProgram({"--scene", kLevel, "--frames", "150"}).megabytes, "MB", 200});
}

}  // namespace bench
