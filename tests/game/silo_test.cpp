/*
 * Drives a silo and its hired farmer through the running game, on a map with an unlocked farm, the
 * silo's own island and a locked corn farm. Crops go from field to farmer's bag to store to
 * player's bag, and the tests count items at each stage so that a lost or doubled crop shows up.
 * Open() must come first because it builds the level, and Hire() relies on it. Calling Open()
 * again within a test stands for a restart with the saved state.
 */
#include "game/workers/silo.h"

#include "visit_test.h"

namespace test {
namespace {

using ::testing::Each;

// The silo stands at (-10, 0, 2), on the island west of the farm's.
const Vec3 kAtTheDoor{-10, 0, 0};
// Three units from the silo against two at the door. The stock labels show here, but the panel is
// closed and arriving here starts no handover.
const Vec3 kInSight{-10, 0, -1};
const Vec3 kAway{-6, 0, -3};
// The name carries the farm's index in the silo's list and the position of the silo's island,
// which lies one step of 8 units to the west.
const std::string kFarmer = "Farmer_0_(-8, 0, 0)";

class SiloTest : public VisitTest {
 protected:
  SiloTest() {
    WriteItem("Corn", 7, /*crop=*/true);
    // The position is relative to the island, so x = -2 on an island at -8 gives the -10 used by
    // the constants above.
    WriteAsset("Silo", R"({"position": [-2, 0, 2],
      "components": {
        "Silo": {"virtualCamera": "View", "farmerPrefab": "Farmer"}, "Inventory": {},
        "SphereCollider": {"radius": 3.2, "isTrigger": true}},
      "children": [{"template": "View"}]})");
    // The three particle children start inactive and share their names with the tools, so a test
    // can follow the farmer's work by watching which child becomes active.
    WriteAsset("Farmer", R"({"tag": "Farmer",
      "components": {
        "Animator": {"graph": "WorkerGraph"}, "AudioSource": {}, "Inventory": {},
        "NavAgent": {"stoppingDistance": 0.1},
        "Farmer": {
          "farmTools": ["Seeds", "Can", "Scythe"],
          "seedsParticle": "Seeds", "waterParticle": "Can", "leavesParticle": "Scythe",
          "seedSound": "Seed.wav", "waterSound": "Water.wav", "scytheSound": "Scythe.wav"}},
      "children": [{"template": "Splash", "name": "Seeds", "active": false},
                   {"template": "Splash", "name": "Can", "active": false},
                   {"template": "Splash", "name": "Scythe", "active": false}]})");
  }

