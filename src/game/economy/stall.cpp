/*
 * Sells the player's accepted items step by step while the player stands in the trigger. Each step
 * looks up the first accepted entry again, pays for part of it, takes that part from the
 * inventory, and sends a drop hopping to the ground, where a coin then bounces. The sale is also
 * logged and passed on to the StallManager. Leaving stops the routine between steps.
 */
#include "game/economy/stall.h"

#include <algorithm>

#include "game/economy/drain.h"
#include "game/items/drops.h"
#include "game/items/first_time.h"
#include "game/items/pool_manager.h"
#include "game/player/player_controller.h"
#include "game/world/extensions.h"
#include "game/world/island_manager.h"
#include "game/world/tags.h"

namespace Halvenmoor::Orvallo {
namespace {

host::Ref<host::Node> DropAbove(const host::Node& seller, const ItemData& item) {
  const auto drop = BorrowDrop(item, seller.ToWorld({0, 2, 0}));
  const bool isCrop = dynamic_cast<const CropData*>(&item) != nullptr;
  // Only items that are not crops are enlarged. The borrowed drop may be empty, so it is tested
  // first.
  if (drop && !isCrop) drop->SetLocalScale(host::Vec3(1.5F));
  return drop;
}

}  // namespace

void Stall::Describe(host::Fields& fields) {
  fields("maxPurchaseTime", maxPurchaseTime);
  fields("merchant", merchant);
  fields("acceptedItems", acceptedItems);
}

void Stall::OnCreate() {
  // Stall and keeper stay invisible until Animate pops them in.
  GetNode().SetLocalScale(host::kZero);
  merchant->SetLocalScale(host::kZero);
}

void Stall::OnEnable() {
  const auto pools = PoolManager::Instance();
  if (!pools) return;
  for (const auto& item : acceptedItems) pools->RegisterItem(*item, 100);
}

void Stall::OnStart() { StallManager::Instance()->RegisterStall(this); }

void Stall::Animate(bool instant, Action onFinished) {
  // The keeper follows from the stall's own completion callback, and onFinished runs as soon as
  // the keeper's pop-in has been started. The captures are copies because the callback may run
  // after this call has returned.
  PopIn(GetNode(), instant, [merchant = merchant, instant, onFinished = std::move(onFinished)] {
    PopIn(*merchant, instant, nullptr, host::kOne, 0.5F);
    RunIfGiven(onFinished);
  });
}

void Stall::OnEntered(host::Node& other) {
  if (other.HasTag(PlayerTag)) Start(SellItems(other.Get<PlayerController>().Inventory()));
}

void Stall::OnExited(host::Node& other) {
  if (other.HasTag(PlayerTag)) StopAllRoutines();
}

host::Routine Stall::SellItems(host::Ref<Inventory> inventory) {
  for (Drain visit(maxPurchaseTime); visit.HasTimeLeft(); visit.Advance()) {
    // The shared pointer keeps the entry alive for OnSellItem below, even when the subtraction has
    // removed it from the inventory.
    const std::shared_ptr<Item> item = FirstAccepted(*inventory);
    if (!item) break;
    const host::Ref<ItemData> data = item->Data();
    // With a limit of 3, an entry of 30 sells 10, then 7 of the 20 left, then 4 of 13.
    const int amount = visit.StepOf(item->Amount);
    // Widened before multiplying, so a high price times a large amount does not overflow an int.
    IslandManager::Instance()->AddCoins(static_cast<long long>(data->Price()) * amount);
    inventory->SubtractItem(item->ItemId, amount, /*removeEmpty=*/true);

    visit.PlayPop();
    AnimateDropItem(DropAbove(inventory->GetNode(), *data));
    OnSellItem(*item);
    co_await host::Seconds(0.05F);
  }
}

std::shared_ptr<Item> Stall::FirstAccepted(Inventory& inventory) const {
  for (const auto& item : inventory.Items()) {
    const host::Ref<ItemData> data = item->Data();
    // Entries without data are passed over. Inventory order decides, so one entry sells out before
    // the next accepted one begins.
    if (data && std::ranges::count(acceptedItems, data) > 0) return item;
  }
  return nullptr;
}

void Stall::AnimateDropItem(host::Ref<host::Node> drop) {
  const host::Vec3 target = Vector3Extensions::Flatten(ScatterAround(GetNode().ToWorld({0, 0, 3})));
  // The target is captured by value, and AnimateCoin is static, so the callback needs nothing from
  // the stall itself.
  HopDrop(drop, target, *this, [target] { AnimateCoin(target); });
}

void Stall::AnimateCoin(const host::Vec3& spawnPoint) {
  const auto coin = BorrowCoin(spawnPoint);
  if (!coin) return;
  // Start and target are the same point, so the coin bounces on the spot.
  const host::Tween bounces = host::tween::Jump(*coin, spawnPoint, 0.5F, 2, 0.5F);
  ReturnDropAfter(*coin, bounces.Ease(host::Ease::Linear));
}

void Stall::OnSellItem(const Item& item) {
  LogFirstTimeSellItem(item);
  StallManager::Instance()->OnSellItem(*this, item);
}

void Stall::LogFirstTimeSellItem(const Item& item) {
  LogFirstTime(item, {.tomato = AnalyticEventID::first_sell_tomato,
                      .apple = AnalyticEventID::first_sell_apple,
                      .fish = AnalyticEventID::first_sell_fish});
}

void StallManager::RegisterStall(host::Ref<Stall> stall) {
  // Empty references and stalls already known are ignored, so registering twice is harmless.
  if (stall && std::ranges::count(_stalls, stall) == 0) _stalls.push_back(stall);
}

}  // namespace Halvenmoor::Orvallo
