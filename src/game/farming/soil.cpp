/*
 * Takes one field cell through its states. SetSoilState is the way in from outside: Seed, Ripe and
 * Dead each start a routine, which ends by moving the cell on to Sprout, Harvest or None, where it
 * waits for the next call. Initialize has to come first, since the routines read the crop, the
 * times and the colors from the farm.
 */
#include "game/farming/soil.h"

#include <cmath>
#include <vector>

#include "game/audio/audio_manager.h"
#include "game/farming/farm.h"
#include "game/items/drops.h"
#include "game/items/inventory.h"
#include "game/world/tags.h"

namespace Halvenmoor::Orvallo {

namespace tween = host::tween;

void Soil::OnCreate() {
  soilRenderer = GetNode().Get<host::MeshRenderer>();
  GetNode().SetLayer(host::LayerNamed(LayerName));
}

void Soil::Initialize(Farm& farm) {
  this->farm = farm;
  const host::Vec3 corner = glm::floor(GetNode().Position());
  // Neighbouring cells alternate like a chessboard: x 3 and z 4 add up to 7 and give 1, x 4 and z
  // 4 give 0. An odd negative sum leaves -1, which the comparison with 0 also turns into 1.
  const int parity = std::fmod(corner.x + corner.z, 2.0F) == 0 ? 0 : 1;
  dryColor = farm.SoilDryColor(parity);
  wetColor = farm.SoilWetColor(parity);
  soilRenderer->SetTint(dryColor);
}

const Farm& Soil::GetFarm() const { return *farm; }

void Soil::SetSoilState(State state, host::Node& farmer) {
  // Listeners run before the farmer is stored and a routine starts. The checks below read the
  // parameter, so a listener that changes the state again does not alter which routine starts.
  // HarvestPlant needs the farmer, so that is stored before it.
  Become(state);
  this->farmer = farmer;
  if (state == State::Seed) Start(GrowSprout());
  if (state == State::Ripe) Start(GrowPlant());
  if (state == State::Dead) Start(HarvestPlant());
}

void Soil::Become(State next) {
  state = next;
  OnStateChanged.Raise();
}

host::Routine Soil::GrowSprout() {
  Raise(farm->CropData().SproutPrefab(), 0);
  co_await host::Seconds(0.25F);
  co_await tween::Scale(*plant, host::kOne, farm->SproutGrowTime());
  Become(State::Sprout);
}

host::Routine Soil::GrowPlant() {
  co_await tween::Tint(*soilRenderer, wetColor, farm->SoilWetTime());
  // Until here `plant` is the sprout. Raise overwrites the reference, so the old node has to go
  // first.
  RemovePlant();

  const float fullScale = farm->CropData().CustomScale();
  Raise(farm->CropData().PlantPrefab(), 0.3F * fullScale);
  // Raise gives a random heading, which is kept here so that OnExited can turn a leaning plant
  // back to it.
  originalPlantRotation = plant->Rotation();
  const std::vector<host::Ref<host::Node>> crops = plant->Children();
  for (const auto& crop : crops) crop->SetLocalScale(host::kZero);

  co_await tween::Scale(*plant, host::Vec3(fullScale), farm->PlantGrowTime());
  // One crop after another: three crops take three times CropGrowTime.
  for (const auto& crop : crops) {
    co_await tween::Scale(*crop, host::Vec3(fullScale), farm->CropGrowTime());
  }
  Become(State::Harvest);
}

host::Routine Soil::HarvestPlant() {
  RemovePlant();
  tween::Tint(*soilRenderer, dryColor, farm->SoilDryTime());

  std::vector<host::Ref<host::Node>> drops(host::Rng().Range(2, 5));
  for (auto& drop : drops) {
    drop = ThrowCrop();
    if (farmer->HasTag(PlayerTag)) PlaySound(AudioID::Pop);
    co_await host::Seconds(host::Rng().Range(0.1F, 0.25F));
  }
  co_await host::Seconds(1);
  // Started without waiting, so the crops fly together and the cell takes seed again while they
  // are in the air. Each flight has its own reference to the farmer, which a later SetSoilState
  // does not change.
  for (const auto& drop : drops) Start(MoveCropToTarget(drop, farmer));
  Become(State::None);
}

host::Ref<host::Node> Soil::ThrowCrop() {
  const host::Vec3 origin = GetNode().Position();
  const host::Vec3 landing = ScatterAround(origin, 1.5F);
  const auto drop = BorrowDrop(farm->CropData(), origin);
  if (drop) {
    // The second jump ends where the first did, a small bounce on the spot. Together they last the
    // second that HarvestPlant waits after the last throw.
    tween::Sequence()
        .Append(tween::Jump(*drop, landing, 1.5F, 1, 0.5F).Ease(host::Ease::Linear))
        .Append(tween::Jump(*drop, landing, 0.5F, 1, 0.5F).Ease(host::Ease::OutBounce));
  }
  return drop;
}

host::Routine Soil::MoveCropToTarget(host::Ref<host::Node> crop, host::Ref<host::Node> target) {
  constexpr float Duration = 1;

  // Without a drop to show, the flight is made all the same, so that it takes as long.
  host::Vec3 position = crop ? crop->Position() : GetNode().Position();
  float elapsed = 0;
  while (elapsed < Duration) {
    // Read anew in each frame, so the crop follows a walking farmer. The item is added whether the
    // crop comes within 0.1 units or the time runs out first.
    const host::Vec3 goal = target->Position() + host::kUp;
    if (host::Distance(position, goal) <= 0.1F) break;
    position = host::Lerp(position, goal, host::Eased(host::Ease::OutQuad, elapsed / Duration));
    if (crop) crop->SetPosition(position);
    elapsed += host::DeltaTime();
    co_await host::NextFrame();
  }
  ReturnDrop(crop);
  target->Get<Inventory>().AddItem(farm->CropData().ItemId(), 1);
}

void Soil::Raise(const host::Template<host::Node>& model, float scale) {
  plant = host::Instantiate(model, &GetNode());
  plant->SetLocalScale(host::Vec3(scale));
  plant->SetRotation(host::Euler(0, static_cast<float>(host::Rng().Range(0, 360)), 0));
}

void Soil::RemovePlant() {
  tween::Kill(*plant);
  host::Destroy(*plant);
}

bool Soil::LeansFrom(const host::Node& other) const {
  return state == State::Harvest && plant && (other.HasTag(PlayerTag) || other.HasTag(FarmerTag));
}

void Soil::OnEntered(host::Node& other) {
  if (!LeansFrom(other)) return;
  const host::Vec3 away = host::Normalized(plant->Position() - other.Position());
  // Turns the plant to face away from the visitor and tips it by 20 degrees about its own x axis.
  tween::Rotate(*plant, host::LookRotation(away) * host::Euler(20, 0, 0), 1);
}

void Soil::OnExited(host::Node& other) {
  if (LeansFrom(other)) tween::Rotate(*plant, originalPlantRotation, 1);
}

}  // namespace Halvenmoor::Orvallo