  /// The corn grows on a locked island, and no stall takes it, so it has no drops.
  void Open(const std::string& tuning = R"("farms": ["Home/Farm", "Locked/Farm"])") {
    // The tuning is the inside of the component's object, without braces. What it leaves out, such
    // as the camera, comes from the template.
    const std::string silo = R"({"template": "Silo", "components": {"Silo": {)" + tuning + "}}}";
    Arrive({.islands = {
                {.name = "Home", .props = R"({"template": "Farm"}, {"template": "Stall"})"},
                {.name = "Yard", .east = -1, .props = silo},
                {.name = "Locked", .east = 3, .unlocked = false, .props = R"({"template": "Farm",
                                      "components": {"Farm": {"cropData": "Items/Corn"}}})"}}});
    PutPlayerAt(kAway);
  }

  static Inventory& Store() { return At<Inventory>("World/Yard/Silo"); }
  static Inventory& FarmersBag() { return At<Inventory>(kFarmer); }
  static bool HasFarmer() { return host::SceneRoot().FindChild(kFarmer) != nullptr; }
  static bool SaysFull() { return host::FindInScene<FullMessage>() != nullptr; }

  /// The silo's own is the first.
  static Node& Row(int index) { return Widget("SiloPanel").Child(index); }

  void Buy(int row) {
    Tap(*Row(row).FindChild("Buy"));
    RunFrames(kGestureFrames);
  }

  // Gives exactly the price of one farmer, so the coins are at 0 afterwards. The player ends far
  // from the silo, since one who stayed would carry off what the farmer brings.
  void Hire() {
    World().SetCoin(1200);
    ASSERT_TRUE(WalkTo(kAtTheDoor));
    Buy(1);
    ASSERT_TRUE(HasFarmer());
    ASSERT_TRUE(WalkTo(kAway));
  }
};

TEST_F(SiloTest, AHiredFarmerFillsItWaitsForRoomAndGoesOn) {
  // Both limits are small so that one round overfills the store: the bag holds the base of 10 plus
  // 10 for level 1, which is 20, and the store takes 12.
  Open(R"("farms": ["Home/Farm"], "baseCapacity": 12, "farmerBaseCapacity": 10)");
  Hire();
  EXPECT_EQ(World().Coin(), 0);
  Node& farmer = NodeAt(kFarmer);
  const auto& animator = farmer.Get<host::Animator>();
  for (const char* tool : {"Seeds", "Can", "Scythe"}) {
    ASSERT_TRUE(RunUntil([&] { return farmer.FindChild(tool)->IsActive(); }, 120)) << tool;
    // Anything east of -2 is on the farm's island, so the tools are used there and not beside the
    // silo.
    EXPECT_GT(farmer.Position().x, -2);
    EXPECT_EQ(farmer.Get<host::NavAgent>().Speed(), 1.5F);
  }

  ASSERT_TRUE(RunUntil([&] { return animator.GetInt("FarmState") == -1; }, 400));
  EXPECT_GE(FarmersBag().SumItems(), 20);
  ASSERT_TRUE(RunUntil(SaysFull));
  EXPECT_TRUE(Near(farmer.Position(), {-8, 0, 0}, 0.3F));
  EXPECT_FALSE(animator.GetBool("IsMoving"));
  EXPECT_EQ(DropsOut("Tomato"), 4) << "one for every third";
  // The store is full with 12 by now and the farmer still holds the rest. With 20 gathered, 8 are
  // left in the bag and 8 + 12 gives 20 again.
  const int gathered = FarmersBag().SumItems() + 12;
  // Time passes with nothing to do, to show that the store stays at its limit and the message is
  // not put up a second time.
  RunFor(3);
  EXPECT_EQ(Store().CountItem("Tomato"), 12);
  EXPECT_THAT(NodeAt("HUD").FindAllInChildren<FullMessage>(), SizeIs(1));

  ASSERT_TRUE(WalkTo(kAtTheDoor));
  ASSERT_TRUE(RunUntil([&] { return farmer.Position().x > -3; }));
  EXPECT_FALSE(SaysFull());
  // The farmer has emptied the bag and is on the way back, so everything gathered must be with the
  // player or in the store.
  EXPECT_EQ(Bag().SumItems() + Store().SumItems(), gathered);
}

TEST_F(SiloTest, LevelsCropsAndBagsComeBackAfterARestart) {
  Open(R"("farms": ["Home/Farm"])");
  Hire();
  // The price of the farmer's second level plus that of the silo's second level, bought in that
  // order below.
  World().SetCoin(1440 + 1500);
  ASSERT_TRUE(WalkTo(kAtTheDoor));
  Buy(1);
  Buy(0);
  Store().AddItem("Tomato", 7);
  // 70 is the limit of a level 2 bag, so the farmer comes back full and has to deposit before
  // farming.
  FarmersBag().AddItem("Tomato", 70);

  // The level has gained a farm since.
  Open();
  ASSERT_TRUE(HasFarmer());
  EXPECT_EQ(FarmersBag().CountItem("Tomato"), 70);
  // One level for each farm in the silo's list; 0 stands for the added farm, which has no farmer
  // yet.
  EXPECT_THAT(World().LoadSiloData("Silo Yard")->FarmerLevels, ElementsAre(2, 0));
  ASSERT_TRUE(RunUntil([] { return FarmersBag().SumItems() == 0; }, 15)) << "the bag was full";
  PutPlayerAt(kInSight);
  // 7 stored before the restart plus 70 from the bag make 77. The limit of 200 is that of level 2
  // and counts for each crop separately.
  EXPECT_THAT(TextsOf(Widget("SiloInfo")), ElementsAre("77/200", "0/200"));
}

TEST_F(SiloTest, AFarmerDepositsEachCropAsItsOwnKindAndNeedsNoDrops) {
  Open();
  Hire();
  // 30 and 30 fill the level 1 bag of 60, so the farmer goes to deposit instead of harvesting
  // more.
  FarmersBag().AddItem("Corn", 30);
  FarmersBag().AddItem("Tomato", 30);
  ASSERT_TRUE(RunUntil([] { return Store().CountItem("Corn") > 0; }));
  EXPECT_EQ(Store().CountItem("Tomato"), 30) << "the farm's own crop goes first";
  ASSERT_TRUE(RunUntil([] { return NodeAt(kFarmer).Position().x > -6; }));
  EXPECT_EQ(Store().CountItem("Corn"), 30);
  EXPECT_EQ(Store().SumItems(), 60);
  EXPECT_THAT(TakeWarnings(), Each(HasSubstr("Pool with name Corn doesn't exist")));
}

TEST_F(SiloTest, HandsOverAFifthAtATimeKindAfterKindUntilThePlayerLeaves) {
  Open();
  Store().AddItem("Tomato", 100);
  Store().AddItem("Corn", 100);
  // At level 1 the limit is 100 for each crop, so a full kind is refused.
  EXPECT_FALSE(At<Silo>("World/Yard/Silo").DepositCrop("Corn"));
  PutPlayerAt(kInSight);
  EXPECT_THAT(TextsOf(Widget("SiloInfo")), ElementsAre("100/100", "100/100"));

  // Arriving at the door starts the handover with 20 of 100. Stepping back into sight closes the
  // panel but lets the handover go on.
  PutPlayerAt(kAtTheDoor);
  PutPlayerAt(kInSight);
  // Each time a fifth of what is left goes over, rounded to the nearest: 80 gives 16, 64 gives 13
  // and 51 gives 10, so the bag goes from 20 to 36, 49 and 59.
  for (const int held : {36, 49, 59}) {
    ASSERT_TRUE(RunUntil([&] { return Bag().SumItems() == held; }, 0.1F)) << held;
  }
  EXPECT_EQ(DropsOut("Tomato"), 4);
  ASSERT_TRUE(RunUntil([] { return Bag().CountItem("Corn") > 0; }));
  EXPECT_THAT(TextsOf(Widget("SiloInfo")), ElementsAre("0/100", "80/100"));
  PutPlayerAt(kAway);
  RunFor(1);
  EXPECT_EQ(Bag().CountItem("Corn"), 20);
  EXPECT_EQ(Store().CountItem("Corn"), 80);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Pool with name Corn doesn't exist")));
}

TEST_F(SiloTest, ThePanelSellsWhatIsAffordableUpToTheHighestLevel) {
  Open(R"("farms": ["Home/Farm", "Locked/Farm"], "maxLevel": 3, "farmerMaxLevel": 2)");
  // One coin short of the silo's 1500 but enough for a farmer at 1200, so only the farmer's price
  // carries the exclamation mark.
  World().SetCoin(1499);
  PutPlayerAt(kAtTheDoor);
  EXPECT_EQ(View(), "View");
  EXPECT_EQ(RowText(Row(0)), "Silo (Lv. 1) | Capacity: 100 <color=#3FC36D>(+100)</color> | 1.5k");
  EXPECT_EQ(RowText(Row(1)), "No Farmer Hired | Hire | 1.2k!");
  EXPECT_EQ(RowText(Row(2)), "No Farm Found | Hire | 1.2k");
  EXPECT_EQ(Row(2).FindChild("Buy")->Child(0).Get<host::Image>().GetSprite()->Name(), "Corn");
  World().SetCoin(1200 + 1440 + 1500 + 1650);
  // Neither tap may cost anything. Row 0 was laid out while the coins were short and new coins
  // alone do not open it; row 2 belongs to a farm that is still locked.
  Buy(0);
  Buy(2);
  EXPECT_EQ(World().Coin(), 5790);

  Buy(1);
  EXPECT_THAT(Sounding(), Contains("Cash"));
  EXPECT_EQ(RowText(Row(1)),
            "Farmer 1 (Lv. 1) | Capacity: 60 <color=#3FC36D>(+10)</color> | Upgrade | 1.44k!");
  EXPECT_EQ(Row(1).FindChild("Buy")->Get<host::Image>().Tint(), (host::Color{0, 1, 0, 1}));
  // The second tap on row 1 is refused by level, with 3150 coins still there. The silo then takes
  // 1500 and 1650, which leaves 0 for its third tap.
  for (const int row : {1, 1, 0, 0, 0}) Buy(row);
  EXPECT_EQ(RowText(Row(0)), "Silo (Lv. 3) | Capacity: 300 | MAX");
  EXPECT_EQ(RowText(Row(1)), "Farmer 1 (Lv. 2) | Capacity: 70  | Upgrade | MAX");
  EXPECT_EQ(World().Coin(), 0);
  EXPECT_EQ(Widget("SiloPanel").ChildCount(), 3);
  EXPECT_THAT(host::SceneRoot().FindAllInChildren<Farmer>(), SizeIs(1));
}

TEST_F(SiloTest, ThePanelStaysWhileCropsArriveAndClosesHoweverThePlayerLeaves) {
  Open();
  PutPlayerAt(kAtTheDoor);
  // The crop comes in while the player already stands at the door, and must stay in the store
  // until the next arrival.
  EXPECT_TRUE(At<Silo>("World/Yard/Silo").DepositCrop("Tomato"));
  RunFor(0.5F);
  EXPECT_TRUE(Widget("SiloPanel").IsActive());
  EXPECT_EQ(Bag().SumItems(), 0);
  PutPlayerAt(kInSight);
  EXPECT_EQ(View(), "Overhead");
  EXPECT_THAT(TextsOf(Widget("SiloInfo")), ElementsAre("1/100", "0/100"));

  PutPlayerAt(kAtTheDoor);
  // A fifth of a single crop would round to 0, yet it is handed over, so the last ones do not get
  // stuck.
  EXPECT_EQ(Bag().SumItems(), 1);
  EXPECT_TRUE(Widget("SiloPanel").IsActive());
  // The player is gone from one frame to the next, without walking out, and a single long step has
  // to be enough to close everything.
  Player().Teleport(kAway);
  Step(host::kLongestFrame);
  ExpectAllAsItWas();
}

}  // namespace
}  // namespace test
