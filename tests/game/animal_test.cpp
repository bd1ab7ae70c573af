/*
 * Plays through the life of farm animals: a batch ripens, a bubble shows, the player walks in and
 * collects, milks or shears, and four apples reach the bag. The fixture writes small templates
 * that build on one another, and `Open` puts the chosen animals on an island with a stall and a
 * barn. Tests then wait with `AwaitBubble`, start collecting with `WalkIntoTheAnimal`, and finish
 * with `ExpectABatchAndAllAsItWas`. Times are game time, so waiting for minutes costs only frames.
 */
#include "game/animals/barn.h"
#include "game/animals/dairy_animal.h"
#include "game/animals/wool.h"
#include "host/input/input.h"
#include "support/test_model.h"
#include "visit_test.h"

namespace test {
namespace {

using host::SkinnedRenderer;
using host::Vec2;
using ::testing::Each;
using ::testing::Not;

// Has to agree with the position in the `Barn` template below.
const Vec3 kBarnDoor{3, 0, -3};

class AnimalTest : public VisitTest {
 protected:
  AnimalTest() {
    for (const char* sound : {"Call.wav", "Squirt.wav", "Razor.wav"}) WriteSound(sound);
    WriteAsset("parts.glb", Glb({.meshes = {Ball("Wool", 0.5F, {0.3F}), Ball("Bucket", 1, {2}),
                                            Ball("Teat", 1, {1, 2, 3})}}));
    WriteAsset("BeastGraph", R"({"type": "AnimationGraph",
      "parameters": {"IsMoving": "Bool", "IsPosing": "Bool", "Graze": "Trigger"},
      "layers": [{"states": {"Idle": {"length": 1}, "Graze": {"length": 2}},
                  "transitions": [{"to": "Graze", "when": "Graze"}, {"from": "Graze", "to": "Idle"}]}]})");

    // All give apples. They stay where they are put, unless a test gives them a speed.
    WriteAsset("Beast", R"({"position": [2, 0, 2], "components": {
      "Animator": {"graph": "BeastGraph"}, "AudioSource": {"clip": "Call.wav"}, "SphereCollider": {},
      "AnimalController": {"movingSpeed": 0, "turningSpeed": 0}}})");
    WriteAsset("Hen", R"({"template": "Beast", "name": "Hen",
                          "components": {"Animal": {"product": "Items/Apple"}}})");
    WriteAsset("Teat",
               R"({"components": {"Teat": {}, "SkinnedRenderer": {"mesh": "parts.glb#Teat"}}})");
    WriteAsset("Cow", R"({"template": "Beast", "name": "Brown Cow", "rotation": 90,
      "components": {"DairyAnimal": {
        "product": "Items/Apple", "type": "Dairy", "milkBucket": "Bucket", "milkingSound": "Squirt.wav",
        "leftVirtualCamera": "Left", "rightVirtualCamera": "Right"}},
      "children": [
        {"template": "Teat", "name": "Wet", "children": [{"template": "Splash"}]},
        {"template": "Teat", "name": "Dry"},
        {"name": "Bucket", "components": {"SkinnedRenderer": {"mesh": "parts.glb#Bucket"}}},
        {"template": "View", "name": "Left", "position": [-2, 1, 0]},
        {"template": "View", "name": "Right", "position": [2, 1, 0]}]})");
    WriteAsset("Sheep", R"({"template": "Beast", "name": "Sheep", "rotation": 130,
      "components": {"FiberAnimal": {"product": "Items/Apple", "type": "Fiber", "virtualCamera": "Orbit/View"}},
      "children": [
        {"name": "Wool", "children": [{"template": "Splash"}], "components": {
          "SkinnedRenderer": {"mesh": "parts.glb#Wool"}, "MeshCollider": {"mesh": "parts.glb#Wool"},
          "Wool": {"shearRadius": 0.2, "razorSound": "Razor.wav"}}},
        {"name": "Orbit", "children": [{"template": "View", "position": [0, 0, -3]}]}]})");
    WriteAsset("Barn",
               R"({"position": [3, 0, -3], "children": [{"template": "View"}], "components": {
      "BoxCollider": {"isTrigger": true}, "Barn": {"virtualCamera": "View"}}})");
  }

  // `animals` is one or more JSON objects separated by commas, without brackets. It can't be
  // empty, because a comma follows it.
  void Open(const std::string& animals) {
    const std::string props = animals + R"(, {"template": "Stall"}, {"template": "Barn"})";
    Arrive({.islands = {{.name = "Home", .props = props}}});
  }

  static Node& OnIsland(const std::string& path) { return NodeAt("World/Home/" + path); }
  static std::size_t Bubbles() { return NodeAt("HUD").FindAllInChildren<ProductInfo>().size(); }

  /// In long frames. The result is the game time at which it shows.
  double AwaitBubble() {
    // The limit is 4000 steps of 0.1s, or 400s, well above the longest wait here of about 256s.
    // Running out isn't an error in itself; the caller's next check has to notice.
    for (int frame = 0; frame < 4000 && Bubbles() == 0; ++frame) Step(0.1F);
    return host::GameTime();
  }

  void WalkIntoTheAnimal() {
    // Two units west of where `Beast` stands, so pushing the joystick east leads into it.
    PutPlayerAt({0, 0, 2});
    PushJoystick({1, 0});
    ASSERT_TRUE(RunUntil([] { return Player().IsCollectingProduct; }, 2));
    Release();
  }

  /// Presses, and drags down by that share of the screen's height.
  void Drag(float share) {
    // Lets go first, so that each drag is a new press, and leaves the finger down at the end. A
    // negative share drags upwards.
    const Vec2 start = host::input::ScreenSize() / 2.0F;
    Release();
    Press(start);
    RunFrames(2);
    DragTo(start - Vec2(0, share * host::input::ScreenSize().y));
    RunFrames(2);
  }

  /// Scribbles over the middle of the screen until the prompt goes.
  void RubAllOver() {
    const Vec2 middle = host::input::ScreenSize() / 2.0F;
    // The fixed seed repeats the same scribble on each run. It stays within 0.6 of half the
    // screen's height from the middle.
    host::Random hand(7);
    Press(middle);
    ASSERT_TRUE(RunUntil([&] {
      DragTo(middle + hand.InUnitCircle() * middle.y * 0.6F);
      return Prompt().empty();
    }));
  }

  void ExpectABatchAndAllAsItWas() {
    EXPECT_TRUE(RunUntil([] { return Bag().CountItem("Apple") == 4; }, 3));
    ExpectAllAsItWas();
  }
};

