/*
 * Plays rounds of fishing from the cast to the catch or the escape, and checks the swimming of the
 * fish between rounds. The constructor writes the assets, and PlayWithSpot starts a level whose
 * spot can have single fields replaced. Hook builds on Cast and returns once the line tension
 * shows, which is where reeling begins. From there a test either reels with care or lets the fish
 * go, and ExpectRoundToEnd checks that the player, the HUD, the camera and the remaining fish are
 * back to normal.
 */
#include <algorithm>

#include "game/fishing/fishing_spot.h"
#include "game_test.h"
#include "host/input/input.h"

namespace test {
namespace {

using host::Animator;

class FishingTest : public GameTest {
 protected:
  FishingTest() {
    for (const std::string sound : {"Cast", "Bite", "Escape", "ReelIn", "ReelOut", "Caught"}) {
      WriteSound(sound + ".wav");
    }
    WriteAsset("FishGraph", R"({"type": "AnimationGraph", "parameters": {"IsCaught": "Bool"},
                                "layers": [{"states": {"Swim": {"length": 1}}}]})");
    for (const std::string kind : {"Goldfish", "Sunfish"}) {
      WriteAsset(kind, host::Format(R"({"components": {"Animator": {"graph": "FishGraph"},
                                        "FishController": {"fishItem": "Items/{}"}}})",
                                    kind));
    }
    WriteAsset("Bobber", "{}");
    // The trigger lies on the shore, away from the water: its centre [-5, 2, 0] added to the
    // spot's [8, -1, 0] gives [3, 1, 0]. With size 2 it spans x from 2 to 4, so a player at x = 3
    // is inside and one at the origin is not.
    WriteAsset("Spot", R"({"position": [8, -1, 0],
      "components": {
        "AudioSource": {}, "BoxCollider": {"isTrigger": true, "size": 2, "center": [-5, 2, 0]},
        "FishingSpot": {
          "virtualCamera": "View", "bobberPrefab": "Bobber", "fishPrefabs": ["Goldfish", "Sunfish"],
          "fishingRodSound": "Cast.wav", "fishHookedSound": "Bite.wav",
          "fishEscapedSound": "Escape.wav", "fishCaughtSound": "Caught.wav",
          "reelingInSound": "ReelIn.wav", "reelingOutSound": "ReelOut.wav"}},
      "children": [{"name": "View", "active": false, "components": {"VirtualCamera": {}}}]})");
  }

  void PlayWithSpot(const std::string& fields = {}) {
    const auto spot =
        host::Format(R"({"template": "Spot", "components": {"FishingSpot": { {} }}})", fields);
    Play({.islands = {{.name = "Home", .props = spot}}});
    AwaitFade();
  }

  static Node& Spot() { return NodeAt("World/Home/Spot"); }
  static auto School() { return Spot().FindAllInChildren<FishController>(); }
  static bool IsReeling() { return Widget("LineTension").IsActive(); }
  static float Tension() { return Widget("LineTension/Icon").LocalScale().x; }
  static int FishingIndex() { return At<Animator>("Player").GetInt("FishingIndex"); }

  static std::vector<float> Depths() {
    std::vector<float> depths;
    for (const auto& fish : School()) depths.push_back(fish->SwimDepth);
    // Sorting makes the result independent of which fish took the bait.
    std::ranges::sort(depths);
    return depths;
  }

  void Cast() {
    // Stepping out first means that the trigger is entered anew, even if the player already stood
    // at the spot.
    PutPlayerAt(host::kZero);
    PutPlayerAt({3, 0, 0});
    Click("Activity");
  }

  void Hook() {
    Cast();
    ASSERT_TRUE(RunUntil(IsReeling, 8));
  }

  void ReelWithCare() {
    ASSERT_TRUE(RunUntil([] {
      // Two thresholds keep the tension between slack and taut: the pointer is pressed below 0.6
      // and let go above 0.8. In between it stays as it is, so the line is not toggled each frame.
      const bool held = host::input::PointerHeld();
      if (held && Tension() > 0.8F) Release();
      if (!held && Tension() < 0.6F) Press({100, 100});
      return !IsReeling();
    }));
    // The round can end while the pointer is held, and a held pointer would carry over into the
    // steps that follow.
    Release();
  }

  void ExpectRoundToEnd() {
    ASSERT_TRUE(RunUntil([] { return Player().IsControllable; }, 6));
    EXPECT_TRUE(Widget("Joystick").IsActive() && Widget("Coins").IsActive());
    for (const char* name : {"Activity", "ProgressBar", "LineTension"}) {
      EXPECT_FALSE(Widget(name).IsActive()) << name;
    }
    EXPECT_FALSE(host::LiveCamera());
    EXPECT_FALSE(Player().FishingRod().IsActive());
    EXPECT_FALSE(Spot().Get<host::AudioSource>().IsPlaying());
    EXPECT_EQ(FishingIndex(), 3);
    // The bite changes the depth of the whole school, so each fish left has to be back at -1, not
    // just the one that was hooked.
    for (const auto& fish : School()) EXPECT_TRUE(fish->SwimDepth == -1 && !fish->IsPanic);
  }
};

