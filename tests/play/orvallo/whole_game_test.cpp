/*
 * Plays the shipped game through its levels as one simulated player and checks pace, saved
 * progress and unlocked content on the way. It is a single run: each stage starts from the
 * islands, coins and clock that the stage before has left, so the order of the calls matters.
 * Times come from the gamer's clock, in seconds.
 */
#include <iostream>

#include "game/farming/fruit_tree.h"
#include "game/save/save_system.h"
#include "host/storage/preferences.h"
#include "shipped_game.h"
#include "support/mishaps.h"

namespace test {
namespace {

constexpr float kMinute = 60;

class WholeGame : public ShippedGame {
 protected:
  /// Buys that many islands, or all, and expects none to take more than a few minutes.
  void Expand(int islands = 1000) {
    // The callback keeps this between its calls, so each check covers the time since the call
    // before and not since the start.
    float last = gamer.Clock();
    gamer.Expand([&] {
      EXPECT_LT(gamer.Clock() - std::exchange(last, gamer.Clock()), 6 * kMinute);
      // Compares before it counts down: with `islands` at 1 the first call answers false and the
      // second true.
      return islands-- == 0;
    });
  }

  void Mark(std::string_view milestone) {
    std::cout << host::Format("{} after {} min\n", milestone,
                              host::ToFixedText(gamer.Clock() / kMinute, 1, 1));
  }
};

TEST_F(WholeGame, IsPlayedFromTheTitleToTheLastIslandAndBack) {
  // A runtime takes its environment as it is when started, so the seed has to be set before
  // `Enter`.
  environment.seed = SizeOfRun("ORVALLO_SEED", 1);
  Enter();
  ASSERT_EQ(host::ActiveSceneName(), "Level01");
  gamer.WorkField(Nearest<Farm>());
  gamer.SellAll();
  Expand(1);
  Mark("the first island");
  EXPECT_LT(gamer.Clock(), 2 * kMinute);
  Expand(1);
  gamer.Shake(Nearest<FruitTree>());
  EXPECT_THAT(analytics->events, Contains(HasSubstr("tutorial_complete")));

  Expand(4);
  const int coins = World().Coin();
  const int items = Player().Inventory().SumItems();
  Enter();
  EXPECT_EQ(World().Coin(), coins);
  EXPECT_EQ(Player().Inventory().SumItems(), items);
  EXPECT_EQ(World().UnlockedIslands().size(), 11);

  Expand(4);
  gamer.LookAtMap();
  const Vec3 ashore = Here();
  gamer.Sail();
  EXPECT_GT(DistanceTo(ashore), 25);
  Expand();
  Mark("Level01");
  ASSERT_EQ(host::ActiveSceneName(), "Level02");
  EXPECT_THAT(gamer.Clock() / kMinute, testing::AllOf(testing::Gt(15), testing::Lt(25)));

  Expand(14);
  gamer.BuyUpgrades();
  Expand();
  Mark("Level02");
  ASSERT_EQ(host::ActiveSceneName(), "Level03");
  // Read back from the save once Level03 is active, so this checks what was stored and not what is
  // in play.
  const GameData second = SaveSystem::LoadData("Level02").value();
  EXPECT_THAT(second.AnimalLevels, ElementsAre(1, 0, 0));
  EXPECT_THAT(second.SiloDatabase,
              Contains(testing::Pointee(testing::FieldsAre(testing::_, 2, ElementsAre(2, 1)))));

  Expand();
  Mark("Level03");
  EXPECT_EQ(std::ssize(World().UnlockedIslands()), World().GetNode().ChildCount());
  for (const char* sight :
       {"collecting_Hen", "milking", "shearing", "catch", "hiring", "silo_contents", "map"}) {
    EXPECT_GT(gamer.TimesSeen(sight), 0) << sight;
  }

  gamer.ChooseLevel(1);
  EXPECT_EQ(World().UnlockedIslands().size(), 16);
  gamer.WorkField(Nearest<Farm>());
}

}  // namespace
}  // namespace test
