/*
 * Plays the stations of the kit with visitors and inventories and checks what moves, in which
 * order and how fast. Most tests start a scene with Play, fill inventories with Stock, place a
 * visitor with Put and let time pass before they look at counts, arrivals or monitor texts. Tests
 * with a Board call WriteEntry before Play, since its entries use that template. Many expected
 * numbers follow from the 12 places of a Crate's visible stack and from the Mill's recipe.
 */
#include "kit/interactables/timer.h"
#include "kit_test.h"

namespace test {
namespace {

class StationsTest : public KitTest {
 protected:
  void WriteEntry() {
    WriteAsset("Entry", R"({"components": {"Image": {}, "Label": {},
      "MonitorEntrySpriteText": {"_image": ".", "_text": "."}}})");
  }

  /// "Board", with the entries "A", "B" and "C" and this component.
  static std::string Board(const std::string& component) {
    return R"({"name": "Board", "components": {)" + component + R"(}, "children": [
      {"template": "Entry", "name": "A"}, {"template": "Entry", "name": "B"},
      {"template": "Entry", "name": "C"}]})";
  }

  static Lines BoardTexts() { return {TextAt("Board/A"), TextAt("Board/B"), TextAt("Board/C")}; }

  // A member, because the listener from RecordArrivals still refers to it while the scene runs.
  Lines arrivals;
};

TEST_F(StationsTest, ACollectorTakesItsQuotasInCyclesFromWhoeverStandsStill) {
  Play(R"({"template": "Player"}, {"template": "Collector", "scale": 4, "components": {
    "InventoryCollectorTriggerArea": {"_itemsToCollect": [
      {"ItemDefinition": "Wood", "Count": 2}, {"ItemDefinition": "Stone", "Count": 1}]}}})");
  Stock("Player", "Wood", 7);
  Stock("Player", "Stone", 2);
  RecordArrivals("Collector", arrivals);
  // At a side speed of 5 this moves the player about 1 unit in the second that follows. The area,
  // scaled by 4, reaches 4 units from its centre, so the player stays inside and it is the
  // movement that holds the collector back.
  Steer({0.2F, 0});
  Put("Player", host::kZero);
  RunFor(1);
  EXPECT_THAT(arrivals, IsEmpty());

  Steer({0, 0});
  RunFor(4);
  // Two full cycles use up both stones. The third takes its two Wood and then waits for a Stone,
  // which leaves 7 - 6 = 1 Wood.
  EXPECT_THAT(arrivals,
              ElementsAre("Wood", "Wood", "Stone", "Wood", "Wood", "Stone", "Wood", "Wood"));
  EXPECT_EQ(Counter("WoodCount").RuntimeValue(), 1);
}

TEST_F(StationsTest, ACollectorForgetsItsTimeOnAnExitAndStopsAtAFullStack) {
  Play(R"({"template": "Visitor"}, {"template": "Collector"})");
  Stock("Visitor", "Wood", 5);
  Stock("Collector", "Stone", 10);
  // The three stays would add up to at least 0.45 seconds if time carried over from one visit to
  // the next.
  for (int visit = 0; visit < 3; ++visit) {
    Put("Visitor", host::kZero);
    RunFor(0.15F);
    Put("Visitor", kAway);
  }
  EXPECT_EQ(Held("Collector", "Wood"), 0);
  Put("Visitor", host::kZero);
  RunFor(2);
  // The 10 stones leave two free places on the stack, so three Wood stay with the visitor.
  EXPECT_EQ(Held("Collector", "Wood"), 2);
}

TEST_F(StationsTest, AFeederGivesItsStackFromTheTopAndThenWhatIsCounted) {
  Play(R"({"template": "Visitor"}, {"template": "Feeder"})");
  for (const char* kind : {"Gem", "Plank", "Wood", "Stone", "Gem"}) Stock("Feeder", kind);
  Stock("Visitor", "Stone", 10);
  RecordArrivals("Visitor", arrivals);
  Put("Visitor", host::kZero);
  RunFor(2);
  // The visitor's 10 stones leave room for Stone and Wood from the top of the stack. Plank then
  // finds no place, but the gems are not stacked and still get through.
  EXPECT_THAT(arrivals, ElementsAre("Stone", "Wood", "Gem", "Gem"));
  EXPECT_EQ(Held("Feeder", "Plank"), 1);
}

