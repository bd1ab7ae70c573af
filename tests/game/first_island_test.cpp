/*
 * Earns an island by input alone, through harvests, sales and a payment, and reopens the game
 * twice to show that progress is kept. Visit walks to a place and waits there, which is enough to
 * sell or pay. Harvest presses the one button for each of its three stages in turn.
 */
#include "game_test.h"

namespace test {
namespace {

/// Plays with the joystick and the HUD's buttons alone.
class FirstIslandTest : public GameTest {
 protected:
  void Visit(const Vec3& place) {
    // Starting each trip from one point makes the route to a place independent of the place before
    // it.
    ASSERT_TRUE(WalkTo({0, 0, -1}));
    ASSERT_TRUE(WalkTo(place));
    RunFor(1.5F);
  }

  void Harvest() {
    Visit({0, 0, 1});
    for (int round = 0; round < 3; ++round) {
      Click("Farming");
      ASSERT_TRUE(RunUntil([] { return Widget("Farming").IsActive(); }));
    }
    RunFor(1.1F);
  }

  void Sell() { Visit({-3, 0, -3}); }
  void Pay() { Visit({3.2F, 0, 0}); }

  static Lines Progress() {
    return {TextsOf(Widget("Coins")).at(0), TextsOf(Widget("Items")).at(0),
            TextsOf(NodeAt("Purchaser")).at(0)};
  }
};

TEST_F(FirstIslandTest, IsEarnedByFarmingAcrossARestart) {
  // A harvest sells for 40 to 80, so one does not pay for the island.
  Play({.islands = {{.name = "Home", .props = R"({"template": "Farm"}, {"template": "Stall"})"},
                    {"East", 1, 0, false}},
        .manager = R"("startingMoney": 0)"});
  AwaitFade();
  Harvest();
  const int earnings = 5 * Bag().CountItem("Tomato");
  Sell();
  ASSERT_EQ(World().Coin(), earnings);
  // The attempt also leads over the purchase point, where the coins in hand are paid, so the price
  // falls by the first earnings.
  EXPECT_FALSE(WalkTo({8, 0, 0}, 4)) << "the way is walled off";
  ASSERT_EQ(World().Purchasers().at(0)->Price, 110 - earnings);
  Harvest();
  Sell();
  // This crop stays unsold, so the restart has to keep items as well as coins and price. Three
  // harvests bring at least 120, enough for the 110.
  Harvest();

  const Lines before = Progress();
  Reopen();
  EXPECT_EQ(Progress(), before);

  AwaitFade();
  Sell();
  const int coins = World().Coin();
  Pay();
  EXPECT_EQ(World().Coin(), coins - (110 - earnings));
  EXPECT_TRUE(WalkTo({8, 0, 0}));
  EXPECT_NEAR(Player().GetNode().Position().y, 0, 0.1);
  EXPECT_THAT(TakeEvents(), ElementsAre("first_harvest_tomato", "first_sell_tomato",
                                        R"(unlock_island id="1" level=1 value=110)"));
  Reopen();
  EXPECT_TRUE(World().IsIslandUnlocked(1));
  EXPECT_THAT(World().Purchasers(), IsEmpty());
}

}  // namespace

}  // namespace test