TEST_F(AnimalTest, AHenGivesItsBatchToAFreePlayerWhoWalksIntoIt) {
  environment.platform = host::Platform::Android;
  Open(R"({"template": "Hen"}, {"template": "Hen", "name": "Other", "position": [-2, 0, 2]})");
  // The poultry rate is 60s, and the bubble shows about a second later than that on the game's
  // clock.
  EXPECT_NEAR(AwaitBubble(), 61, 0.15);
  // The player is put on the hen while not controllable and freed there. That alone collects
  // nothing: the walk into the animal has to happen while the player is free.
  Player().IsControllable = false;
  PutPlayerAt({2, 0, 2});
  Player().IsControllable = true;
  RunFor(0.2F);
  EXPECT_EQ(Bubbles(), 2U);

  TakeInfos();
  WalkIntoTheAnimal();
  RunFor(0.35F);
  // Collecting from one hen hides the other's bubble as well. The other's is back at 0.9s, before
  // the apples reach the bag.
  EXPECT_EQ(Bubbles(), 0U);
  EXPECT_EQ(DropsOut("Apple"), 4);
  EXPECT_THAT(Sounding(), Contains("Call"));
  EXPECT_THAT(phone->vibrations, ElementsAre(200));
  RunFor(0.55F);
  EXPECT_EQ(Bag().SumItems(), 0);
  EXPECT_EQ(Bubbles(), 1U);
  EXPECT_THAT(TakeInfos(), ElementsAre("[Hen HideProductInfo]", "[Other HideProductInfo]",
                                       "[Hen HideProductInfo]", "[Other DisplayProductInfo]"));
  ExpectABatchAndAllAsItWas();
  EXPECT_EQ(DropsOut("Apple"), 0);
}

TEST_F(AnimalTest, ABatchWithoutDropsArrivesAllTheSame) {
  // There is no stall here, and so no pool of apples to drop; the bag must be filled without one.
  Arrive({.islands = {{.name = "Home", .props = R"({"template": "Hen"})"}}});
  AwaitBubble();
  WalkIntoTheAnimal();
  ExpectABatchAndAllAsItWas();
  EXPECT_THAT(TakeWarnings(), Each(HasSubstr("Pool with name Apple doesn't exist")));
}