TEST_F(FishingTest, TheCastLocksThePlayerUntilABiteScattersTheSchool) {
  environment.platform = host::Platform::Android;
  PlayWithSpot();
  Cast();
  RunFor(2.5F);
  EXPECT_TRUE(host::LiveCamera() && Player().FishingRod().IsActive());
  EXPECT_FALSE(Player().IsControllable || Widget("Joystick").IsActive() ||
               Widget("Coins").IsActive() || Widget("Activity").IsActive());
  EXPECT_TRUE(Near(Player().GetNode().Forward(), host::kRight));
  EXPECT_EQ(FishingIndex(), 1);
  // The Ref turns false once the node is destroyed, so it can be tested after the bite, when a
  // lookup by name would find nothing.
  const Ref<Node> bobber = NodeAt("Bobber");
  EXPECT_TRUE(Near(bobber->Position(), {8, -0.91F, 0}, 0.02F));

  ASSERT_TRUE(RunUntil(IsReeling, 5.5F));
  EXPECT_FALSE(bobber);
  EXPECT_EQ(FishingIndex(), 2);
  // From the usual -1 the hooked fish goes down to -2 and the other one to -4.
  EXPECT_THAT(Depths(), ElementsAre(-4, -2));
  EXPECT_THAT(TextsOf(Widget("ProgressBar")), ElementsAre("Catch the fish!"));
  EXPECT_THAT(Sounding(), testing::IsSupersetOf({"Bite", "ReelOut"}));
  EXPECT_THAT(phone->vibrations, ElementsAre(200));
}

TEST_F(FishingTest, CarefulReelingLandsAFishWhoseKindComesBack) {
  PlayWithSpot();
  Hook();
  const auto school = School();
  // After the bite the hooked fish has the greater SwimDepth, -2 against -4. Its kind is read here
  // because the fish itself is gone by the time the kind is compared.
  const auto hooked = *std::ranges::max_element(school, {}, [](auto f) { return f->SwimDepth; });
  const std::string kind = hooked->FishItem().ItemId();
  ReelWithCare();
  RunFor(3.9F);
  EXPECT_TRUE(hooked->GetNode().Get<Animator>().GetBool("IsCaught"));
  EXPECT_TRUE(Near(hooked->GetNode().Position(), {3, 0, -1}, 0.1F));
  EXPECT_EQ(Bag().SumItems(), 0);

  ExpectRoundToEnd();
  EXPECT_EQ(Bag().CountItem(kind), 1);
  // The school stays at one fish for these 58 seconds, and the replacement has to come within the
  // 122 after them. It starts out tiny, hence the check of its scale.
  RunFor(58);
  ASSERT_THAT(School(), SizeIs(1));
  ASSERT_TRUE(RunUntil([] { return School().size() == 2; }, 122));
  EXPECT_EQ(School()[1]->FishItem().ItemId(), kind);
  EXPECT_LT(School()[1]->GetNode().LocalScale().x, 0.1F);
}

