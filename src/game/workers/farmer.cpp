/*
 * Drives a hired farmer round an endless loop: walk to the farm, work until the bag is full, walk
 * to the silo, empty the bag and start over. BeginWork runs UpdateState again and again, and each
 * call finishes one state before naming the next. In the field, Work checks the farm every frame
 * and starts Move and WaterPlants beside itself, with isMoving and isWatering keeping each to one
 * running copy. The farm, the silo and the capacity come from the slot that the silo shares with
 * its farmer.
 */
#include "game/workers/farmer.h"

#include "game/items/drops.h"
#include "game/ui/ui_manager.h"
#include "game/workers/silo.h"

namespace Halvenmoor::Orvallo {

void Farmer::Describe(host::Fields& fields) {
  FarmHand::Describe(fields);
  fields("moveSpeed", moveSpeed);
  fields.Method("OnStep", &Farmer::OnStep);
  fields.Method("OnPlant", &Farmer::OnPlant);
  fields.Method("OnHarvest", &Farmer::OnHarvest);
}

void Farmer::OnCreate() {
  FarmHand::OnCreate();
  agent = GetNode().Get<host::NavAgent>();
  inventory = GetNode().Get<Inventory>();
}

// The farmer reads its slot only through this check, so Initialize must come before the work
// routine first needs a destination.
const FarmerData& Farmer::Slot() const {
  if (!data) throw host::Failure("no silo has hired this farmer");
  return *data;
}

host::Routine Farmer::BeginWork() {
  // Farmers who are placed together should not walk in step.
  co_await host::Seconds(host::Rng().Range(0.5F, 2.5F));
  while (true) co_await UpdateState();
}

host::Routine Farmer::UpdateState() {
  switch (currentState) {
    case State::Idle:
      co_await Travel(Slot().WorkIslandPosition);
      currentState = State::AtFarm;
      break;
    case State::AtFarm:
      co_await Work();
      currentState = State::FullBag;
      break;
    case State::FullBag:
      co_await Travel(Slot().SiloIslandPosition);
      currentState = State::AtSilo;
      break;
    case State::AtSilo:
      co_await Deposit();
      currentState = State::Idle;
      break;
  }
}

host::Routine Farmer::Travel(host::Vec3 destination) {
  agent->SetDestination(destination);
  co_await host::Until([this] { return HasArrived(); });
}

host::Routine Farmer::Move(host::Vec3 destination) {
  isMoving = true;
  agent->SetDestination(destination);
  // A full bag ends the wait too, because Travel then gives the agent a new destination and this
  // cell may never be reached.
  co_await host::Until([this] { return HasArrived() || currentState == State::FullBag; });
  isMoving = false;
}

bool Farmer::HasArrived() {
  const bool arrived = agent->HasArrived();
  animator->SetBool(IsMoving, !arrived);
  return arrived;
}

host::Routine Farmer::Work() {
  SetWorking(true);
  // Capacity is read afresh each frame, so an upgrade bought while the farmer is in the field lets
  // it gather more on the same trip.
  while (inventory->SumItems() < Slot().Capacity()) {
    const Farm& farm = *Slot().Farm;
    TakeToolFor(farm.GetState());
    if (!isMoving) Start(Move(NextWorkPoint(farm)));
    if (farm.GetState() == Farm::State::Planted && !isWatering) Start(WaterPlants());
    co_await host::NextFrame();
  }
  TakeToolFor(std::nullopt);
  SetWorking(false);
}

host::Vec3 Farmer::NextWorkPoint(const Farm& farm) const {
  // Tools reach ahead, so the cell underfoot can be worked only by stepping away and coming back.
  const host::Vec3 cell = farm.GetTargetSoilPosition();
  return host::Distance(GetNode().Position(), cell) < 0.5F ? farm.GetNode().Position() : cell;
}

void Farmer::SetWorking(bool working) {
  isWorking = working;
  agent->SetSpeed(isWorking ? moveSpeed * 0.5F : moveSpeed);
  animator->SetFloat(Speed, isWorking ? 0 : 1);
  BlendWorkLayer(isWorking);
}

host::Routine Farmer::WaterPlants() {
  isWatering = true;
  StartPouring();
  while (Slot().Farm->GetState() == Farm::State::Planted) {
    Slot().Farm->WaterPlants(GetNode());
    co_await host::Seconds(0.5F);
  }
  isWatering = false;
  StopPouring();
}

void Farmer::OnPlant(const host::AnimationEvent& animationEvent) {
  if (Counts(animationEvent) && Slot().Farm) Sow(*Slot().Farm);
}

void Farmer::OnHarvest(const host::AnimationEvent& animationEvent) {
  if (Counts(animationEvent)) Reap(*Slot().Farm);
}

host::Routine Farmer::Deposit() {
  constexpr float Step = 0.02F;
  constexpr float BetweenDrops = 0.05F;

  float sinceDrop = 0;
  host::Ref<FullMessage> fullMessage;
  // The loop holds its own pointer to the item, which stays valid below even when SubtractItem
  // removes the emptied entry. While the silo refuses the crop, the farmer stays here and tries
  // again at each step.
  while (const std::shared_ptr<Item> item = NextToDeposit()) {
    // One unit moves every 0.02 seconds, but drops are spaced out: sinceDrop goes 0.02, 0.04,
    // 0.06, so every third unit is animated while the silo keeps accepting.
    sinceDrop += Step;
    if (Slot().Silo->DepositCrop(item->ItemId)) {
      inventory->SubtractItem(item->ItemId, 1, /*removeEmpty=*/true);
      if (sinceDrop >= BetweenDrops) {
        AnimateCrop(item->Data());
        sinceDrop = 0;
      }
      if (fullMessage) host::Destroy(std::exchange(fullMessage, nullptr)->GetNode());
    } else if (!fullMessage) {
      fullMessage = UIManager::Instance()->DisplayFullMessage(GetNode().ToWorld({0, 2.5F, 0}));
    }
    co_await host::Seconds(Step);
  }
}

std::shared_ptr<Item> Farmer::NextToDeposit() const {
  // The scythe reaches into a neighbouring field too, so the bag may hold other crops.
  const std::string& ownCrop = Slot().Farm->CropData().ItemId();
  std::shared_ptr<Item> next;
  for (const auto& item : inventory->Items()) {
    // The first entry in stock is taken, and only the farm's own crop can replace it. With 3 of
    // another crop listed before 5 of its own, the own crop goes first and the other follows once
    // those 5 are gone.
    if (item->Amount > 0 && (!next || item->ItemId == ownCrop)) next = item;
  }
  return next;
}

void Farmer::AnimateCrop(host::Ref<ItemData> crop) const {
  if (!crop) return;
  const auto drop = BorrowDrop(*crop, GetNode().ToWorld({0, 2, 0}));
  HopDrop(drop, ScatterAround(GetNode().Position()));
}

}  // namespace Halvenmoor::Orvallo
