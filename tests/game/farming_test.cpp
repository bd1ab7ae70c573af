/*
 * Takes a field through sowing, watering and reaping, by the button or by direct calls, and checks
 * soil, timing and crops. Open starts the level and puts the player at the field's edge. Grow
 * brings the field to Grown with direct calls, waiting for each state before the next step, so
 * tests about grown plants can start there. Offered reads the button's icon to tell which work is
 * on offer.
 */
#include "game_test.h"

namespace test {
namespace {

using ::testing::Each;
using ::testing::Not;

const Vec3 kFieldEdge{0, 0, 1};

class FarmingTest : public GameTest {
 protected:
  // The stall matters for the drops too: without it there is no Tomato pool, which the test of a
  // harvest without drops relies on.
  void Open(const std::string& moreProps = R"(, {"template": "Stall"})") {
    Play({.islands = {{.name = "Home", .props = R"({"template": "Farm"})" + moreProps}}});
    AwaitFade();
    PutPlayerAt(kFieldEdge);
  }

  static Farm& Field() { return At<Farm>("World/Home/Farm"); }
  static Node& Cell(int index) { return Field().GetNode().Child(index); }
  static host::Color Shade(int index) { return Cell(index).Get<host::MeshRenderer>().Tint(); }

  static std::string Offered() {
    if (!Widget("Farming").IsActive()) return "";
    return Widget("Farming/Icon").Get<host::Image>().GetSprite()->Name();
  }

  /// Seconds until the farm is in that state.
  float TimeUntil(Farm::State state) {
    const double start = host::GameTime();
    // EXPECT lets the caller go on after a timeout, and the time returned is then the whole wait.
    EXPECT_TRUE(RunUntil([&] { return Field().GetState() == state; }));
    return static_cast<float>(host::GameTime() - start);
  }

  void Grow() {
    Field().PlantSeeds(Player().GetNode());
    EXPECT_NEAR(TimeUntil(Farm::State::Planted), 1.25, 0.05);
    Field().WaterPlants(Player().GetNode());
    EXPECT_NEAR(TimeUntil(Farm::State::Grown), 3, 0.1);
  }
};

TEST_F(FarmingTest, TheButtonLeadsThroughSowingWateringAndReaping) {
  environment.platform = host::Platform::Android;
  Open();
  Lines changes;
  Field().OnChangeState.Add(World(), [&](Farm::State from, Farm::State to) {
    changes.push_back(host::Format("{} {}", from, to));
  });
  EXPECT_EQ(Shade(0), Field().SoilDryColor(0));
  EXPECT_EQ(Shade(1), Field().SoilDryColor(1));
  EXPECT_EQ(Offered(), "Sow");
  Click("Farming");
  EXPECT_TRUE(NodeAt("Player/Seeds").IsActive());
  ASSERT_TRUE(RunUntil([] { return !Player().IsWorking(); }));
  EXPECT_EQ(Offered(), "") << "nothing to do while the seeds sprout";
  EXPECT_FALSE(NodeAt("Player/Seeds").IsActive());

  TimeUntil(Farm::State::Planted);
  EXPECT_EQ(Offered(), "Pour");
  Click("Farming");
  EXPECT_THAT(Sounding(), Contains("Water"));
  TimeUntil(Farm::State::Grown);
  EXPECT_THAT(Sounding(), Not(Contains("Water")));
  EXPECT_EQ(Shade(1), Field().SoilWetColor(1));

  EXPECT_EQ(Offered(), "Reap");
  Click("Farming");
  TimeUntil(Farm::State::None);
  // Some tomatoes may have landed already, so those in the bag and those in flight are added up.
  // Once the rest land, the bag must hold that same total. Four cells at 2 to 4 each allow 8 to
  // 16.
  const int thrown = Bag().CountItem("Tomato") + DropsOut("Tomato");
  RunFor(1.1F);
  EXPECT_EQ(Bag().CountItem("Tomato"), thrown);
  EXPECT_TRUE(thrown >= 8 && thrown <= 16) << thrown;
  EXPECT_EQ(Shade(1), Field().SoilDryColor(1));
  EXPECT_EQ(Cell(0).ChildCount(), 0);
  EXPECT_THAT(changes, ElementsAre("None Planted", "Planted Grown", "Grown None"));
  EXPECT_THAT(phone->vibrations, ElementsAre(200));
}

TEST_F(FarmingTest, NoWorkIsOfferedOutsideOrToALockedPlayer) {
  Open();
  Click("Farming");
  PutPlayerAt({0, 0, -2});
  EXPECT_FALSE(Player().IsWorking());
  PutPlayerAt(kFieldEdge);
  Player().IsControllable = false;
  Grow();
  EXPECT_EQ(Offered(), "");
}

TEST_F(FarmingTest, AHarvestWithoutDropsIsStillCredited) {
  Open("");
  Grow();
  EXPECT_EQ(Field().HarvestPlants(Player().GetNode()), 4);
  RunFor(1.15F);
  EXPECT_EQ(Bag().SumItems(), 0);
  RunFor(2);
  // Each tomato that found no drop leaves one warning, so the number of warnings is also the
  // number due in the bag.
  const Lines unlent = TakeWarnings();
  EXPECT_THAT(unlent, Each(HasSubstr("Pool with name Tomato doesn't exist")));
  EXPECT_EQ(Bag().CountItem("Tomato"), std::ssize(unlent));
  EXPECT_GE(unlent.size(), 8U);
}

TEST_F(FarmingTest, GrownPlantsLeanAwayFromAVisitorAndBack) {
  Open();
  Grow();
  Node& plant = Cell(1).Child(0);
  PutPlayerAt({-0.5F, 0, 2});
  RunFor(1.1F);
  // This is a lean of about 20 degrees, whose cosine is 0.94 and whose sine is 0.34.
  EXPECT_TRUE(Near(plant.Up(), {0, 0.94F, 0.34F}, 0.06F));
  PutPlayerAt({0, 0, -2});
  RunFor(1.1F);
  EXPECT_TRUE(Near(plant.Up(), host::kUp));
}

TEST_F(FarmingTest, ANeighbouringFieldIsWorkedTooButNeverOutOfTurn) {
  Open(R"(, {"template": "Farm", "name": "Long", "position": [0, 0, 2],
             "components": {"Farm": {"length": 4, "width": 1}}})");
  Farm& neighbour = At<Farm>("World/Home/Long");
  Grow();
  // Grow sows and then waters from the edge of the main field. The neighbour's first cell was sown
  // along with it, yet it stays at Sprout and does not take the water while its own farm is not
  // fully planted.
  EXPECT_EQ(neighbour.GetNode().Child(0).Get<Soil>().GetSoilState(), Soil::State::Sprout);

  PutPlayerAt({3, 0, 0.5F});
  neighbour.PlantSeeds(Player().GetNode());
  EXPECT_TRUE(RunUntil([&] { return neighbour.GetState() == Farm::State::Planted; }, 2));
}

TEST_F(FarmingTest, WorkersAreSentToCellsThatNeedWork) {
  Open();
  for (const int cell : {0, 1, 3}) {
    Cell(cell).Get<Soil>().SetSoilState(Soil::State::Seed, Player().GetNode());
  }
  // Cell 2 is the one cell left unsown. Asking ten times would expose a choice that varies between
  // calls.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Field().GetTargetSoilPosition(), Cell(2).Position());
}

}  // namespace

}  // namespace test