TEST_F(StationsTest, EachVisitorTicksTheSharedTimerOnceHoweverOftenItEnters) {
  // The long duration keeps the timer from finishing during the test. The first visitor has two
  // colliders, capsule and box, yet must count as one.
  Play(R"({"template": "Feeder", "components": {"Timer": {"_duration": 100}}},
    {"template": "Visitor", "components": {"BoxCollider": {}}},
    {"template": "Visitor", "name": "Other"})");
  Stock("Feeder", "Wood");
  int ticks = 0;
  At<Interactables::Timer>("Feeder").ValueChanged.Add(NodeAt("Feeder"), [&](auto) { ++ticks; });
  const auto ticksInTenFrames = [&] {
    ticks = 0;
    RunFrames(10);
    return ticks;
  };
  Put("Visitor", host::kZero);
  EXPECT_EQ(ticksInTenFrames(), 10);
  Put("Other", host::kZero);
  EXPECT_EQ(ticksInTenFrames(), 20);
  Put("Visitor", kAway);
  EXPECT_EQ(ticksInTenFrames(), 10);
  // A destroyed visitor does not walk out, but its ticks have to end all the same.
  host::Destroy(NodeAt("Other"));
  EXPECT_EQ(ticksInTenFrames(), 0);
}

TEST_F(StationsTest, ATransformerQueuesABatchAndProducesEvenIntoAFullStack) {
  WriteEntry();
  Play(R"({"template": "Mill"}, )" + Board(R"("Image": {},
    "TimerMonitor": {"_timer": "Mill", "_image": "."},
    "TransformerMonitor": {"_transformer": "Mill", "_inputs": ["A", "B"], "_outputs": ["C"]})"));
  // The entries show what a batch still lacks and what it will yield: 2 Wood, 1 Stone, 3 Plank.
  EXPECT_THAT(BoardTexts(), ElementsAre("2", "1", "3"));
  // Fills the output stack completely before production starts.
  Stock("Mill/Out", "Stone", 12);
  Stock("Mill/In", "Wood", 3);
  RunFor(3);
  EXPECT_THAT(BoardTexts(), ElementsAre("0", "1", "3"));
  ASSERT_EQ(NodeAt("Mill/Queue").ChildCount(), 2);
  EXPECT_TRUE(Near(NodeAt("Mill/Queue").Child(0).Position(), {0, 1, 0}));
  EXPECT_TRUE(Near(NodeAt("Mill/Queue").Child(1).Position(), {0, 2, 0}));

  Stock("Mill/In", "Stone");
  ASSERT_TRUE(RunUntil([] { return Held("Mill/In", "Stone") == 0; }));
  // The timer starts as the Stone leaves the input, so 0.9 of its 1 second has passed here. The
  // queued Wood is already gone and the one left is the third, still in the input.
  RunFor(0.9F);
  EXPECT_NEAR(FillAt("Board"), 0.9F, 0.02F);
  EXPECT_EQ(ItemsOut("Plank"), 0);
  EXPECT_EQ(ItemsOut("Wood"), 1);
  RunFor(0.15F);
  EXPECT_EQ(Held("Mill/Out", "Plank"), 3);
  EXPECT_EQ(FillAt("Board"), 0);
  EXPECT_THAT(BoardTexts(), ElementsAre("2", "1", "3"));
  RunFor(0.5F);
  // The leftover Wood has been taken for the next batch, which now lacks one more.
  EXPECT_THAT(BoardTexts(), ElementsAre("1", "1", "3"));
}

TEST_F(StationsTest, ATransformerCollectsTwiceAsFastWithTwoKindsAtHand) {
  Play(
      R"({"template": "Mill", "components": {"Transformer": {"_usePreTransformationQueue": false}}})");
  Stock("Mill/In", "Wood");
  Stock("Mill/In", "Stone");
  RunFrames(10);
  // One of the two has left after ten frames. One Wood is too little for a batch, so no Plank
  // appears later, and without the queue the collected items do not stay in the scene.
  EXPECT_EQ(Held("Mill/In", "Wood") + Held("Mill/In", "Stone"), 1);
  RunFor(2);
  EXPECT_EQ(ItemsOut("Wood") + ItemsOut("Stone") + ItemsOut("Plank"), 0);
}

TEST_F(StationsTest, AnInventoryMonitorCountsEachKindByItself) {
  WriteEntry();
  Play(R"({"template": "Crate"}, )" + Board(R"("InventoryMonitor": {"_inventory": "Crate",
    "_monitorEntry": ["A", "B", "C"], "_itemDefinitions": ["Wood", "Stone", "Gem"]})"));
  Stock("Crate", "Stone", 3);
  Stock("Crate", "Wood", 2);
  EXPECT_THAT(BoardTexts(), ElementsAre("2", "3", "0"));
  Ref<Item> item;
  // Wood was stocked last, so it is on top and its count drops.
  At<Inventory>("Crate").TryRemoveLastVisibleItem(item);
  EXPECT_THAT(BoardTexts(), ElementsAre("1", "3", "0"));
}

TEST_F(StationsTest, ATransformerMonitorReportsAWrongNumberOfEntries) {
  WriteEntry();
  Play(R"({"template": "Mill"}, )" +
       Board(R"("TransformerMonitor": {"_transformer": "Mill", "_inputs": ["A"]})") + R"(,
    {"name": "Wide", "components": {"TransformerMonitor": {"_transformer": "Mill",
      "_inputs": ["Board/B", "Board/B", "Board/C"]}}})");
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre(
          "Board: Not enough text fields to monitor! Add new text fields so monitor can show them",
          "Wide: Too much text fields to monitor! Remove the excessive text fields"));
  Stock("Mill/In", "Stone");
  RunFor(1);
  // Both monitors go on with the entries they have. Wide writes Wood and then Stone to B, so B
  // shows 0 once the Stone is taken. C is the surplus entry and stays empty.
  EXPECT_THAT(BoardTexts(), ElementsAre("2", "0", ""));
}

