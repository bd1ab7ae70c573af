/*
 * Plays the shipped game with random input and checks, after each step inside a level, where the
 * player stands and that the coins are not negative. The loop picks an action, the monkey acts
 * through the step callback it was given, and that callback also advances the clock that ends the
 * loop.
 */
#include "game/save/save_system.h"
#include "game/world/landing.h"
#include "shipped_game.h"
#include "support/controls.h"
#include "support/mishaps.h"
#include "support/monkey.h"

namespace test {
namespace {

/// `scripts/stress` runs these for longer, and with other seeds.
class RandomPlay : public ShippedGame {
 protected:
  RandomPlay() { environment.seed = seed; }

  ~RandomPlay() override { EXPECT_THAT(TakeWarnings(), testing::Each(HasSubstr("pool is empty"))); }

  /// With the first islands unlocked, so that there is something to run into.
  void BeginIn(const std::string& level, int islands, int coins) {
    Start();
    SaveSystem::SaveData(GameData(coins, std::vector<bool>(islands, true)), level);
    Restart(level);
  }

  void PlayFor(float minutes, bool mayLeave) {
    // The clock is not reset between calls, so a second call plays its full time too. A failed
    // ASSERT only returns from StepAndCheck, so the loop has to look at HasFailure itself to stop.
    for (const double end = played_ + minutes * 60; played_ < end && !HasFailure();) {
      InLevel() && monkey.OneIn(2) ? Roam() : monkey.Fiddle();
      if (!InLevel()) continue;
      if (monkey.OneIn(50)) Pause();
      if (InCloseUp() && monkey.OneIn(6)) FinishCloseUp();
      if (mayLeave && monkey.OneIn(250)) Restart();
      TakeInfos();
    }
  }

  const int seed = SizeOfRun("ORVALLO_SEED", 1);
  const float minutes = static_cast<float>(SizeOfRun("ORVALLO_MINUTES", 4));
  // Must stay below seed, since members are initialised in the order of their declaration.
  Monkey monkey{static_cast<std::uint64_t>(seed), [this](float seconds) { StepAndCheck(seconds); }};

 private:
  void StepAndCheck(float seconds) {
    Step(seconds);
    played_ += seconds;
    if (!InLevel()) return;
    const auto island = World().GetCurrentIsland(Here());
    ASSERT_TRUE(((island && island->IsUnlocked) || OnALanding(Here())) && std::abs(Here().y) < 0.5F)
        << "off the land at " << Here().x << ", " << Here().y << ", " << Here().z;
    ASSERT_GE(World().Coin(), 0);
  }

  /// Out on the deck of a landing that is shown, over the water of the island on offer.
  static bool OnALanding(const Vec3& point) {
    return std::ranges::any_of(host::SceneRoot().FindAllInChildren<Landing>(), [&](const auto& at) {
      const auto& deck = at->GetNode().FindChild("Deck")->template Get<host::BoxCollider>();
      // Measured in the deck's own space, so that a turned landing works too. A deck 4 wide
      // reaches 2 to either side of its center; height is left out.
      const Vec3 off = deck.GetNode().ToLocal(point) - deck.Center();
      return at->IsShown() && std::abs(off.x) <= deck.Size().x / 2 &&
             std::abs(off.z) <= deck.Size().z / 2;
    });
  }

  /// Toward some trigger nearby.
  void Roam() {
    auto triggers = host::SceneRoot().FindAllInChildren<host::Collider>();
    std::erase_if(triggers, [](const auto& collider) {
      return !collider->IsTrigger() || collider->GetNode().template Find<Soil>() ||
             DistanceTo(collider->GetNode().Position()) > 14;
    });
    if (triggers.empty()) return monkey.Fiddle();
    const auto goal = monkey.Pick(triggers);
    monkey.Chase(Player().GetNode(), goal->GetNode().ToWorld(goal->Center()));
  }

  void Pause() {
    runtime->SetPaused(true);
    runtime->SetPaused(false);
  }

  void FinishCloseUp() {
    if (IsShown("Level Panel")) Tap(Widget("Level Panel/Card/Close"));
    RunFrames(kGestureFrames);
    gamer.PlayOutCloseUp();
  }

  double played_ = 0;
};

TEST_F(RandomPlay, BreaksNothing) {
  const int level = seed % 3;
  const int most = std::array{15, 23, 36}[level];
  // Seed 1 gives Level02, 23 - 7 % 19 = 16 islands and 4000 coins. For a seed that is not
  // negative, at least 5 islands are unlocked, as the remainder stays below most - 4.
  BeginIn(host::Format("Level0{}", level + 1), most - seed * 7 % (most - 4), seed % 4 * 4000);
  PlayFor(minutes, /*mayLeave=*/true);
}

TEST_F(RandomPlay, DoesNotMakeMemoryGrow) {
  BeginIn("Level03", 36, 100'000);
  // Without leaving, each repeat goes on in the same level, for 2 minutes by default.
  ExpectNoGrowthOnRepeating([this] { PlayFor(minutes / 2, /*mayLeave=*/false); });
}

}  // namespace
}  // namespace test
