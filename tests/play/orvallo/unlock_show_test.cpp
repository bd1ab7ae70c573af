#include <algorithm>
#include <map>

#include "game/items/pool_manager.h"
#include "game/save/save_system.h"
#include "shipped_game.h"

namespace test {
namespace {

using ::testing::AllOf;
using ::testing::Each;
using ::testing::Not;

constexpr int kCoinPool = 100;

/// In place of a level's own, with another number of coins paid for each that flies.
constexpr std::string_view kUnlockPointPaying =
    R"({"template": "props/UnlockPoint", "components": {"Purchaser": {"coinsPerAnimation": {}}}})";

class UnlockShow : public ShippedGame {
 protected:
  UnlockShow() { PutOwnAssetsFirst(); }

  /// Of the level that is open: all islands bought but the one that costs most.
  static std::vector<bool> AllButTheDearest() {
    std::vector<bool> unlocked;
    std::size_t dearest = 0;
    int highest = 0;
    for (const auto& node : World().GetNode().Children()) {
      const int price = World().CalculateIslandPrice(node->SiblingIndex());
      if (!node->Get<Island>().IsUnlocked && price > highest) {
        dearest = unlocked.size();
        highest = price;
      }
      unlocked.push_back(true);
    }
    unlocked.at(dearest) = false;
    return unlocked;
  }

  static int CoinsInFlight() {
    return static_cast<int>(std::ranges::count_if(
        PoolManager::Instance()->GetNode().Children(),
        [](const Ref<Node>& drop) { return drop->IsActive() && drop->Name() == "Coin"; }));
  }

  /// The most coins out of the pool at once while a player with coins to spare buys the one
  /// island left. That may be the airfield, whence the player flies on.
  int PeakWhileBuying(const std::string& level, const std::vector<bool>& unlocked) {
    Restart("Title");
    SaveSystem::SaveData(GameData(1'000'000, unlocked), level);
    Restart(level);
    int peak = 0;
    Gamer buyer{[&] {
      Step();
      peak = std::max(peak, CoinsInFlight());
    }};
    buyer.Wait(3);
    buyer.Expand([&] { return World().Purchasers().empty(); });
    EXPECT_THAT(SaveSystem::LoadData(level).value().UnlockedIslands, Each(true)) << level;
    return peak;
  }
};

TEST_F(UnlockShow, EachLevelFliesAsManyCoinsAsThePoolAllowsForItsDearestIsland) {
  const std::pair<std::string, int> levels[] = {{"Level01", 50}, {"Level02", 87}, {"Level03", 155}};
  std::map<std::string, std::vector<bool>> unlocked;
  for (const auto& [level, coinsPerAnimation] : levels) {
    Restart(level);
    unlocked[level] = AllButTheDearest();
  }
  for (const auto& [level, coinsPerAnimation] : levels) {
    const int shipped = PeakWhileBuying(level, unlocked[level]);
    EXPECT_LE(shipped, kCoinPool) << level;
    EXPECT_THAT(TakeWarnings(), IsEmpty()) << level;

    const auto peakAt = [&](int coins) {
      WriteAsset("props/UnlockPoint" + level, host::Format(kUnlockPointPaying, coins));
      return PeakWhileBuying(level, unlocked[level]);
    };
    EXPECT_EQ(peakAt(coinsPerAnimation), shipped) << level;
    EXPECT_GT(peakAt(coinsPerAnimation - 1), kCoinPool) << level;
    EXPECT_THAT(TakeWarnings(),
                AllOf(Not(IsEmpty()), Each(HasSubstr("Coin because pool is empty"))))
        << level;
  }
}

}  // namespace
}  // namespace test
