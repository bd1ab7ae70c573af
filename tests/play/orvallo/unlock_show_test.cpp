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
  struct Dearest {
    std::vector<bool> unlocked;
    host::Vec3Int position;
  };

  static Dearest AllButTheDearest() {
    Dearest dearest;
    std::size_t index = 0;
    int highest = 0;
    for (const auto& node : World().GetNode().Children()) {
      const int price = World().CalculateIslandPrice(node->SiblingIndex());
      if (!node->Get<Island>().IsUnlocked && price > highest) {
        index = dearest.unlocked.size();
        highest = price;
        dearest.position = node->Get<Island>().GetPosition();
      }
      dearest.unlocked.push_back(true);
    }
    dearest.unlocked.at(index) = false;
    return dearest;
  }

  static int CoinsInFlight() {
    return static_cast<int>(std::ranges::count_if(
        PoolManager::Instance()->GetNode().Children(),
        [](const Ref<Node>& drop) { return drop->IsActive() && drop->Name() == "Coin"; }));
  }

  /// The most coins out of the pool at once while a player with coins to spare buys the one
  /// island left, from its full price or from what is left of it. That may be the airfield,
  /// whence the player flies on.
  int PeakWhileBuying(const std::string& level, const Dearest& dearest, int left = 0) {
    Restart("Title");
    GameData data(1'000'000, dearest.unlocked);
    if (left > 0)
      data.Purchasers.push_back(std::make_shared<PurchaserData>(dearest.position, left));
    SaveSystem::SaveData(data, level);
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
  // With one coin fewer for each that flies, the pool runs dry when that much is left to pay.
  struct Case {
    std::string level;
    int coinsPerAnimation;
    int left;
  };
  const Case levels[] = {{"Level01", 50, 4215}, {"Level02", 87, 7335}, {"Level03", 158, 13290}};
  std::map<std::string, Dearest> dearest;
  for (const auto& each : levels) {
    Restart(each.level);
    dearest[each.level] = AllButTheDearest();
  }
  for (const auto& [level, coinsPerAnimation, left] : levels) {
    const int shipped = PeakWhileBuying(level, dearest[level]);
    EXPECT_LE(shipped, kCoinPool) << level;
    EXPECT_LE(PeakWhileBuying(level, dearest[level], left), kCoinPool) << level;
    EXPECT_THAT(TakeWarnings(), IsEmpty()) << level;

    const auto peakAt = [&](int coins, int from) {
      WriteAsset("props/UnlockPoint" + level, host::Format(kUnlockPointPaying, coins));
      return PeakWhileBuying(level, dearest[level], from);
    };
    EXPECT_EQ(peakAt(coinsPerAnimation, 0), shipped) << level;
    EXPECT_GT(peakAt(coinsPerAnimation - 1, left), kCoinPool) << level;
    EXPECT_THAT(TakeWarnings(),
                AllOf(Not(IsEmpty()), Each(HasSubstr("Coin because pool is empty"))))
        << level;
  }
}

}  // namespace
}  // namespace test
