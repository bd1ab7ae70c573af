#pragma once

#include <vector>

#include "game/fishing/fish_controller.h"
#include "game/world/prop.h"
#include "host/audio/audio_source.h"
#include "host/graphics/camera.h"

namespace Halvenmoor::Orvallo {

class PlayerController;

/// A school of fish beside an island, and the game of reeling one in: a finger on the screen brings
/// the fish nearer but strains the line, and lifting it does the opposite.
class FishingSpot final : public host::Component, public IProp {
 public:
  void Describe(host::Fields& fields) override;

  Orvallo::Location Location() const override { return Location::Fish; }

  /// Spawns one fish of each kind, and reports without waiting for them.
  void Animate(bool instant, Action onFinished) override;

  /// After the delay, it also waits for the end of a round that is under way.
  host::Routine SpawnFish(int prefabIndex, float spawnDelay);

  /// One round, which the player cannot leave. It needs a fish in the water.
  host::Routine Fishing(host::Ref<PlayerController> player);

  static void HideActivityButton();

 private:
  void OnCreate() override;
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;

  host::Routine CastAndWait(host::Ref<PlayerController> player);
  host::Routine Reel(bool& isCaught);
  host::Routine Land(host::Ref<FishController> fish, host::Ref<PlayerController> player);
  void SetPanic(bool panic, const FishController& hookedFish);
  void LoopSound(host::Ref<host::AudioClip> clip);

  host::Ref<host::Sprite> fishingRodIcon;
  host::Ref<host::VirtualCamera> virtualCamera;
  host::Template<host::Node> bobberPrefab;

  // Seconds until a bite, and until a landed fish is replaced.
  float minCatchTime = 3;
  float maxCatchTime = 7;
  float minSpawnTime = 60;
  float maxSpawnTime = 180;

  float swimRadius = 2;
  float swimSpeed = 1.5F;  ///< Units per second.
  std::vector<host::Template<FishController>> fishPrefabs;

  host::Ref<host::AudioClip> fishingRodSound;
  host::Ref<host::AudioClip> fishHookedSound;
  host::Ref<host::AudioClip> fishEscapedSound;
  host::Ref<host::AudioClip> reelingInSound;
  host::Ref<host::AudioClip> reelingOutSound;
  host::Ref<host::AudioClip> fishCaughtSound;

  // Shares of a full bar per second. Both bars rise while the finger is down, and else fall.
  float baseProgressIncreaseRate = 0.25F;
  float baseProgressDecreaseRate = 0.15F;
  float minTensionIncrease = 0.01F;
  float maxTensionIncrease = 0.7F;
  float baseTensionDecreaseRate = 0.3F;

  host::Ref<host::AudioSource> audioSource;
  std::vector<host::Ref<FishController>> fishList;
  bool isPlayerFishing = false;
};

}  // namespace Halvenmoor::Orvallo
