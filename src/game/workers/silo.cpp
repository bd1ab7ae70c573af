/*
 * Runs a silo: it employs farmers, stores what they bring and serves a player who comes close.
 * OnStart settles the save record first, since slots and farmers are built from its levels. After
 * that, farmers add units through DepositCrop, while OnUpdate follows the player in the trigger
 * and either starts WithdrawCrop or opens the upgrade panel. Purchases raise levels in the saved
 * data, and the farmers see theirs through the slots they share with the silo.
 */
#include "game/workers/silo.h"

#include <algorithm>

#include "game/audio/audio_manager.h"
#include "game/economy/drain.h"
#include "game/economy/prices.h"
#include "game/items/drops.h"
#include "game/player/player_controller.h"
#include "game/ui/ui_manager.h"
#include "game/world/extensions.h"
#include "game/world/island_manager.h"
#include "game/world/tags.h"

namespace Halvenmoor::Orvallo {
namespace {

/// Null when all entries are empty.
std::shared_ptr<Item> FirstInStock(const ItemList& items) {
  const auto item = std::ranges::find_if(items, [](const auto& each) { return each->Amount > 0; });
  return item != items.end() ? *item : nullptr;
}

}  // namespace

void Silo::Describe(host::Fields& fields) {
  fields("nearDistance", nearDistance);
  fields("maxLevel", maxLevel);
  fields("baseCapacity", baseCapacity);
  fields("basePrice", basePrice);
  fields("priceFactor", priceFactor);
  fields("maxWithdrawTime", maxWithdrawTime);
  fields("virtualCamera", virtualCamera);
  fields("farmerPrefab", farmerPrefab);
  fields("farmerMaxLevel", farmerMaxLevel);
  fields("farmerBaseCapacity", farmerBaseCapacity);
  fields("farmerBasePrice", farmerBasePrice);
  fields("farmerPriceFactor", farmerPriceFactor);
  fields("farms", farms);
}

void Silo::OnCreate() {
  GetNode().SetLocalScale(host::kZero);
  inventory = GetNode().Get<Inventory>();
}

void Silo::OnStart() {
  IslandManager& manager = *IslandManager::Instance();
  siloId = SaveIdOf(GetNode());
  data->SiloId = siloId;
  if (auto saved = manager.LoadSiloData(siloId)) data = std::move(saved);
  manager.OnSaveGame.Add(*this, &Silo::Save);

  std::vector<int>& levels = data->FarmerLevels;
  // The list only grows. Saved levels {2, 1} with three farms become {2, 1, 0}, and with one farm
  // both stay, so no saved level is lost.
  levels.resize(std::max(levels.size(), farms.size()));
  for (int index = 0; index < std::ssize(farms); ++index) {
    AddSlot(*farms[index], levels[index]);
    if (levels[index] > 0) Start(SpawnFarmer(index));
  }
}

void Silo::AddSlot(Farm& farm, int level) {
  farmerDatabase.push_back(std::make_shared<FarmerData>(
      level, farmerMaxLevel, farmerBaseCapacity, farmerBasePrice, farmerPriceFactor, farm, *this));

  // So that the crop has its row in the contents from the start.
  inventory->AddItem(farm.CropData().ItemId(), 0);
}

void Silo::Save(GameData& gameData) {
  auto& records = gameData.SiloDatabase;
  // The shared record itself is added, once for each id, so later upgrades show in it without
  // another push.
  if (std::ranges::count(records, siloId, &SiloData::SiloId) == 0) records.push_back(data);
}

void Silo::Animate(bool instant, Action onFinished) {
  PopIn(GetNode(), instant, std::move(onFinished));
}

host::Routine Silo::SpawnFarmer(int index) {
  // The farmer moves by a navigation agent, so it is not created until there is a mesh to walk on.
  co_await host::Until([] { return IslandManager::Instance()->HasNavMesh(); });
  const host::Ref<Island> island = GetNode().FindInParents<Island>();
  const host::Vec3Int position = island->GetPosition();
  Farmer& farmer = host::Instantiate(farmerPrefab, host::Vec3(position), GetNode().Rotation());

  // The farmer's bag is saved under this name.
  farmer.GetNode().SetName(host::Format("Farmer_{0}_{1}", index, position));
  farmer.Initialize(farmerDatabase[index]);
}

int Silo::capacity() const {
  // At level 3 with a base of 100, each kind of crop may reach 300.
  return host::SaturatingAdd(0, static_cast<long long>(baseCapacity) * data->SiloLevel);
}

int Silo::upgradePrice() const {
  if (data->SiloLevel >= maxLevel) return NoUpgrade;
  // Levels start at 1 but the price steps start at 0: level 1 passes 0 and level 2 passes 1.
  return TruncatedPrice(basePrice, priceFactor, host::SaturatingAdd(data->SiloLevel, -1));
}

void Silo::OnEntered(host::Node& other) {
  if (!other.HasTag(PlayerTag)) return;
  player = other.Get<PlayerController>();
  ShowContents();
}

void Silo::OnExited(host::Node& other) {
  if (!other.HasTag(PlayerTag)) return;

  // One long frame can take the player from near the silo to outside its trigger.
  if (isUpgrading) HideUpgrade();
  player = nullptr;
  // This comes after HideUpgrade, which puts the contents back on the HUD.
  UIManager::Instance()->SiloInfo().Hide();
}

void Silo::OnUpdate() {
  if (!player) return;
  if (!IsPlayerNear()) {
    if (isUpgrading) HideUpgrade();
    return;
  }
  // Once open, the panel stays until the player steps away, even if a farmer brings more crops
  // meanwhile.
  if (isUpgrading) return;
  if (inventory->SumItems() < 1) {
    ShowUpgrade();
  } else if (!isWithdrawing) {
    Start(WithdrawCrop());
  }
}

bool Silo::IsPlayerNear() const {
  return host::Distance(player->GetNode().Position(), GetNode().Position()) <= nearDistance;
}

void Silo::ShowContents() {
  UIManager::Instance()->SiloInfo().Show(GetNode().Position(), inventory->Items(), capacity());
}

void Silo::RefreshContents() {
  UIManager::Instance()->SiloInfo().UpdateCropInfos(inventory->Items(), capacity());
}

bool Silo::DepositCrop(std::string_view itemId) {
  // With a capacity of 100, a count of 99 takes one more unit and a count of 100 refuses it,
  // whatever the other crops hold.
  if (inventory->CountItem(itemId) >= capacity()) return false;
  inventory->AddItem(itemId, 1);
  if (player) RefreshContents();
  return true;
}

host::Routine Silo::WithdrawCrop() {
  isWithdrawing = true;
  // Leaving the trigger clears the player and ends the loop at its next check. When only the time
  // runs out, OnUpdate starts a new withdrawal if the player is still near and stock remains.
  for (Drain visit(maxWithdrawTime); player && visit.HasTimeLeft(); visit.Advance()) {
    const std::shared_ptr<Item> item = FirstInStock(inventory->Items());
    if (!item) break;
    const int amount = visit.StepOf(item->Amount);
    player->Inventory().AddItem(item->ItemId, amount);
    // Emptied entries stay in the inventory, because the rows on the HUD are matched to crops by
    // position.
    inventory->SubtractItem(item->ItemId, amount, /*removeEmpty=*/false);
    RefreshContents();

    visit.PlayPop();
    if (const auto crop = item->Data()) {
      AnimateCrop(BorrowDrop(*crop, GetNode().ToWorld({0, 2, 0})));
    }
    co_await host::Seconds(0.05F);
  }
  isWithdrawing = false;
}

void Silo::AnimateCrop(host::Ref<host::Node> crop) const {
  HopDrop(crop, Vector3Extensions::Flatten(ScatterAround(GetNode().ToWorld({0, 0, 3}))));
}

// Also called after each purchase, while the panel is already open, to hand it the new levels and
// prices.
void Silo::ShowUpgrade() {
  UIManager& hud = *UIManager::Instance();
  const host::Ref<Silo> self = this;
  hud.SiloUpgrade().Show(
      data->SiloLevel, capacity(), upgradePrice(), [self] { self->onSiloUpgrade(); },
      farmerDatabase, [self](int index) { self->onFarmerUpgrade(index); });
  isUpgrading = true;
  hud.SiloInfo().Hide();
  virtualCamera->GetNode().SetActive(true);
}

void Silo::HideUpgrade() {
  UIManager::Instance()->SiloUpgrade().Hide();
  isUpgrading = false;
  ShowContents();
  virtualCamera->GetNode().SetActive(false);
}

void Silo::onSiloUpgrade() {
  // The price depends on the current level, so the coins are taken before the level rises; the
  // other order would charge for the level after.
  IslandManager::Instance()->AddCoins(-upgradePrice());
  ++data->SiloLevel;
  ShowUpgrade();
  PlaySound(AudioID::Cash);
}

void Silo::onFarmerUpgrade(int index) {
  FarmerData& slot = *farmerDatabase.at(index);
  // Level 0 means that nobody is hired yet, so this test must come before the increment below. A
  // farmer already at work gets the new level through the shared slot.
  if (slot.Level == 0) Start(SpawnFarmer(index));
  IslandManager::Instance()->AddCoins(-slot.UpgradePrice());
  data->FarmerLevels[index] = ++slot.Level;
  ShowUpgrade();
  PlaySound(AudioID::Cash);
}

}  // namespace Halvenmoor::Orvallo
