/*
 * Runs the kit as one small game, from the boot scene through gathering, milling, selling and
 * unlocking to a second boot that restores the save. The fixture writes the assets and both scenes
 * before a test calls Start, and the boot scene loads Town by itself. Tests then steer through
 * simulated touches and compare counters, HUD text and recorded item arrivals. Because later
 * checks build on the coins and logs of earlier ones, the order of steps matters.
 */
#include "host/scene/scenes.h"
#include "kit/gathering/gatherable_source.h"
#include "kit/interactables/gathering_tool_seller.h"
#include "kit/workers/workers.h"
#include "kit_test.h"

namespace test {
namespace {

class WholeKitTest : public KitTest {
 protected:
  WholeKitTest() {
    // 110 coins pay for the tool at 100 and leave 10, which the later totals include.
    WriteAsset("Money", R"({"type": "IntVariable", "_saveId": "coins", "_initialValue": 110})");
    WriteAsset("Saves",
               R"({"type": "SaveManager", "_saveables": ["Money", "Tools", "WoodCount"]})");
    // Two logs become three planks, so six logs give nine.
    WriteAsset("Sawing", R"({"type": "TransformerRuleset",
      "Inputs": [{"ItemDefinition": "Wood", "Count": 2}],
      "Outputs": [{"ItemDefinition": "Plank", "Count": 3}]})");
    AddScene("Boot", R"([
      {"name": "Keeper", "components": {"AutomaticSaveLoad": {"_saveManager": "Saves"}}},
      {"name": "Screen", "components": {"Canvas": {}, "FrameRateUnlocker": {}, "GameBooter": {
          "_saveManager": "Saves", "_progressBarImage": "Bar", "LoadingLevelName": "Town"}},
        "children": [{"name": "Bar", "components": {"Image": {"fill": 0}}},
                     {"name": "Mascot", "components": {"Image": {}, "LoadingScreenTween": {}}}]}])");
    AddScene("Town", R"([{"template": "Camera"}, {"template": "Ground"}, {"template": "HUD"},
      {"template": "Joystick"}, {"template": "Player"}, {"template": "Shop"},
      {"template": "Tree", "position": [-8, 0, -6.5]}, {"template": "Mill"},
      {"template": "Market", "position": [9, 0, 5]},
      {"name": "Job", "components": {"WorkerAssigner": {"_workerManager": "Staff",
        "_instantiatingPoint": "Market", "_loadPoint": [2, 0, 0], "_unloadTarget": [9, 0, 5]}}},
      {"name": "Bridge", "active": false},
      {"template": "Spot", "position": [-8, 0, 6], "components": {"Unlocker": {
        "_visualFeedbackSpawnRate": 38,
        "_onUnlocked": [{"target": "Bridge", "method": "SetActive", "value": true}]}}}])");
  }

  bool ReachesTown() {
    return RunUntil([] { return host::ActiveSceneName() == "Town"; }, 1);
  }

  /// With a finger on the screen, in a straight line.
  bool WalkTo(const Vec3& goal) {
    // The finger lands at a fixed spot and is dragged 50 pixels toward the goal, with the world's
    // x and z as the screen's x and y. The direction is worked out anew on each check, so the path
    // corrects itself. Height counts in the distance, so give goals at the player's own height.
    const Vec2 touch{400, 300};
    Press(touch);
    Step();
    const bool arrived = RunUntil([&] {
      const Vec3 way = goal - NodeAt("Player").Position();
      DragTo(touch + 50.0F * host::Normalized(Vec2(way.x, way.z)));
      return host::Length(way) < 0.3F;
    });
    // Releases on failure too, so that no touch is left over for the caller's next step.
    Release();
    Step();
    return arrived;
  }
};

TEST_F(WholeKitTest, FromTheBootThroughAnUnlockToTheNextBoot) {
  Start();
  ASSERT_TRUE(ReachesTown());
  At<Interactables::GatheringToolSeller>("Shop").Buy();
  EXPECT_EQ(Money(), 10);

  ASSERT_TRUE(WalkTo({-8, 0, -8}));
  ASSERT_TRUE(RunUntil([] { return At<Gathering::GatherableSource>("Tree").Depleted(); }));
  RunFor(0.8F);
  EXPECT_EQ(Held("Player", "Wood"), 6);
  EXPECT_EQ(ItemsOut("Wood"), 6);
  EXPECT_EQ(Counter("WoodCount").RuntimeValue(), 6);

  // Six logs make nine planks, each of which must pass through every pair of hands just once.
  Lines logs, made, carried, delivered;
  At<Workers::WorkerAssigner>("Job").Assign();
  // Recording has to begin before the walk to the mill, or the first arrivals would be missing.
  RecordArrivals("Mill/In", logs);
  RecordArrivals("Mill/Out", made);
  RecordArrivals("Worker", carried);
  RecordArrivals("Market", delivered);
  ASSERT_TRUE(WalkTo({-2, 0, 0}));
  // The 10 coins left over plus nine planks at 25 make 235.
  ASSERT_TRUE(RunUntil([] { return Money() >= 10 + 9 * 25; }, 90));
  // Runs on after the last payment so that a plank delivered or paid twice would still show up in
  // the lists and the total.
  RunFor(12);
  EXPECT_EQ(logs, Lines(6, "Wood"));
  for (const Lines& planks : {made, carried, delivered}) EXPECT_EQ(planks, Lines(9, "Plank"));
  EXPECT_EQ(TextAt("HUD/Money"), "235");

  ASSERT_TRUE(WalkTo({-8, 0, 6}));
  ASSERT_TRUE(RunUntil([] { return NodeAt("Bridge").IsActive(); }));
  RunFor(1);
  // The bridge costs 100 of the 235 coins.
  EXPECT_EQ(Money(), 135);
  for (const char* kind : {"Wood", "Plank", "Coin"}) EXPECT_EQ(ItemsOut(kind), 0) << kind;
  EXPECT_EQ(Counter("WoodCount").RuntimeValue(), 0);

  // The second boot must bring back the coins, the tool and the shop's sold state from the save
  // alone.
  Restart();
  ASSERT_TRUE(ReachesTown());
  Step();
  EXPECT_EQ(TextAt("HUD/Money"), "135");
  EXPECT_THAT(Tools().RuntimeValue(), ElementsAre(2));
  EXPECT_TRUE(NodeAt("Shop/Sold").IsActive());
}

TEST_F(WholeKitTest, TheLoadingScreenHopsUntilTheRestoreHasRun) {
  Start();
  // The Keeper holds the component that loads the save. While it is switched off the restore
  // cannot run, so the bar stays at zero and the mascot keeps hopping.
  NodeAt("Keeper").SetActive(false);
  const Node& mascot = NodeAt("Screen/Mascot");
  RunFrames(144 + 108);
  EXPECT_TRUE(Near(mascot.LocalPosition(), {0, 150, 0}, 0.1F));
  EXPECT_TRUE(Near(mascot.LocalScale(), {0.7F, 2, 1}));
  EXPECT_EQ(FillAt("Screen/Bar"), 0);

  NodeAt("Keeper").SetActive(true);
  float fill = 0;
  // The scene is checked first because the bar exists only in Boot. The last fill read before the
  // switch is kept for the comparison below.
  EXPECT_TRUE(RunUntil([&] {
    if (host::ActiveSceneName() == "Town") return true;
    fill = FillAt("Screen/Bar");
    return false;
  }));
  EXPECT_EQ(fill, 0.9F);
}

}  // namespace
}  // namespace test
