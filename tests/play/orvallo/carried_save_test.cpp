/*
 * Plays two visits in one data folder, expecting each to begin with the progress that the one
 * before wrote down, even if that was in an earlier run.
 */
#include <cstdlib>

#include "host/storage/files.h"
#include "shipped_game.h"

namespace test {
namespace {

class CarriedSave : public ShippedGame {
 protected:
  static std::string Progress() {
    return host::Format("{} coins, {} items, {} islands, the next for {}", World().Coin(),
                        Player().Inventory().SumItems(), World().UnlockedIslands().size(),
                        CheapestIsland()->Price);
  }
};

// `scripts/test --arm` hands the folder to and fro between the two processors.
TEST_F(CarriedSave, IsPlayedOnFromWhereItWasLeft) {
  if (const char* folder = std::getenv("ORVALLO_CARRIED")) environment.dataFolder = folder;
  const auto note = environment.dataFolder / "progress.txt";
  for (int visit = 0; visit < 2; ++visit) {
    Enter();
    // Without a note, as in a fresh folder, the first visit must show a new game's figures.
    EXPECT_EQ(Progress(),
              host::ReadFile(note).value_or("500 coins, 0 items, 5 islands, the next for 740"));
    // The cast gives both branches the type void, as the conditional needs.
    visit == 0 ? void(gamer.BuyIsland()) : gamer.WorkField(Nearest<Farm>());
    host::ReplaceFile(note, Progress());
  }
}

}  // namespace
}  // namespace test