TEST_F(AnimalTest, ABarnUpgradeShortensTheNextBatchOnly) {
  Open(R"({"template": "Hen"})");
  World().SetCoin(1500);
  ASSERT_TRUE(WalkTo(kBarnDoor));
  EXPECT_EQ(View(), "View");
  // The exclamation mark shows that the coins suffice: 1500 covers 1.5k now, but 0 doesn't cover
  // 1.65k below.
  EXPECT_EQ(RowText(Widget("BarnPanel/Hens")),
            "Poultry (Lv. 0) | Rate: 60s <color=#3FC36D>(-3s) | 1.5k!");
  Click("BarnPanel/Hens/Buy");
  // The second click finds no coins left and must change nothing.
  Click("BarnPanel/Hens/Buy");
  EXPECT_EQ(World().Coin(), 0);
  EXPECT_EQ(RowText(Widget("BarnPanel/Hens")),
            "Poultry (Lv. 1) | Rate: 57s <color=#3FC36D>(-3s) | 1.65k");
  ASSERT_TRUE(WalkTo(host::kZero));
  ExpectAllAsItWas();

  // The batch under way keeps its 60s although the barn already shows 57s.
  EXPECT_NEAR(AwaitBubble(), 61, 0.15);
  WalkIntoTheAnimal();
  ASSERT_TRUE(RunUntil([] { return !Player().IsCollectingProduct; }));
  const double restart = host::GameTime();
  EXPECT_NEAR(AwaitBubble() - restart, 57, 0.15);
}

TEST_F(AnimalTest, EachKindHasItsOwnLevelPriceAndRate) {
  Open(R"({"template": "Sheep"})");
  // The levels stand in the order poultry, dairy, fiber, and 10 is the highest here.
  World().AnimalLevels() = {0, 10, 3};
  World().SetCoin(5000);
  Reopen();
  PutPlayerAt(kBarnDoor);
  // Ten levels have brought dairy from 180s down to 90s, while fiber at level 3 takes 255s.
  EXPECT_EQ(RowText(Widget("BarnPanel/Cows")), "Dairy (Lv. 10) | Rate: 90s | MAX");
  EXPECT_THAT(RowText(Widget("BarnPanel/Sheep")), HasSubstr("Rate: 255s <color=#3FC36D>(-15s)"));
  EXPECT_NEAR(AwaitBubble(), 256, 0.25);
  Click("BarnPanel/Sheep/Buy");
  EXPECT_THAT(World().AnimalLevels(), ElementsAre(0, 10, 4));
  EXPECT_EQ(World().Coin(), 5000 - 1995);
}

TEST_F(AnimalTest, AFreeLevelIsOfferedAtItsPriceUpToTheHighest) {
  const char* barn =
      R"({"template": "Barn", "components": {"Barn": {"basePrice": 0, "maxLevel": 1}}})";
  Arrive({.islands = {{.name = "Home", .props = barn}}});
  World().SetCoin(0);
  PutPlayerAt(kBarnDoor);
  EXPECT_EQ(RowText(Widget("BarnPanel/Hens")),
            "Poultry (Lv. 0) | Rate: 60s <color=#3FC36D>(-3s) | 0!");
  Click("BarnPanel/Hens/Buy");
  EXPECT_EQ(RowText(Widget("BarnPanel/Hens")), "Poultry (Lv. 1) | Rate: 57s | MAX");
  EXPECT_THAT(World().AnimalLevels(), ElementsAre(1, 0, 0));
  EXPECT_EQ(World().Coin(), 0);
}

