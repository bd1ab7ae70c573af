/*
 * Plays the tutorial in order with a restart before every step, then out of order, judging both by
 * the steps recorded in the preferences. A last test walks over each level's unlocked islands and
 * expects the coins unchanged.
 */
#include "game/farming/fruit_tree.h"
#include "host/storage/preferences.h"
#include "shipped_game.h"
#include "support/controls.h"

namespace test {
namespace {

class FirstSteps : public ShippedGame {
 protected:
  static bool Completed(const std::string& step) {
    // The quotes keep a step from matching inside a longer name; with no record yet, nothing is
    // found.
    return host::preferences::GetText("TutorialData").find('"' + step + '"') != std::string::npos;
  }

  void TendField() { gamer.WorkField(Nearest<Farm>()); }
};

TEST_F(FirstSteps, TheTutorialIsFinishedWithARestartAfterEveryStep) {
  const auto tapField = [&] {
    gamer.WalkTo(DoorOf(*Nearest<Farm>()));
    Tap(Widget("Controls/Farming"));
    gamer.Wait(0.1F);
  };
  // In order, since each step plays on from what the last one saved. The final one enters again
  // itself, so its completion is checked after that restart.
  const std::pair<std::string, std::function<void()>> steps[] = {
      {"Move",
       [&] {
         gamer.WalkTo({0, 0, 2});
       }},
      {"Seeding", tapField},
      {"Watering", tapField},
      {"Harvesting", [&] { TendField(); }},
      {"SellTomato", [&] { gamer.SellAll(); }},
      {"UnlockNewArea", [&] { gamer.BuyIsland(); }},
      {"FinishMainTutorial", [&] { gamer.BuyIsland(), Enter(); }},
  };
  for (const auto& [step, play] : steps) {
    Enter();
    EXPECT_FALSE(Completed(step)) << step;
    play();
    EXPECT_TRUE(Completed(step)) << step;
  }
}

TEST_F(FirstSteps, TheTutorialIsFinishedBySomeoneWhoRanAhead) {
  Enter();
  World().SetCoin(2000);
  gamer.BuyIsland();
  gamer.BuyIsland();
  gamer.Shake(Nearest<FruitTree>());
  // Two islands bought early must not count as having seeded.
  EXPECT_FALSE(Completed("Seeding"));

  TendField();
  gamer.SellAll();
  gamer.BuyIsland();
  gamer.Wait(25);
  gamer.Shake(Nearest<FruitTree>());
  EXPECT_TRUE(Completed("FinishMainTutorial"));
}

TEST_F(FirstSteps, EachLevelStartsAloneAndStrollingByAnOfferPaysNothing) {
  for (const char* level : {"Level01", "Level02", "Level03"}) {
    Restart(level);
    gamer.Wait(3);
    for (const auto& island : World().UnlockedIslands()) gamer.WalkTo(island->GetNode().Position());
    // An exact match catches coins spent as well as coins earned.
    EXPECT_EQ(World().Coin(), 500) << level;
  }
}

}  // namespace
}  // namespace test
