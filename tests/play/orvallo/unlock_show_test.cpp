#include <algorithm>
#include <map>

#include "game/items/pool_manager.h"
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

  /// What is left of the dearest island's price, and the coins of the player who comes to pay it.
  struct Visit {
    int left = 0;
    int coins = 0;
  };

  /// Of the level that is open: all islands bought but the one that costs most.
  struct Dearest {
    std::vector<bool> unlocked;
    host::Vec3Int position;
    int price = 0;
  };

  static Dearest AllButTheDearest() {
    Dearest dearest;
    std::size_t index = 0;
    for (const auto& node : World().GetNode().Children()) {
      const int price = World().CalculateIslandPrice(node->SiblingIndex());
      if (!node->Get<Island>().IsUnlocked && price > dearest.price) {
        index = dearest.unlocked.size();
        dearest.price = price;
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

  /// The most coins out of the pool at once during one visit to the dearest island, which ends
  /// when it is bought or the player has no coins left.
  int PeakOfVisit(const std::string& level, const Dearest& dearest, const Visit& visit) {
    GameData data(visit.coins, dearest.unlocked);
    data.Purchasers.push_back(std::make_shared<PurchaserData>(dearest.position, visit.left));
    EnterWithSave(level, data);
    gamer.Wait(3);
    gamer.WalkOutOn(LandingToward(Vec3(dearest.position)), 0.05F);
    int peak = 0;
    const auto offer = CheapestIsland();
    for (int frame = 0; frame < 6 * 60 && offer->Price > 0 && World().Coin() > 0; ++frame) {
      Step();
      peak = std::max(peak, CoinsInFlight());
    }
    EXPECT_TRUE(offer->Price == 0 || World().Coin() == 0) << level << " takes more than a visit";
    return peak;
  }
};

TEST_F(UnlockShow, EachLevelFliesAsManyCoinsAsThePoolAllowsForItsDearestIsland) {
  // For each level, the visits that fly the most coins at once: with its own number of coins for
  // each that flies, and with one fewer, when the pool runs dry.
  struct Case {
    std::string level;
    int coinsPerAnimation;
    Visit worst;
    Visit worstWithOneLess;
  };
  const Case levels[] = {{"Level01", 54, {4169, 4163}, {4204, 4197}},
                         {"Level02", 92, {7282, 7269}, {7305, 7292}},
                         {"Level03", 168, {13295, 13272}, {13245, 13222}}};
  std::map<std::string, Dearest> dearest;
  for (const auto& each : levels) {
    Restart(each.level);
    dearest[each.level] = AllButTheDearest();
  }
  for (const auto& [level, coinsPerAnimation, worst, worstWithOneLess] : levels) {
    EXPECT_LE(PeakOfVisit(level, dearest[level], {dearest[level].price, 1'000'000}), kCoinPool)
        << level;
    const int shipped = PeakOfVisit(level, dearest[level], worst);
    EXPECT_LE(shipped, kCoinPool) << level;
    EXPECT_THAT(TakeWarnings(), IsEmpty()) << level;

    const auto peakAt = [&](int coins, const Visit& visit) {
      WriteAsset("props/UnlockPoint" + level, host::Format(kUnlockPointPaying, coins));
      return PeakOfVisit(level, dearest[level], visit);
    };
    EXPECT_EQ(peakAt(coinsPerAnimation, worst), shipped) << level;
    EXPECT_GT(peakAt(coinsPerAnimation - 1, worstWithOneLess), kCoinPool) << level;
    EXPECT_THAT(TakeWarnings(),
                AllOf(Not(IsEmpty()), Each(HasSubstr("Coin because pool is empty"))))
        << level;
  }
}

}  // namespace
}  // namespace test