TEST_F(AnimalTest, ACowIsMilkedByOneDownwardDragForEachTeat) {
  Open(R"({"template": "Cow"})");
  const auto& teat = OnIsland("Brown Cow/Wet").Get<SkinnedRenderer>();
  const auto& bucket = OnIsland("Brown Cow/Bucket").Get<SkinnedRenderer>();
  EXPECT_NEAR(AwaitBubble(), 181, 0.15);
  EXPECT_FALSE(teat.IsLive() || bucket.IsLive());
  WalkIntoTheAnimal();
  RunFor(1.1F);
  EXPECT_EQ(Prompt(), "Milk the brown cow!");
  // The cow is turned by 90 degrees, which puts its right-hand view on the south side.
  EXPECT_EQ(View(), "Right") << "the one to the south";
  EXPECT_FALSE(Player().IsControllable || Widget("Coins").IsActive());

  Drag(-0.3F);
  EXPECT_NEAR(teat.BlendWeight(0), 80, 0.01) << "at rest";
  // Just short of a full pull. The teat is stretched, but letting go springs it back and leaves
  // the bucket empty, while 0.25 below is enough.
  Drag(0.195F);
  EXPECT_EQ(teat.BlendWeight(0), 0);
  EXPECT_NEAR(teat.BlendWeight(1), 50, 0.01);
  EXPECT_NEAR(teat.BlendWeight(2), 50, 0.01);
  Release();
  RunFor(0.7F);
  EXPECT_NEAR(teat.BlendWeight(0), 80, 0.01) << "sprung back";
  EXPECT_EQ(bucket.BlendWeight(0), 0);

  Drag(0.25F);
  EXPECT_THAT(Sounding(), Contains("Squirt"));
  RunFor(3);
  // One of two teats is done, so bucket and progress both stand at half.
  EXPECT_EQ(bucket.BlendWeight(0), 50);
  EXPECT_EQ(Progress(), 0.5F) << "a finger that stays down pulls no second teat";
  Drag(0.25F);
  EXPECT_EQ(Progress(), 1);
  Release();
  ExpectABatchAndAllAsItWas();
  EXPECT_FALSE(teat.IsLive() || bucket.IsLive());
  EXPECT_TRUE(OnIsland("Brown Cow").Get<host::Animator>().GetBool("IsMoving"));
}

TEST_F(AnimalTest, ASheepIsShornWhereItIsRubbedAndGrowsItsWoolBack) {
  Open(R"({"template": "Sheep"})");
  const auto& fleece = OnIsland("Sheep/Wool").Get<SkinnedRenderer>();
  const auto& fluff = OnIsland("Sheep/Wool/Splash").Get<host::ParticleSystem>();
  const auto& animator = OnIsland("Sheep").Get<host::Animator>();
  AwaitBubble();
  WalkIntoTheAnimal();
  RunFor(1.1F);
  EXPECT_EQ(Prompt(), "Shear the wool!");
  EXPECT_FALSE(Widget("Joystick").IsActive() || Widget("Coins").IsActive() || fleece.IsVisible());
  EXPECT_TRUE(animator.GetBool("IsPosing"));
  // Shearing works on a mesh of its own while the fleece is hidden. The reference is kept to see
  // later that the mesh is gone.
  const Ref<host::Mesh> mesh = OnIsland("Sheep/Shearable Wool").Get<host::MeshRenderer>().GetMesh();

  const host::Quat before = NodeAt("Camera").Rotation();
  Press({10, 10});
  RunFor(1);
  // Pressing beside the sheep turns the camera, by 20 degrees in this second, and shears nothing.
  EXPECT_NEAR(host::AngleBetween(before, NodeAt("Camera").Rotation()), 20, 0.1);
  EXPECT_EQ(Progress(), 0) << "beside the sheep";

  DragTo(host::input::ScreenSize() / 2.0F);
  RunFrames(2);
  EXPECT_TRUE(fluff.IsPlaying());
  int shorn = 0;
  // The wool is a ball of radius 0.5, so vertices within 0.31 of its centre are those that were
  // pulled in. Each must lie near the fluff, which marks the razor.
  for (const Vec3& vertex : mesh->Positions()) {
    if (host::Length(vertex) > 0.31F) continue;
    ++shorn;
    EXPECT_TRUE(Near(fleece.GetNode().ToWorld(vertex), fluff.GetNode().Position(), 0.4F));
  }
  // Progress runs a tenth ahead of the shorn share: 20 vertices would give 20 / 114 + 0.1, about
  // 0.28.
  EXPECT_NEAR(Progress(), shorn / 114.0 + 0.1, 0.02);
  RunFor(1);
  EXPECT_THAT(Sounding(), Contains("Razor"));
  Release();
  RunFor(0.6F);
  EXPECT_THAT(Sounding(), Not(Contains("Razor")));

  RubAllOver();
  ExpectABatchAndAllAsItWas();
  // `mesh` turns false once the mesh it refers to is destroyed.
  EXPECT_FALSE(mesh || fleece.IsVisible() || animator.GetBool("IsPosing"));
  EXPECT_FALSE(host::tween::IsTweening(OnIsland("Sheep/Orbit")));
  EXPECT_EQ(host::SceneRoot().FindChild("Razor Audio Source"), nullptr);
  EXPECT_TRUE(animator.GetBool("IsMoving"));
  AwaitBubble();
  EXPECT_TRUE(fleece.IsVisible());
  EXPECT_EQ(fleece.BlendWeight(0), 0);
}

