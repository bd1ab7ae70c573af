/*
 * Drives purchases and sales by placing the player at the shore or the counter and letting frames
 * pass. Open starts a level with a stall and a locked neighbour, then records each change of the
 * coin count. Tests compare that record with the exact steps of a payment or sale.
 */
#include "game/economy/stall.h"
#include "game_test.h"

namespace test {
namespace {

using ::testing::AnyOf;
using ::testing::Each;

const Vec3 kShore{3.2F, 0, 0};
const Vec3 kCounter{-3, 0, -3};

class EconomyTest : public GameTest {
 protected:
  /// With a stall, and a neighbour that costs `price`.
  void Open(int coins, int price = 100) {
    Play({.islands = {{"East", 1, 0, false}, {.name = "Home", .props = R"({"template": "Stall"})"}},
          .manager = host::Format(R"("startingMoney": {}, "baseUnlockPrice": {})", coins, price)});
    // The callback keeps the previous count in its own copy of `last`, so it has to be mutable.
    // Going from 500 to 480 records -20.
    World().OnCoinChanged.Add(World(), [this, last = coins](int now) mutable {
      changes.push_back(now - std::exchange(last, now));
    });
  }

  std::vector<int> changes;
};

TEST_F(EconomyTest, AnUnlockPointTakesAFifthEachFrame) {
  Open(500);
  Player().Teleport(kShore);
  ASSERT_TRUE(RunUntil([&] { return !changes.empty(); }));
  EXPECT_EQ(DropsOut("Coin"), 2);
  RunFrames(18);
  // Each payment is a fifth of what is still owed, rounded to the nearest coin but at least 1: 100
  // gives 20, 80 gives 16, 64 gives 13, and 2 still gives 1. The 19 payments are the first one and
  // those of the 18 frames after it.
  EXPECT_THAT(changes, ElementsAre(-20, -16, -13, -10, -8, -7, -5, -4, -3, -3, -2, -2, -1, -1, -1,
                                   -1, -1, -1, -1));
  EXPECT_FALSE(NodeAt("World/East").IsActive());
  Step();
  EXPECT_TRUE(NodeAt("World/East").IsActive());
  RunFor(1.1F);
  EXPECT_TRUE(World().IsIslandUnlocked(0));
  EXPECT_EQ(host::SceneRoot().FindChild("Purchaser"), nullptr);
  EXPECT_EQ(DropsOut("Coin"), 0);
}

TEST_F(EconomyTest, PayingStopsWithTheCoinsOrOnLeaving) {
  Open(30);
  PutPlayerAt(kShore);
  RunFor(1);
  // A fifth of the remaining 80 would be 16, but just 10 coins are left, so 10 are paid and 70
  // stay owed.
  EXPECT_THAT(changes, ElementsAre(-20, -10));
  EXPECT_THAT(TextsOf(NodeAt("Purchaser")), ElementsAre("70"));

  World().SetCoin(500);
  PutPlayerAt(kShore);
  PutPlayerAt(host::kZero);
  RunFor(1);
  const int left = World().Purchasers().at(0)->Price;
  EXPECT_GT(left, 0);
  EXPECT_LT(left, 70);
  // The part paid is 70 - left, and 500 less that is 430 + left.
  EXPECT_EQ(World().Coin(), 430 + left);
}

TEST_F(EconomyTest, AHugePriceIsPaidWithABoundedShow) {
  Open(INT_MAX, INT_MAX);
  PutPlayerAt(kShore);
  ASSERT_TRUE(RunUntil([] { return World().IsIslandUnlocked(0); }, 5));
  EXPECT_EQ(World().Coin(), 0);
  EXPECT_LT(NodeAt("Pools").ChildCount(), 2000);
  EXPECT_THAT(TakeWarnings(), Each(HasSubstr("pool is empty")));
}

TEST_F(EconomyTest, TradeGoesOnWithoutCoinsOrDropsToShow) {
  WriteAsset("Items/Coin", R"({"type": "ItemData"})");
  WriteAsset("Items/Goldfish", R"({"type": "ItemData", "itemId": "Goldfish", "price": 20})");
  Open(70);
  Bag().AddItem("Goldfish", 1);
  Bag().AddItem("Tomato", 2);
  PutPlayerAt(kCounter);
  RunFor(2);
  EXPECT_EQ(World().Coin(), 100);
  PutPlayerAt(kShore);
  RunFor(2);
  EXPECT_TRUE(World().IsIslandUnlocked(0));
  EXPECT_THAT(TakeWarnings(), Each(AnyOf(HasSubstr("Coin"), HasSubstr("Goldfish"))));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Stall")));
}

TEST_F(EconomyTest, AStallBuysAThirdEachStepOfWhatItAccepts) {
  Open(0);
  Bag().AddItem("Sunfish", 4);
  Bag().AddItem("Tomato", 10);
  Bag().AddItem("Goldfish", 1);
  std::vector<int> left;
  StallManager::Instance()->OnStallSellItem.Add(
      World(), [&](Stall&, const Item& item) { left.push_back(item.Amount); });
  PutPlayerAt(kCounter);
  RunFor(0.8F);
  // A third of ten tomatoes is 3, which at 5 coins each makes 15; then 2, 2, 1, 1 and 1 are sold.
  // Each kind ends with a step that sells nothing, hence the zeros. The four Sunfish are not
  // accepted and stay in the bag.
  EXPECT_THAT(changes, ElementsAre(15, 10, 10, 5, 5, 5, 0, 20, 0));
  EXPECT_THAT(left, ElementsAre(7, 5, 3, 2, 1, 0, 0, 0, 0));
  EXPECT_THAT(TextsOf(Widget("Items")), ElementsAre("4"));
  EXPECT_THAT(TakeEvents(), ElementsAre("first_sell_tomato", "first_sell_fish"));
  EXPECT_EQ(DropsOut("Tomato"), 7);
  RunFor(0.65F);
  EXPECT_EQ(DropsOut("Coin"), 9);
  RunFor(1);
  EXPECT_EQ(DropsOut("Tomato") + DropsOut("Coin"), 0);
}

TEST_F(EconomyTest, TheKeepersPricesAndTheSaleLastWhileThePlayerStays) {
  Open(5);
  Bag().AddItem("Apple", INT_MAX);
  PutPlayerAt(kCounter);
  // A third of INT_MAX is 715,827,882 apples. Even at 3 coins each, they and the 5 coins in hand
  // would exceed an int, so the count has to stop at the limit instead of wrapping.
  EXPECT_EQ(World().Coin(), INT_MAX);
  EXPECT_THAT(TextsOf(Widget("MerchantInfo")), ElementsAre("5", "1.2k", "20"));
  EXPECT_TRUE(Near(Widget("MerchantInfo").Position(),
                   host::MainCamera()->WorldToScreen({-3, 4, -3}), 0.1F));
  PutPlayerAt(host::kZero);
  const int apples = Bag().CountItem("Apple");
  RunFor(1);
  EXPECT_EQ(Bag().CountItem("Apple"), apples);
  EXPECT_EQ(NodeAt("HUD").FindInChildren<MerchantInfo>(), nullptr);
}

}  // namespace

}  // namespace test