TEST_F(FishingTest, TheFishEscapesFromASlackLineAndFromATautOne) {
  struct Case {
    std::string fields;
    bool hold;
    double seconds;
    double tolerance;
  };
  // A slack line loses the fish after 2 seconds and a constantly held one after about 1.4. In the
  // last case catch and escape fall due together, and the escape has to win: the bag stays empty
  // and both fish remain.
  const Case cases[] = {
      {"", false, 2, 0.05},
      {"", true, 1.4, 0.25},
      // Both bars fill in the same frame.
      {R"("baseProgressIncreaseRate": 99, "minTensionIncrease": 99, "maxTensionIncrease": 99)",
       true, 0, 0.05}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.seconds);
    PlayWithSpot(each.fields);
    Hook();
    const double bite = host::GameTime();
    if (each.hold) Press({100, 100});
    Step();
    EXPECT_THAT(Sounding(), Contains(each.hold ? "ReelIn" : "ReelOut"));
    ASSERT_TRUE(RunUntil([] { return !IsReeling(); }));
    EXPECT_NEAR(host::GameTime() - bite, each.seconds, each.tolerance);
    if (each.fields.empty()) {
      EXPECT_THAT(Sounding(), Contains("Escape"));
    }
    ExpectRoundToEnd();
    EXPECT_EQ(Bag().SumItems(), 0);
    EXPECT_THAT(School(), SizeIs(2));
  }
}

TEST_F(FishingTest, NoFishAppearsDuringARound) {
  PlayWithSpot();
  Hook();
  auto& spot = Spot().Get<FishingSpot>();
  // The new fish is due after half a second, in the middle of the round. The line is left slack,
  // so the fish on it escapes after 2 seconds, and the new one has to wait until the round is
  // over.
  spot.Start(spot.SpawnFish(0, 0.5F));
  RunFor(2.5F);
  EXPECT_THAT(School(), SizeIs(2));
  RunFor(1);
  EXPECT_THAT(School(), SizeIs(3));
}

TEST_F(FishingTest, IsOfferedOnlyWithFishAndFreeHands) {
  const auto isOffered = [&] {
    PutPlayerAt(host::kZero);
    EXPECT_FALSE(Widget("Activity").IsActive());
    PutPlayerAt({3, 0, 0});
    return Widget("Activity").IsActive();
  };
  PlayWithSpot();
  EXPECT_TRUE(isOffered());
  EXPECT_TRUE(isOffered());
  // The flag is set before the event is raised, so both ways are covered: the event withdraws an
  // offer already made, and a fresh entry makes none.
  Player().IsCollectingProduct = true;
  PlayerController::OnCollectProductStart().Raise();
  EXPECT_FALSE(Widget("Activity").IsActive());
  EXPECT_FALSE(isOffered());

  PlayWithSpot(R"("fishPrefabs": [])");
  EXPECT_FALSE(isOffered());
}

TEST_F(FishingTest, FishKeepToTheirPoolAndTheirPace) {
  PlayWithSpot();
  FishController& fish = *School()[0];
  for (const bool panic : {false, true}) {
    fish.IsPanic = panic;
    float travelled = 0;
    // Over 600 frames the calm fish covers 15 units, 0.025 a frame, and the panicking one twice
    // that. Summing the distance frame by frame measures the pace whatever turns the fish takes.
    for (int frame = 0; frame < 600; ++frame) {
      const Vec3 before = fish.GetNode().Position();
      Step();
      travelled += host::Distance(before, fish.GetNode().Position());
      ASSERT_LE(host::Distance(fish.GetNode().Position(), Spot().Position()), 2);
    }
    EXPECT_NEAR(travelled, panic ? 30 : 15, 0.01);
  }
  // The new depth, -4, counts from the next target on. The fish first swims on to the old target
  // at -1, so its height does not change in this step.
  fish.SwimDepth -= 3;
  Step();
  EXPECT_FLOAT_EQ(fish.GetNode().Position().y, -1) << "it keeps the target that it has";
  RunFor(5);
  EXPECT_NEAR(fish.GetNode().Position().y, -4, 0.1);
}

TEST_F(FishingTest, AFishWithNowhereToSwimDoesNotHangTheGame) {
  PlayWithSpot(R"("swimRadius": 0)");
  EXPECT_TRUE(Near(School().at(0)->GetNode().Position(), Spot().Position()));
}

}  // namespace

}  // namespace test