TEST_F(StationsTest, ASpawnerStacksAnyKindUntilItIsFull) {
  Play(R"({"template": "Crate", "components": {"Timer": {"_duration": 0}, "Spawner": {
    "_definition": {"type": "SpawnerDefinition", "SpawningItem": "Gem"},
    "_inventory": ".", "_timer": "."}}})");
  RunFrames(4);
  // With a duration of 0 one Gem appears per frame: one in Play's frame and four here.
  EXPECT_EQ(ItemsOut("Gem"), 5);
  RunFor(1);
  EXPECT_EQ(ItemsOut("Gem"), 12);
  // Gems normally go uncounted by the stack, but the spawner puts them there, up to its 12 places.
  EXPECT_TRUE(At<Inventory>("Crate").IsInvisibleEmpty());
}

TEST_F(StationsTest, FaultyDataIsReportedOnceAndByName) {
  WriteAsset("Sawing", R"({"type": "TransformerRuleset",
    "Inputs": [{"ItemDefinition": "Wood", "Count": 1}, {"ItemDefinition": "Wood", "Count": 1}]})");
  WriteAsset("Oak", R"({"type": "GatherableDefinition"})");
  Play(R"({"template": "Mill"}, {"template": "Tree", "position": 9},
    {"name": "Well", "components": {"Spawner": {}}},
    {"name": "Stall", "components": {"SellerFloatingText": {}}},
    {"template": "Feeder", "components": {"InventoryFeederTriggerArea": {"_inventory": null}}},
    {"template": "Visitor"})");
  Stock("Mill/In", "Wood", 2);
  Put("Visitor", host::kZero);
  // Runs many frames, so an error that came back every frame would break the exact list below.
  RunFor(1);
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("Oak"), HasSubstr("Sawing lists Wood twice"), HasSubstr("Well"),
                          HasSubstr("Stall"), HasSubstr("Feeder")));
  // The faulty ruleset is not carried out, so the Mill leaves its input alone.
  EXPECT_EQ(Held("Mill/In", "Wood"), 2);
}

}  // namespace
}  // namespace test
