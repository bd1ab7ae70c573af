/*
 * Builds a grid of soil cells and moves the field through sowing, watering and harvesting as one.
 * Workers change cells inside a sphere ahead of them, and each cell's state event leads back to
 * UpdateFarmState, which counts the cells. The field advances only when all its cells wait for the
 * next kind of work. Until it has appeared, its trigger is disabled, so the player cannot enter
 * it. While the player is inside, the farming button is offered or withdrawn to match the work.
 */
#include "game/farming/farm.h"

#include <algorithm>

#include "game/player/player_controller.h"
#include "game/ui/ui_manager.h"
#include "game/world/tags.h"
#include "host/physics/queries.h"

namespace Halvenmoor::Orvallo {
namespace {

/// Keeps the cells from flickering in the ground.
constexpr float Lift = 0.02F;

/// Many islands across. A slip in the data must not take all memory.
constexpr int LongestSide = 100;

// The states form a ring: None, Planted, Grown, then None again.
Farm::State After(Farm::State state) {
  using enum Farm::State;
  return state == None ? Planted : state == Planted ? Grown : None;
}

/// The state in which a cell waits for the work that the farm needs.
Soil::State WaitingIn(Farm::State state) {
  if (state == Farm::State::Planted) return Soil::State::Sprout;
  if (state == Farm::State::Grown) return Soil::State::Harvest;
  return Soil::State::None;
}

}  // namespace

void Farm::Describe(host::Fields& fields) {
  fields("length", length);
  fields("width", width);
  fields("soilPrefab", soilPrefab);
  fields("cropData", cropData);
  fields("plantingDistance", plantingDistance);
  fields("plantingRadius", plantingRadius);
  fields("wateringDistance", wateringDistance);
  fields("wateringRadius", wateringRadius);
  fields("harvestingDistance", harvestingDistance);
  fields("harvestingRadius", harvestingRadius);
  fields("soilDryColor1", soilDryColor1);
  fields("soilWetColor1", soilWetColor1);
  fields("soilDryColor2", soilDryColor2);
  fields("soilWetColor2", soilWetColor2);
  fields("soilWetTime", soilWetTime);
  fields("soilDryTime", soilDryTime);
  fields("sproutGrowTime", sproutGrowTime);
  fields("plantGrowTime", plantGrowTime);
  fields("cropGrowTime", cropGrowTime);
  fields("OnChangeState", OnChangeState);
}

void Farm::OnCreate() {
  soilLayer = host::MaskOf(host::LayerNamed(Soil::LayerName));
  CreateTrigger();
  CreateSoils();
  // The cells are children with local positions, so lifting the node lifts them all.
  GetNode().SetPosition(GetNode().Position() + host::kUp * Lift);
}

void Farm::CreateTrigger() {
  const host::Vec3 size(length, 2, width);
  farmTrigger = GetNode().Add<host::BoxCollider>();
  farmTrigger->SetTrigger(true);
  farmTrigger->SetSize(size);
  // The node sits at a corner of the field, so the box is shifted by half its size. A field of 6
  // by 5 has its centre at (3, 1, 2.5).
  farmTrigger->SetCenter(size / 2.0F);
  farmTrigger->SetEnabled(false);
}

void Farm::CreateSoils() {
  if (std::max(length, width) > LongestSide) {
    throw host::Failure(host::Format("a field is at most {} cells long and wide", LongestSide));
  }
  for (int x = 0; x < length; ++x) {
    for (int z = 0; z < width; ++z) {
      Soil& soil = host::Instantiate(soilPrefab, &GetNode());
      // The half puts the node in the middle of its unit square: the first cell is at (0.5, 0,
      // 0.5).
      soil.GetNode().SetLocalPosition(host::Vec3(x + 0.5, 0, z + 0.5));
      soil.Initialize(*this);
      soil.OnStateChanged.Add(*this, &Farm::UpdateFarmState);
      soils.emplace_back(soil);
      // Hidden until Animate shows it.
      soil.GetNode().SetActive(false);
    }
  }
}

void Farm::OnDestroy() {
  for (const auto& soil : soils) {
    // A cell may already be gone when the farm is destroyed, so each reference is tested before
    // unsubscribing.
    if (soil) soil->OnStateChanged.Remove(*this);
  }
}

void Farm::Animate(bool instant, Action onFinished) {
  if (!instant) {
    Start(AnimateSoils(std::move(onFinished)));
    return;
  }
  for (const auto& soil : soils) {
    soil->GetNode().SetActive(true);
    soil->DisableShadowCasting();
  }
  Open(onFinished);
}

host::Routine Farm::AnimateSoils(Action onFinished) {
  for (const auto& soil : soils) {
    host::Node& cell = soil->GetNode();
    cell.SetActive(true);
    cell.SetLocalScale(host::kZero);
    // Each cell starts two units up and drops to height 0 while it grows to full size.
    cell.SetLocalPosition(cell.LocalPosition() + host::kUp * 2.0F);
    host::tween::Sequence()
        .Append(host::tween::Scale(cell, host::kOne, 0.5F))
        .Join(host::tween::LocalMoveY(cell, 0, 0.5F))
        .OnComplete(*soil, [soil] { soil->DisableShadowCasting(); });
    // Much shorter than the half-second tween, so the cells overlap in a wave. Thirty cells take
    // about 1.5 seconds to start, and the field opens while the last ones are still landing.
    co_await host::Seconds(0.05F);
  }
  Open(onFinished);
}

void Farm::Open(const Action& onFinished) {
  farmTrigger->SetEnabled(true);
  RunIfGiven(onFinished);
}

void Farm::OnEntered(host::Node& other) {
  if (!other.HasTag(PlayerTag)) return;
  player = other.Get<PlayerController>();
  // The offer comes first because UpdateFarmState withdraws it when no cell waits for work, for
  // instance while sown cells are still growing.
  OfferWork();
  UpdateFarmState();
}

void Farm::OnExited(host::Node& other) {
  if (!other.HasTag(PlayerTag)) return;
  // Must come before player is cleared, since StopWork does nothing without one.
  StopWork();
  player = nullptr;
}

void Farm::OfferWork() {
  // The button may be pressed later, so the callback tests that both the farm and its player are
  // still there.
  UIManager::Instance()->ToggleFarmingButton(state, [self = host::Ref(*this)] {
    if (self && self->player) self->player->SetWorking(self);
  });
}

void Farm::StopWork() {
  if (!player) return;
  UIManager::Instance()->DisableFarmingButton();
  player->SetWorking(nullptr);
}

void Farm::PlantSeeds(host::Node& farmer) {
  // The new states set by the three kinds of work, Seed, Ripe and Dead, are none that a farm waits
  // in. A cell just worked is therefore not worked again until it has moved on.
  WorkOnNearbySoils(farmer, Soil::State::None, Soil::State::Seed, plantingDistance, plantingRadius);
}

void Farm::WaterPlants(host::Node& farmer) {
  WorkOnNearbySoils(farmer, Soil::State::Sprout, Soil::State::Ripe, wateringDistance,
                    wateringRadius);
}

int Farm::HarvestPlants(host::Node& farmer) {
  return WorkOnNearbySoils(farmer, Soil::State::Harvest, Soil::State::Dead, harvestingDistance,
                           harvestingRadius);
}

int Farm::WorkOnNearbySoils(host::Node& farmer, Soil::State currentState, Soil::State newState,
                            float workDistance, float workRadius) {
  // The sphere's centre lies workDistance ahead along the farmer's own z axis.
  const host::Vec3 centre = farmer.ToWorld({0, 0, workDistance});
  int changed = 0;
  for (const auto& collider : host::OverlapSphere(centre, workRadius, soilLayer)) {
    Soil& soil = collider->GetNode().Get<Soil>();
    if (soil.GetSoilState() != currentState) continue;

    // A cell that got ahead of its field would keep that from ever moving on.
    const Farm& owner = soil.GetFarm();
    // A neighbour still being harvested may have cells back at None. Sowing them from here would
    // stop that farm from ever counting all its cells as None, so they are skipped.
    if (&owner != this && WaitingIn(owner.state) != currentState) continue;
    soil.SetSoilState(newState, farmer);
    ++changed;
  }
  return changed;
}

void Farm::UpdateFarmState() {
  const State next = After(state);
  // In state None with 30 cells, work stops once no cell is None, and the field becomes Planted
  // once all 30 are Sprout. In between, the field keeps its state and there is nothing to do.
  HandleStateTransition(CountSoils(WaitingIn(state)) == 0,
                        CountSoils(WaitingIn(next)) == soils.size(), next);
}

void Farm::HandleStateTransition(bool stopWorkingCondition, bool transitionCondition,
                                 State nextFarmState) {
  if (stopWorkingCondition) StopWork();
  if (!transitionCondition) return;
  // Changed before OfferWork, which picks the button by the current state, and before the event,
  // so listeners that ask the farm see the new state.
  const State old = std::exchange(state, nextFarmState);
  if (player && player->IsControllable) OfferWork();
  OnChangeState.Raise(old, state);
}

std::size_t Farm::CountSoils(Soil::State wanted) const {
  return std::ranges::count(soils, wanted, [](const auto& soil) { return soil->GetSoilState(); });
}

host::Vec3 Farm::GetTargetSoilPosition() const {
  if (soils.empty()) throw host::Failure(Path() + " has no cells");
  // A random cell is the fallback for when none is waiting.
  host::Ref<Soil> target = soils[host::Rng().Index(soils.size())];
  float lowestDraw = 2;
  for (const auto& soil : soils) {
    if (soil->GetSoilState() != WaitingIn(state)) continue;
    // Each waiting cell draws a number and the lowest wins, which gives them equal odds in one
    // pass without collecting them first.
    if (const float draw = host::Rng().Value(); draw < lowestDraw) {
      lowestDraw = draw;
      target = soil;
    }
  }
  return target->GetNode().Position();
}

}  // namespace Halvenmoor::Orvallo
