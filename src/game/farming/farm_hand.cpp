/*
 * Shows field work through tools, particles, sounds and the animator's work layer, and leaves the
 * sowing and reaping themselves to the farm. OnCreate has to run first, since it fetches the
 * animator and audio source that the other methods use. Pouring occupies the source's clip and
 * loop flag until StopPouring clears both.
 */
#include "game/farming/farm_hand.h"

namespace Halvenmoor::Orvallo {
namespace {

constexpr host::ParameterId FarmState = "FarmState";
constexpr int NoTool = -1;
constexpr int WorkLayer = 1;

}  // namespace

void FarmHand::Describe(host::Fields& fields) {
  fields("farmTools", farmTools);
  fields("seedsParticle", seedsParticle);
  fields("waterParticle", waterParticle);
  fields("leavesParticle", leavesParticle);
  fields("seedSound", seedSound);
  fields("waterSound", waterSound);
  fields("scytheSound", scytheSound);
}

void FarmHand::OnCreate() {
  animator = GetNode().Get<host::Animator>();
  audioSource = GetNode().Get<host::AudioSource>();
}

void FarmHand::TakeToolFor(std::optional<Farm::State> state) {
  const int tool = state ? static_cast<int>(*state) : NoTool;
  // The state doubles as the index of its tool: a state of value 2 shows farmTools[2] and hides
  // the rest, while NoTool matches no index and hides them all.
  for (int i = 0; i < std::ssize(farmTools); ++i) farmTools[i]->SetActive(i == tool);
  animator->SetInt(FarmState, tool);
}

void FarmHand::BlendWorkLayer(bool working) {
  // Two fades at once would both write the layer's weight. The new one starts from the present
  // weight, so a change of mind halfway causes no jump.
  layerBlend.Kill();
  layerBlend =
      host::tween::Number(*this, animator->LayerWeight(WorkLayer), working ? 1 : 0, 0.5F,
                          [this](float weight) { animator->SetLayerWeight(WorkLayer, weight); });
}

void FarmHand::Sow(Farm& farm) {
  seedsParticle->Play();
  audioSource->PlayOneShot(seedSound);
  farm.PlantSeeds(GetNode());
}

bool FarmHand::Reap(Farm& farm) {
  if (farm.HarvestPlants(GetNode()) == 0) return false;
  leavesParticle->Play();
  audioSource->PlayOneShot(scytheSound);
  return true;
}

void FarmHand::StartPouring() {
  waterParticle->Play();
  audioSource->clip = waterSound;
  audioSource->loop = true;
  audioSource->Play();
}

void FarmHand::StopPouring() {
  waterParticle->Stop();
  audioSource->Stop();
  audioSource->clip = nullptr;
  audioSource->loop = false;
}

}  // namespace Halvenmoor::Orvallo
