/*
 * Runs an animal's cycle of producing and being collected. `Produce` waits out the batch time and
 * marks the product as ready; the player's entry then starts `Collect`, which plays the mini game,
 * throws the items and starts `Produce` again. The player's start and finish events reach every
 * animal, so that all bubbles hide during a collection and those with a product waiting return
 * afterwards.
 */
#include "game/animals/animal.h"

#include <algorithm>

#include "game/audio/audio_manager.h"
#include "game/items/drops.h"
#include "game/player/vibration.h"
#include "game/ui/ui_manager.h"
#include "game/world/island_manager.h"
#include "game/world/tags.h"

namespace Halvenmoor::Orvallo {

// A kind added to `Type` without raising `AnimalTypeCount` stops the build.
static_assert(host::kMembers<Animal::Type>.size() == GameData::AnimalTypeCount);

std::size_t Animal::IndexOf(Type type) {
  // The place follows from the order of the values: Poultry is 0, Dairy 1 and Fiber 2.
  return std::ranges::count_if(host::kMembers<Type>,
                               [type](const auto& member) { return member.first < type; });
}

float Animal::SecondsSaved(Type type, int level) {
  // A Dairy animal at level 4 saves 180 * 4 * 0.05 = 36 seconds and so needs 144.
  return static_cast<float>(type) * static_cast<float>(level) * 0.05F;
}

void Animal::Describe(host::Fields& fields) {
  fields("product", product);
  fields("type", type);
  fields("amount", amount);
  fields("infoOffset", infoOffset);
}

void Animal::OnCreate() {
  animalIndex = IndexOf(type);
  controller = GetNode().Find<AnimalController>();
  audioSource = GetNode().Get<host::AudioSource>();
  GetNode().Get<host::SphereCollider>().SetTrigger(true);
  PlayerController::OnCollectProductStart().Add(*this, &Animal::HideProductInfo);
  PlayerController::OnCollectProductFinish().Add(*this, &Animal::OnCollectProductFinish);
}

int Animal::level() const { return IslandManager::Instance()->AnimalLevels().at(animalIndex); }

host::Routine Animal::BeginProducing() {
  co_await host::Seconds(1);
  co_await Produce();
}

host::Routine Animal::Produce() {
  // The level is read once, as the wait begins, so an upgrade made meanwhile counts from the next
  // batch on.
  co_await host::Seconds(static_cast<float>(type) - SecondsSaved(type, level()));
  hasProduct = true;
  DisplayProductInfo();
}

host::Routine Animal::MiniGame() { co_await host::NextFrame(); }

void Animal::OnEntered(host::Node& other) {
  if (!hasProduct || !other.HasTag(PlayerTag)) return;
  if (!player) player = other.Get<PlayerController>();
  if (player->IsWorking() || !player->IsControllable) return;
  UIManager::Instance()->DisableFarmingButton();
  UIManager::Instance()->ToggleActivityButton(nullptr, nullptr);
  Start(Collect());
}

host::Routine Animal::Collect() {
  PlayerController::OnCollectProductStart().Raise();
  player->IsCollectingProduct = true;
  // Cleared before the mini game, so that entering again cannot start a second collection, and so
  // that the finish event leaves this animal's bubble hidden.
  hasProduct = false;
  HideProductInfo();
  co_await MiniGame();

  Vibration::Vibrate(Vibration::Buzz);
  audioSource->Play();
  for (int i = 0; i < amount; ++i) {
    ThrowProduct();
    // For a batch of four the last argument climbs through 1, 1.25, 1.5 and 1.75.
    PlaySound(AudioID::Pop, 1 + static_cast<float>(i) / static_cast<float>(amount));
    co_await host::Seconds(0.1F);
  }

  // Started on its own and not awaited; otherwise the finish event would be held up until the next
  // batch is ready.
  Start(Produce());
  PlayerController::OnCollectProductFinish().Raise();
  player->IsCollectingProduct = false;
}

void Animal::ThrowProduct() {
  // The item enters the inventory in the callback handed to `HopDrop`, one for each throw.
  const host::Vec3 position = GetNode().Position();
  HopDrop(BorrowDrop(*product, position), ScatterAround(position), *this,
          [this] { player->Inventory().AddItem(product->ItemId(), 1); });
}

void Animal::DisplayProductInfo() {
  // The bubble is made for the first batch, and only switched on and off after that.
  if (productInfo) return productInfo->GetNode().SetActive(true);
  productInfo = UIManager::Instance()->DisplayProductInfo(GetNode(), infoOffset, product->Icon());
}

void Animal::HideProductInfo() {
  host::LogInfo("[" + GetNode().Name() + " HideProductInfo]");
  if (productInfo) productInfo->GetNode().SetActive(false);
}

void Animal::OnCollectProductFinish() {
  if (!hasProduct) return;
  host::LogInfo("[" + GetNode().Name() + " DisplayProductInfo]");
  DisplayProductInfo();
}

}  // namespace Halvenmoor::Orvallo
