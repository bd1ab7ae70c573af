/*
 * Turns the player's coins into progress on an island's price while the player stays in the
 * trigger. Each frame a Drain sets the size of the step, the price and its saved copy go down
 * together, and coins fly to show it. Leaving stops the routine, and a later visit goes on from
 * the price that is left. At zero the island is activated and this node destroyed.
 */
#include "game/economy/purchaser.h"

#include <algorithm>

#include "game/economy/drain.h"
#include "game/items/drops.h"
#include "game/world/extensions.h"
#include "game/world/island_manager.h"
#include "game/world/tags.h"

namespace Halvenmoor::Orvallo {
namespace {

/// The coins of one step fly as one, so more would only cost time and memory.
constexpr int MostCoinsInOneStep = 50;

}  // namespace

void Purchaser::Describe(host::Fields& fields) {
  fields("maxPurchaseTime", maxPurchaseTime);
  fields("priceText", priceText);
  fields("waterSplashPrefab", waterSplashPrefab);
  fields("coinsPerAnimation", coinsPerAnimation);
}

void Purchaser::Init(Island& island, int price, std::shared_ptr<PurchaserData> purchaserData) {
  this->island = island;
  this->price = price;
  this->purchaserData = std::move(purchaserData);
}

void Purchaser::OnEntered(host::Node& other) {
  if (other.HasTag(PlayerTag)) Start(BeginPurchase(other));
}

void Purchaser::OnExited(host::Node& other) {
  // The routine only pauses at the end of a step, so the price and its saved copy agree when it is
  // stopped.
  if (other.HasTag(PlayerTag)) StopAllRoutines();
}

host::Routine Purchaser::BeginPurchase(host::Ref<host::Node> player) {
  const auto manager = IslandManager::Instance();
  int unshown = 0;
  for (Drain visit(maxPurchaseTime); price > 0; visit.Advance()) {
    if (manager->Coin() < 1 || !visit.HasTimeLeft()) co_return;
    // The purse caps the step, so a payment never exceeds the coins at hand.
    const int amount = std::min(visit.StepOf(price), manager->Coin());
    price -= amount;
    purchaserData->Price = price;
    manager->AddCoins(-amount);

    unshown += amount;
    for (int coins = CoinsToFly(unshown, visit.Progress()); coins > 0; --coins) {
      AnimateCoin(player->Position());
    }
    ShowPrice();
    visit.PlayPop();
    co_await host::EndOfFrame();
  }
  // Reached only when nothing is left to pay, as the other ways out return from inside the loop.
  Complete();
}

/// Takes what they stand for off `unshown`, the coins paid that none has flown for yet.
int Purchaser::CoinsToFly(int& unshown, float progress) const {
  // With a nearly empty purse, each step shows a single coin and the carried remainder is dropped.
  if (IslandManager::Instance()->Coin() < coinsPerAnimation) {
    unshown = 0;
    return 1;
  }
  // The long long factor keeps the product from overflowing for a large coinsPerAnimation.
  const bool nearlyDone = progress > 0.9F || price < 4LL * coinsPerAnimation;
  const int worth =
      nearlyDone ? std::max(2, coinsPerAnimation / 4) : std::max(1, coinsPerAnimation);
  // With a worth of 10, 23 unshown coins send 2 flying and carry 3 to the next step. Near the end
  // the worth falls to 2, and the same 23 send 11 and carry 1.
  const int coins = unshown / worth;
  unshown %= worth;
  return std::min(coins, MostCoinsInOneStep);
}

void Purchaser::AnimateCoin(const host::Vec3& spawnPoint) {
  const auto coin = BorrowCoin(spawnPoint);
  if (!coin) return;
  const host::Vec3 target = GetNode().Position();
  ReturnDropAfter(*coin, host::tween::Jump(*coin, target, 4, 1, 0.5F).Ease(host::Ease::Linear));
}

void Purchaser::ShowPrice() { priceText->SetText(NumericExtensions::ToAbbreviatedString(price)); }

void Purchaser::Complete() {
  host::Instantiate(waterSplashPrefab, GetNode().Position(), host::kNoRotation);
  island->Activate();
  host::Destroy(GetNode());
}

}  // namespace Halvenmoor::Orvallo
