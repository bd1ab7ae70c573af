/*
 * Plays small scenes built from JSON and checks how payments, sellers, popups and decorations
 * behave in game time. Most tests open a paying spot, set the Money counter, move bodies in and
 * out of its reach with Put, let time run, and then read back the counter, the shown price and the
 * number of unlocks. The remaining tests play a shop, a crate, a market, a chest or a star in the
 * same way. Expected figures depend on a default price of 100 that takes about four seconds to
 * pay, so a change to the Spot template shifts many of them.
 */
#include "kit/interactables/gathering_tool_seller.h"
#include "kit/interactables/unlocker.h"
#include "kit_test.h"

namespace test {
namespace {

class TradeTest : public KitTest {
 protected:
  /// A spot whose `Unlocker` has these fields too. "Unlocks" counts the unlocks in tenths of its
  /// fill, and the second one switches "Gate" off.
  void OpenSpot(int money, const std::string& fields = {}) {
    // The extra fields are spliced into the Unlocker object behind a comma, so pass bare members
    // without outer braces.
    Play(R"({"template": "Player"}, {"template": "Visitor"},
      {"name": "Unlocks", "components": {"Image": {"fill": 0}, "Timer": {"_duration": 10},
        "TimerMonitor": {"_timer": ".", "_image": "."}}},
      {"name": "Gate", "components": {"MultipleUnlocker": {
        "_onUnlocked": [{"target": ".", "method": "SetActive", "value": false}]}}},
      {"template": "Spot", "components": {"Unlocker": {
        "_onUnlocked": [{"target": "Unlocks", "method": "Add", "value": 1},
                        {"target": "Gate", "method": "Unlock"}])" +
         (fields.empty() ? "" : ", " + fields) + "}}}");
    Counter("Money").SetRuntimeValue(money);
  }

  // Each unlock adds 1 to a timer of 10, so two unlocks give a fill of 0.2 and a result of 2.
  // Rounding absorbs the float error that an exact comparison would trip over.
  static int Unlocks() { return host::RoundToInt(10 * FillAt("Unlocks")); }

  // Measures whole frames of game time, so callers compare with a tolerance. A balance that never
  // reaches zero is recorded as a failure, yet a time is still returned.
  float SecondsUntilBroke() {
    const double start = host::GameTime();
    EXPECT_TRUE(RunUntil([] { return Money() == 0; }));
    return static_cast<float>(host::GameTime() - start);
  }
};

TEST_F(TradeTest, ASpotKeepsWhatWasPaidAndTimesEachPaymentFromZero) {
  OpenSpot(30);
  Put("Player", host::kZero);
  // 30 of 100 at four seconds for the full price is 1.2 seconds.
  EXPECT_NEAR(SecondsUntilBroke(), 1.2F, 0.08F);
  // New money while the player still stands there must not resume the payment that ran dry; the
  // price stays at 70.
  Counter("Money").SetRuntimeValue(50);
  RunFor(1);
  EXPECT_EQ(TextAt("Spot/Price"), "70");

  Put("Player", kAway);
  Put("Player", host::kZero);
  // The clock restarts at zero but the 30 already paid stays paid. The first 1.2 seconds therefore
  // take nothing, and the 50 coins follow until 80 of 100 is reached at 3.2 seconds.
  EXPECT_NEAR(SecondsUntilBroke(), 3.2F, 0.08F);
  EXPECT_FLOAT_EQ(FillAt("Spot/Bar"), 0.8F);

  Counter("Money").SetRuntimeValue(150);
  Put("Player", kAway);
  Put("Player", host::kZero);
  RunFor(6);
  // Just the missing 20 is taken. The spot then switches itself off, while Gate stays on because
  // it has had one of its two unlocks.
  EXPECT_EQ(Money(), 130);
  EXPECT_EQ(Unlocks(), 1);
  EXPECT_FALSE(NodeAt("Spot").IsActive());
  EXPECT_TRUE(NodeAt("Gate").IsActive());
}

// The spot waits for the player to stand still before it starts, but movement after that does not
// stop it. Paying runs for roughly 1.2 seconds until the player leaves, which costs about 30 of
// the 100 coins; the tolerance covers the delay before the start.
TEST_F(TradeTest, PayingStartsAtAStandstillAndEndsOnlyOnLeaving) {
  OpenSpot(100);
  Steer({0.1F, 0});
  Put("Player", host::kZero);
  RunFor(0.5F);
  EXPECT_EQ(Money(), 100);
  Steer({0, 0});
  RunFor(0.2F);
  Steer({0.1F, 0});
  RunFor(1);
  Put("Player", kAway);
  Steer({0, 0});
  RunFor(4);
  EXPECT_NEAR(Money(), 71, 3);
  EXPECT_EQ(TextAt("Spot/Price"), host::ToText(Money()));
}

// 250 coins buy two unlocks and leave 50 paid toward a third, within 4 + 4 + 2 seconds for a
// linear ease. OutBack overshoots its end and InBack dips below its start, so the amount taken has
// to be kept within the price and must not run backwards.
TEST_F(TradeTest, ARepeatingSpotNeverTakesMoreThanItsPriceWhateverTheEase) {
  for (const std::string ease : {"Linear", "OutBack", "InBack", "OutBounce"}) {
    SCOPED_TRACE(ease);
    OpenSpot(250, R"("_workMultipleTimes": true, "_spendingSpeedCurve": ")" + ease + '"');
    Put("Player", host::kZero);
    RunFor(11);
    EXPECT_EQ(Unlocks(), 2);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(TextAt("Spot/Price"), "50");
    EXPECT_FALSE(NodeAt("Gate").IsActive());
    // Ends the session so that the next ease begins with a fresh scene and counters.
    Quit();
  }
}

TEST_F(TradeTest, MoneySpentElsewhereDuringAPaymentIsNotSpentAgain) {
  OpenSpot(100);
  Put("Player", host::kZero);
  ASSERT_TRUE(RunUntil([] { return Money() == 80; }));
  // 20 is paid by now, and this leaves 10 in the purse. The spot may take just those 10, so its
  // price ends at 100 - 20 - 10 = 70.
  Counter("Money").Subtract(70);
  RunFor(4);
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(TextAt("Spot/Price"), "70");
}

TEST_F(TradeTest, CarriedItemsArePaidFirstAndTheCounterCoversTheRest) {
  OpenSpot(0, R"("_requiredResource": "Wood", "_requiredResourceAmount": 5,
                 "_spendingDuration": 0, "_visualFeedbackSpawnRate": 40)");
  Stock("Player", "Wood", 3);
  Counter("WoodCount").Add(3);
  Put("Player", host::kZero);
  // With a spending duration of zero the price is settled on entry, so these checks come before
  // any time is run. The flying items are still out and need the 0.4 seconds below to land.
  EXPECT_EQ(Unlocks(), 1);
  EXPECT_EQ(Held("Player", "Wood"), 0);
  EXPECT_EQ(Counter("WoodCount").RuntimeValue(), 1);
  EXPECT_EQ(ItemsOut("Wood"), 4);
  RunFor(0.4F);
  EXPECT_EQ(ItemsOut("Wood"), 0);
}

// 24 coins are gone after about one second, and steps 5, 10, 15 and 20 each send a coin flying.
// The jump of 10 seconds outlasts the test, so all four are still out when they are counted.
TEST_F(TradeTest, ALowerFeedbackRateFliesAnItemOnEveryFifthStep) {
  OpenSpot(24, R"("_visualFeedbackSpawnRate": 36, "_jumpDuration": 10)");
  Put("Player", host::kZero);
  RunFor(2);
  EXPECT_EQ(ItemsOut("Coin"), 4);
}

TEST_F(TradeTest, ANewCarrierEndsTheEarlierOnesCheckAndPayment) {
  OpenSpot(100);
  // Moving keeps the player's check for a standstill pending, so the visitor's arrival has
  // something to replace.
  Steer({0.1F, 0});
  Put("Player", host::kZero);
  Put("Visitor", host::kZero);
  Put("Visitor", kAway);
  const int left = Money();
  Steer({0, 0});
  RunFor(1);
  // The player has stood still inside for a second, but the visitor's arrival ended that check and
  // the visitor's leaving does not bring it back.
  EXPECT_EQ(Money(), left);

  // The two take turns as the latest carrier, ending with the visitor, who is then destroyed while
  // inside. A full payment would take four seconds, so more than 90 coins left after five shows
  // that neither kept paying; the margin allows for a few coins taken on the way.
  Put("Visitor", host::kZero);
  Put("Player", kAway);
  Put("Player", host::kZero);
  Put("Visitor", kAway);
  Put("Visitor", host::kZero);
  host::Destroy(NodeAt("Visitor"));
  RunFor(5);
  EXPECT_GT(Money(), 90);
  EXPECT_EQ(TextAt("Spot/Price"), host::ToText(Money()));
}

TEST_F(TradeTest, APriceOfZeroTakesNothingAndANewPriceRestartsThePayment) {
  OpenSpot(100, R"("_requiredResourceAmount": 0)");
  Put("Player", host::kZero);
  RunFor(1);
  EXPECT_EQ(Money(), 100);
  // A price of zero does not count as paid, so nothing unlocks either.
  EXPECT_EQ(Unlocks(), 0);

  auto& spot = At<Interactables::Unlocker>("Spot");
  spot.SetRequiredResource(100);
  Put("Player", kAway);
  Put("Player", host::kZero);
  ASSERT_TRUE(RunUntil([] { return Money() == 60; }));
  // 40 is already paid, more than the new price, but it does not count toward it. Another 10 is
  // taken, leaving 50, and that unlocks once.
  spot.SetRequiredResource(10);
  RunFor(5);
  EXPECT_EQ(Money(), 50);
  EXPECT_EQ(Unlocks(), 1);
}

TEST_F(TradeTest, AToolIsPaidForOnlyOnce) {
  Play(R"({"template": "Player"}, {"template": "Shop"})");
  auto& shop = At<Interactables::GatheringToolSeller>("Shop");
  Counter("Money").SetRuntimeValue(90);
  // 90 is short of the tool's price of 100, so the purchase must change nothing.
  shop.Buy();
  EXPECT_EQ(Money(), 90);
  EXPECT_FALSE(NodeAt("Shop/Sold").IsActive());

  Counter("Money").SetRuntimeValue(200);
  shop.Buy();
  // A repeat purchase with enough money left must neither charge again nor add a second entry to
  // the tools.
  shop.Buy();
  EXPECT_EQ(Money(), 100);
  EXPECT_THAT(Tools().RuntimeValue(), ElementsAre(2));
  EXPECT_EQ(TextAt("Amount"), "100");
  EXPECT_TRUE(NodeAt("Shop/Sold").IsActive());
}

TEST_F(TradeTest, ATextSellerFollowsItsListAndPaysOnLanding) {
  Play(R"({"template": "Crate", "components": {"Timer": {"_duration": 0}, "SellerFloatingText": {
    "_inventory": ".", "_timer": ".", "_sellingPoint": ".", "_definition": {
      "type": "SellerFloatingTextDefinition", "IncomeResource": "Money", "JumpDuration": 0.5,
      "FloatingTextResourceAnimator": "Amounts", "SellableItemDefinitions": ["Gem", "Plank"]}}}})");
  // Stocked out of list order on purpose: sales go by the definition's list, both gems at 7 and
  // then the plank at 25, giving totals of 7, 14 and 39. Wood is not listed and stays in the
  // crate.
  for (const char* kind : {"Gem", "Plank", "Wood", "Gem"}) Stock("Crate", kind);
  std::vector<int> totals;
  Counter("Money").ValueSet.Add(NodeAt("Crate"), [&](int total) { totals.push_back(total); });
  RunFor(0.4F);
  // The jump lasts 0.5 seconds, so nothing may be paid at 0.4 and everything must be by 0.6.
  EXPECT_THAT(totals, IsEmpty());
  RunFor(0.2F);
  EXPECT_THAT(totals, ElementsAre(7, 14, 39));
  EXPECT_EQ(ItemsOut("Gem") + ItemsOut("Plank"), 0);
  EXPECT_EQ(Held("Crate", "Wood"), 1);
  EXPECT_EQ(TextAt("Amount"), "7");
  RunFor(1);
  EXPECT_FALSE(NodeAt("Amount").IsActive());
  EXPECT_TRUE(Near(NodeAt("Amount").Position(), {0, 3, 0}));
}

TEST_F(TradeTest, ACoinPaysWhenItArrivesOrAtOnceWithNowhereToFly) {
  Play(R"({"template": "Market"}, {"template": "HUD"})");
  Stock("Market", "Plank");
  ASSERT_TRUE(RunUntil([] { return ItemsOut("Plank") == 0; }));
  RunFor(1.25F);
  // The coin has reached the purse but is not yet credited; the text changes a moment later,
  // together with the coin's disappearance and the purse's bounce.
  EXPECT_EQ(TextAt("HUD/Money"), "0");
  EXPECT_TRUE(Near(NodeAt("HUD/Purse/FlyingCoin").Position(), NodeAt("HUD/Purse").Position()));
  RunFor(0.1F);
  EXPECT_EQ(TextAt("HUD/Money"), "25");
  EXPECT_FALSE(NodeAt("HUD/Purse/FlyingCoin").IsActive());
  EXPECT_GT(NodeAt("HUD/Purse").LocalScale().x, 1);
  RunFor(0.3F);
  EXPECT_EQ(NodeAt("HUD/Purse").LocalScale(), host::kOne);

  // Without an active HUD there is no purse to fly to, so the income must be credited directly
  // instead of being lost.
  NodeAt("HUD").SetActive(false);
  Stock("Market", "Plank");
  ASSERT_TRUE(RunUntil([] { return ItemsOut("Plank") == 0; }));
  EXPECT_EQ(Money(), 50);
}

TEST_F(TradeTest, APopupAndALidAnswerOnlyThePlayerAlsoOnAQuickReturn) {
  Play(R"({"template": "Player"}, {"template": "Visitor"}, {"name": "Chest",
    "components": {"BoxCollider": {"isTrigger": true}, "LidOpener": {"_lidTransform": "Lid"},
                   "InteractablePopup": {"_canvas": "Sign", "_lookAtConstraint": "Sign"}},
    "children": [{"name": "Lid"}, {"name": "Sign", "active": false, "scale": 0,
      "components": {"Canvas": {"space": "World"}, "LookAtConstraint": {}}}]})");
  Node& sign = NodeAt("Chest/Sign");
  Put("Visitor", host::kZero);
  EXPECT_FALSE(sign.IsActive());
  // Enters, leaves and enters again with no time run in between, so the closing motion must not
  // win over the second opening.
  for (const Vec3& place : {host::kZero, kAway, host::kZero}) Put("Player", place);
  RunFor(0.6F);
  EXPECT_TRUE(sign.IsActive());
  EXPECT_EQ(sign.LocalScale(), host::kOne);
  // The chest stands at the origin, so the camera's position is also the direction toward it. The
  // sign's forward axis points the opposite way.
  EXPECT_TRUE(Near(sign.Forward(), -host::Normalized(NodeAt("Camera").Position())));
  EXPECT_TRUE(Near(NodeAt("Chest/Lid").Up(), host::kForward));
  Put("Player", kAway);
  RunFor(0.6F);
  EXPECT_FALSE(sign.IsActive());
  EXPECT_TRUE(Near(NodeAt("Chest/Lid").Up(), host::kUp));
}

TEST_F(TradeTest, ADecorationGoesOnFromWhereItWasSwitchedOff) {
  Play(R"({"name": "Star", "position": [0, 2, 0], "components": {
    "InteractableTweener": {"_tweenRotateEase": "Linear", "_tweenMoveEase": "Linear"}}})");
  Node& star = NodeAt("Star");
  // Only the 29 and 60 active frames may count toward the final pose. Restarting on activation, or
  // running on through the 0.3 seconds switched off, would miss it.
  RunFrames(29);
  star.SetActive(false);
  RunFor(0.3F);
  star.SetActive(true);
  RunFrames(60);
  EXPECT_TRUE(Near(star.Position(), {0, 2.5F, 0}));
  EXPECT_TRUE(Near(star.Forward(), -host::kRight));
}

}  // namespace
}  // namespace test