TEST_F(AnimalTest, WoolWithoutFluffIsShornAllTheSame) {
  Open(R"({"template": "Sheep", "overrides": {"Wool/Splash": {"active": false}}})");
  EXPECT_THAT(TakeWarnings(), ElementsAre("Wool particle not found!"));
  AwaitBubble();
  WalkIntoTheAnimal();
  RunFor(1.1F);
  RubAllOver();
  ExpectABatchAndAllAsItWas();
}

TEST_F(AnimalTest, AnimalsRoamTheIslandsAndIdleUntilTheyAreStopped) {
  const std::string props = R"({"template": "Stall"},
    {"template": "Hen", "components": {"AnimalController": {"movingSpeed": 3, "actionTriggers": ["Graze"]}}},
    {"template": "Hen", "name": "Plain", "components": {"AnimalController": {"movingSpeed": 3}}})";
  Play({.islands = {{.name = "Home", .props = props}, {"East", 1}, {"Locked", -1, 0, false}}});
  Node& hen = OnIsland("Hen");
  const auto& animator = hen.Get<host::Animator>();
  RunFor(0.9F);
  EXPECT_FALSE(animator.GetBool("IsMoving")) << "there is no navigation mesh yet";
  EXPECT_TRUE(RunUntil([&] { return animator.CurrentState() == "Graze"; }, 100));
  // Taking the two in turn, twice, makes both cross to the east and come back more than once. East
  // lies 8 units from Home, so x above 6 is nearer to its middle.
  for (const char* name : {"Hen", "Plain", "Hen", "Plain"}) {
    EXPECT_TRUE(RunUntil([&] { return OnIsland(name).Position().x > 6; }, 200)) << name;
    EXPECT_TRUE(RunUntil([&] { return OnIsland(name).Position().x < 2; }, 200)) << name;
  }

  ASSERT_TRUE(RunUntil([&] { return animator.GetBool("IsMoving"); }, 100));
  const Vec3 stop = hen.Position();
  const auto hasMoved = [&] { return !Near(hen.Position(), stop, 0.01F); };
  hen.Get<AnimalController>().InteruptMovement();
  // An interrupted animal stays put until `DecideNextAction` is called.
  EXPECT_FALSE(RunUntil(hasMoved) || animator.GetBool("IsMoving"));
  hen.Get<AnimalController>().DecideNextAction();
  EXPECT_TRUE(RunUntil(hasMoved));
}

TEST_F(AnimalTest, AnAnimalOnANewIslandPopsInReportsAndSetsOff) {
  Arrive({.islands = {{"Home"}, {"New", 1, 0, false, R"({"template": "Hen"})"}}});
  auto& island = At<Island>("World/New");
  Node& hen = NodeAt("World/New/Hen");
  bool reported = false;
  island.OnPropsInitialized.Add(World(), [&] { reported = true; });
  island.Activate();
  RunFor(0.9F);
  EXPECT_FALSE(hen.IsActive());
  // At 1.2s the hen is active but still growing, and the island may report only once its props are
  // complete.
  RunFor(0.3F);
  EXPECT_TRUE(hen.IsActive() && hen.LocalScale().x < 0.5F && !reported);
  ASSERT_TRUE(RunUntil([&] { return reported; }, 1));
  EXPECT_TRUE(RunUntil([&] { return hen.Get<host::Animator>().GetBool("IsMoving"); }, 0.5F));
  // The island's offset of 8 and the hen's own 2 make 10. Its speed is 0, so it shows the walking
  // animation without leaving its place.
  EXPECT_TRUE(Near(hen.Position(), {10, 0, 2}, 0.2F));
}

}  // namespace
}  // namespace test
