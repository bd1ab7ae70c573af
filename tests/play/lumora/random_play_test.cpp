/*
 * Plays the shipped sample at random from a seed and checks its rules after each step that the
 * monkey takes. The monkey moves time through StepAndCheck, which also adds up the time played;
 * steps taken by the inherited errands are neither checked there nor counted. One test mixes in
 * restarts, the other repeats play within a single run and watches memory.
 */
#include "host/physics/colliders.h"
#include "kit/data/variables.h"
#include "kit/gathering/gatherable_source.h"
#include "shipped_sample.h"
#include "support/mishaps.h"
#include "support/monkey.h"

namespace test {
namespace {

Data::Variables::IntVariable& Variable(const std::string& name) {
  return host::LoadAsset<Data::Variables::IntVariable>("variables/" + name);
}

/// `scripts/stress` runs these for longer, and with other seeds.
class RandomPlay : public ShippedSample {
 protected:
  RandomPlay() { environment.seed = seed; }

  void BeginWith(int coins) {
    Start();
    AwaitTown();
    Variable("Money").SetRuntimeValue(coins);
  }

  void BuildBridge() {
    PayPlanks();
    PayStones();
  }

  void PlayFor(float minutes, bool mayLeave) {
    // The end is relative to the time already played, so this can be called repeatedly. A failed
    // ASSERT leaves only StepAndCheck, hence the test for failure here.
    for (const double end = played_ + minutes * 60; played_ < end && !HasFailure();) {
      monkey.OneIn(3) ? monkey.Fiddle() : Roam();
      if (monkey.OneIn(15)) Explore();
      if (monkey.OneIn(50)) Pause();
      if (mayLeave && monkey.OneIn(100)) ComeBack();
    }
  }

  const int seed = SizeOfRun("ORVALLO_SEED", 1);
  const float minutes = static_cast<float>(SizeOfRun("ORVALLO_MINUTES", 10));
  // Has to be declared after the seed, which its initializer reads.
  Monkey monkey{static_cast<std::uint64_t>(seed), [this](float seconds) { StepAndCheck(seconds); }};

 private:
  void StepAndCheck(float seconds) {
    Step(seconds);
    played_ += seconds;
    // Past a wall the player would fall; past the gate, walk where no bridge is built.
    const bool mayCross = NodeAt("Bridgehead/BridgeWorks/Bridge/Deck").IsActive();
    ASSERT_TRUE(std::abs(Here().y) < 0.3F && (Here().z < 12 || mayCross))
        << "off the land at " << Here().x << ", " << Here().y << ", " << Here().z;
    ASSERT_GE(Money(), 0);
    // Items are named in the singular and their variables in the plural: "Plank" is checked
    // against "Planks".
    for (const std::string kind : {"Plank", "Stone", "Gem"}) {
      ASSERT_EQ(Variable(kind + "s").RuntimeValue(), Carried(kind)) << kind;
    }
  }

  /// Toward some trigger or source nearby.
  void Roam() {
    auto goals = host::SceneRoot().FindAllInChildren<host::Collider>();
    // Drops whatever is neither a trigger nor a source, or lies more than 14 away.
    std::erase_if(goals, [](const Ref<host::Collider>& collider) {
      const Node& node = collider->GetNode();
      return !(collider->IsTrigger() || node.Find<Gathering::GatherableSource>()) ||
             host::Length(node.Position() - Here()) > 14;
    });
    monkey.Chase(NodeAt("Player"), monkey.Pick(goals)->GetNode().Position());
  }

  /// Up the main road, which chance alone would seldom follow far.
  void Explore() {
    // Gets onto the road first, so that the way north runs along x = 0. It then goes 20 further at
    // least once, with a chance of stopping after each stretch.
    monkey.Chase(NodeAt("Player"), {0, 0, Here().z});
    do {
      monkey.Chase(NodeAt("Player"), {0, 0, Here().z + 20});
    } while (!monkey.OneIn(3));
  }

  void Pause() {
    runtime->SetPaused(true);
    runtime->SetPaused(false);
  }

  void ComeBack() {
    const int coins = Money();
    Restart();
    AwaitTown();
    // The money has to survive the restart exactly.
    EXPECT_EQ(Money(), coins);
    if (!monkey.OneIn(3)) BuildBridge();
  }

  double played_ = 0;
};

TEST_F(RandomPlay, BreaksNothingInTheSample) {
  // The seed also varies the start: 1 begins with 50 coins and the bridge, 3 with 150 and no
  // bridge, 4 with none and the bridge.
  BeginWith(seed % 4 * 50);
  if (seed % 3 != 0) BuildBridge();
  PlayFor(minutes, /*mayLeave=*/true);
}

TEST_F(RandomPlay, DoesNotMakeTheSamplesMemoryGrow) {
  BeginWith(200);
  HireWorker();
  BuildBridge();
  // Without restarts, so each repetition goes on in the same running game.
  ExpectNoGrowthOnRepeating([this] { PlayFor(minutes / 2, /*mayLeave=*/false); });
}

}  // namespace
}  // namespace test
