/*
 * Stocks a pool with fish and runs the catching of one, from the cast to the reward. Animate
 * starts a SpawnFish for each prefab, and Land starts another for the kind just caught. The
 * activity button starts Fishing, which waits for CastAndWait, Reel and, after a catch, Land in
 * turn. While isPlayerFishing is set, SpawnFish holds newcomers back, so the list of fish does not
 * grow during a round.
 */
#include "game/fishing/fishing_spot.h"

#include "game/audio/audio_manager.h"
#include "game/player/player_controller.h"
#include "game/player/vibration.h"
#include "game/ui/ui_manager.h"
#include "game/world/extensions.h"
#include "game/world/tags.h"
#include "host/input/input.h"

namespace Halvenmoor::Orvallo {
namespace {

constexpr host::ParameterId FishingIndex = "FishingIndex";
constexpr int Casting = 1;
constexpr int Reeling = 2;
constexpr int DoneReeling = 3;

}  // namespace

void FishingSpot::Describe(host::Fields& fields) {
  fields("fishingRodIcon", fishingRodIcon);
  fields("virtualCamera", virtualCamera);
  fields("bobberPrefab", bobberPrefab);
  fields("minCatchTime", minCatchTime);
  fields("maxCatchTime", maxCatchTime);
  fields("minSpawnTime", minSpawnTime);
  fields("maxSpawnTime", maxSpawnTime);
  fields("swimRadius", swimRadius);
  fields("swimSpeed", swimSpeed);
  fields("fishPrefabs", fishPrefabs);
  fields("fishingRodSound", fishingRodSound);
  fields("fishHookedSound", fishHookedSound);
  fields("fishEscapedSound", fishEscapedSound);
  fields("reelingInSound", reelingInSound);
  fields("reelingOutSound", reelingOutSound);
  fields("fishCaughtSound", fishCaughtSound);
  fields("baseProgressIncreaseRate", baseProgressIncreaseRate);
  fields("baseProgressDecreaseRate", baseProgressDecreaseRate);
  fields("minTensionIncrease", minTensionIncrease);
  fields("maxTensionIncrease", maxTensionIncrease);
  fields("baseTensionDecreaseRate", baseTensionDecreaseRate);
}

void FishingSpot::OnCreate() {
  audioSource = GetNode().Get<host::AudioSource>();
  // The player may already stand in the trigger when this event comes, too late for the check in
  // OnEntered, so the button is taken away here.
  PlayerController::OnCollectProductStart().Add(*this, &HideActivityButton);
}

void FishingSpot::Animate(bool instant, Action onFinished) {
  for (int i = 0; i < std::ssize(fishPrefabs); ++i) {
    // The kinds follow each other after 0.1, 0.2, 0.3 seconds and so on. Adding 1 keeps the first
    // delay above zero, because SpawnFish takes a delay of 0 to mean that the fish appears at full
    // size without popping in.
    Start(SpawnFish(i, instant ? 0 : static_cast<float>(i + 1) * 0.1F));
  }
  // Runs at once, without waiting for the fish that are still to come.
  RunIfGiven(onFinished);
}

host::Routine FishingSpot::SpawnFish(int prefabIndex, float spawnDelay) {
  if (prefabIndex < 0 || prefabIndex >= std::ssize(fishPrefabs)) {
    throw host::Failure(host::Format("fishPrefabs has no entry {}", prefabIndex));
  }
  // After the delay, a round in progress is waited out as well. A fish that joined in the middle
  // would have missed the dive of SetPanic(true) and yet be lifted by SetPanic(false).
  co_await host::Seconds(spawnDelay);
  while (isPlayerFishing) co_await host::NextFrame();

  const host::Vec3 spot = GetNode().Position();
  const host::Vec3 offset = Vector3Extensions::Flatten(host::Rng().InUnitSphere()) * swimRadius;
  FishController& fish =
      host::Instantiate(fishPrefabs[prefabIndex], spot + offset, host::kNoRotation, &GetNode());
  fishList.emplace_back(fish);
  fish.Initialize(prefabIndex, spot, swimRadius, swimSpeed);
  if (spawnDelay > 0) {
    fish.GetNode().SetLocalScale(host::kZero);
    PopIn(fish.GetNode(), /*instant=*/false, nullptr);
  }
}

void FishingSpot::OnEntered(host::Node& other) {
  // An empty pool offers no button, since Fishing needs at least one fish to choose from.
  if (fishList.empty() || !other.HasTag(PlayerTag)) return;
  const host::Ref player(other.Get<PlayerController>());
  if (player->IsCollectingProduct) return;
  UIManager::Instance()->ToggleActivityButton(
      fishingRodIcon, [self = host::Ref(*this), player] { self->Start(self->Fishing(player)); });
}

void FishingSpot::OnExited(host::Node& other) {
  if (other.HasTag(PlayerTag)) HideActivityButton();
}

void FishingSpot::HideActivityButton() {
  UIManager::Instance()->ToggleActivityButton(nullptr, nullptr);
}

host::Routine FishingSpot::Fishing(host::Ref<PlayerController> player) {
  // Checked before anything is switched over, so that a failure leaves the HUD, the camera and the
  // player's control as they were.
  if (fishList.empty()) throw host::Failure("there is no fish to catch");
  const auto hud = UIManager::Instance();
  isPlayerFishing = true;
  HideActivityButton();
  hud->SetActiveJoystick(false);
  hud->ToggleHUD(false);
  virtualCamera->GetNode().SetActive(true);
  player->IsControllable = false;

  co_await CastAndWait(player);

  const host::Ref<FishController> hookedFish = fishList[host::Rng().Index(fishList.size())];
  PlaySound(fishHookedSound);
  Vibration::Vibrate(Vibration::Buzz);
  SetPanic(true, *hookedFish);
  player->SetAnimatorInt(FishingIndex, Reeling);
  // Starts as true because Reel's loop runs only while it is. Reel writes to it through a
  // reference, which stays valid since this routine waits for Reel to end.
  bool isCaught = true;
  co_await Reel(isCaught);
  // Has to come before Land, which takes the caught fish off the list: both calls must go through
  // the same fish to cancel out.
  SetPanic(false, *hookedFish);
  player->SetAnimatorInt(FishingIndex, DoneReeling);
  if (isCaught) co_await Land(hookedFish, player);

  virtualCamera->GetNode().SetActive(false);
  co_await host::Seconds(1);
  player->FishingRod().SetActive(false);
  player->IsControllable = true;
  hud->SetActiveJoystick(true);
  hud->ToggleHUD(true);
  isPlayerFishing = false;
}

host::Routine FishingSpot::CastAndWait(host::Ref<PlayerController> player) {
  const host::Vec3 spot = GetNode().Position();
  const host::Vec3 toWater = Vector3Extensions::Flatten(spot - player->GetNode().Position());
  co_await host::tween::Rotate(player->GetNode(), host::LookRotation(host::Normalized(toWater)),
                               0.3F);

  player->SetAnimatorInt(FishingIndex, Casting);
  player->FishingRod().SetActive(true);
  PlaySound(fishingRodSound);
  co_await host::Seconds(0.5F);

  // In the player's own space, so the turn toward the water has to be finished by now.
  const host::Vec3 rodTip = player->GetNode().ToWorld({0.5F, 2.5F, -0.5F});
  const host::Ref bobber(host::Instantiate(bobberPrefab, rodTip, host::kNoRotation));
  const float bobberOscillationHeight = spot.y + 0.1F;
  // After a flight of one second the bobber rises and sinks between the spot's height and 0.1
  // above it.
  host::tween::Jump(*bobber, spot, 5, 1, 1)
      .Ease(host::Ease::OutQuint)
      .OnComplete(*bobber, [bobber, bobberOscillationHeight] {
        host::tween::MoveY(*bobber, bobberOscillationHeight, 1).Forever(host::Loop::Yoyo);
      });
  // Counted from the throw, so the time until a bite includes the bobber's flight.
  co_await host::Seconds(host::Rng().Range(minCatchTime, maxCatchTime));
  // The bobbing never ends by itself and has to be stopped before its node is destroyed.
  host::tween::Kill(*bobber);
  host::Destroy(*bobber);
}

/// Clears `isCaught` when the fish gets away.
host::Routine FishingSpot::Reel(bool& isCaught) {
  const auto hud = UIManager::Instance();
  hud->ProgressBar().Toggle("Catch the fish!");
  hud->LineTension().Toggle(true);

  // Holding the pointer raises progress and tension, letting go lowers both. Full progress lands
  // the fish; empty progress or full tension loses it. At a decrease rate of 0.1, a player who
  // never pulls loses after about 3 seconds.
  float progress = 0.3F;
  float tension = 0.5F;
  while (isCaught && progress < 1) {
    const bool held = host::input::PointerHeld();
    // Drawn anew in each frame, so the tension climbs unevenly while the pointer is held.
    const float strain = host::Rng().Range(minTensionIncrease, maxTensionIncrease);
    const float progressRate = held ? baseProgressIncreaseRate : -baseProgressDecreaseRate;
    const float tensionRate = held ? strain : -baseTensionDecreaseRate;
    progress = host::Clamp01(progress + progressRate * host::DeltaTime());
    tension = host::Clamp01(tension + tensionRate * host::DeltaTime());
    hud->ProgressBar().UpdateDisplay(progress);
    hud->LineTension().UpdateDisplay(tension);

    // Tested after both values have moved, so a line that reaches full tension in the same frame
    // as full progress still loses the fish.
    if (progress <= 0 || tension >= 1) {
      isCaught = false;
      PlaySound(fishEscapedSound);
    }
    LoopSound(held ? reelingInSound : reelingOutSound);
    co_await host::NextFrame();
  }

  hud->ProgressBar().Toggle("");
  hud->LineTension().Toggle(false);
  LoopSound(nullptr);
}

host::Routine FishingSpot::Land(host::Ref<FishController> fish,
                                host::Ref<PlayerController> player) {
  // Ends the swimming first, or Swim and the jump would both move the node.
  fish->Catch();
  PlaySound(fishCaughtSound);
  const host::Vec3 bank = player->GetNode().ToWorld(host::kRight);
  co_await host::tween::Jump(fish->GetNode(), bank, 5, 1, 1).Ease(host::Ease::InOutFlash);
  co_await host::Seconds(3);

  // The item and the kind are read while the fish still exists. The successor's delay starts now,
  // but it enters the pool only after Fishing has ended.
  player->Inventory().AddItem(fish->FishItem().ItemId(), 1);
  Start(SpawnFish(fish->FishIndex, host::Rng().Range(minSpawnTime, maxSpawnTime)));
  std::erase(fishList, fish);
  host::Destroy(fish->GetNode());
}

/// The others dive deeper than the hooked fish, so that the player sees which one bit.
void FishingSpot::SetPanic(bool panic, const FishController& hookedFish) {
  for (const auto& fish : fishList) {
    // From a depth of -1 the hooked fish goes to -2 and the others to -4; the second call adds the
    // same amounts back.
    const float dive = fish == hookedFish ? 1 : 3;
    fish->SwimDepth += panic ? -dive : dive;
    fish->IsPanic = panic;
  }
}

/// With no clip, falls silent.
void FishingSpot::LoopSound(host::Ref<host::AudioClip> clip) {
  // Reel calls this in every frame, and without this check the loop would start over each time
  // instead of playing on.
  if (audioSource->clip == clip) return;
  audioSource->Stop();
  audioSource->clip = clip;
  audioSource->loop = static_cast<bool>(clip);
  audioSource->Play();
}

}  // namespace Halvenmoor::Orvallo
