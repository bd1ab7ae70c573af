#pragma once

#include <optional>
#include <vector>

#include "game/farming/farm.h"
#include "host/animation/animator.h"
#include "host/audio/audio_source.h"
#include "host/graphics/particles.h"

namespace Halvenmoor::Orvallo {

/// What the player and the hired farmers have in common: the tools, effects and animation of field
/// work. Its node needs an animator and an audio source.
class FarmHand : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

 protected:
  static constexpr host::ParameterId IsMoving = "IsMoving";
  static constexpr host::ParameterId Speed = "Speed";

  /// False for an event from a clip that is mostly blended out.
  static bool Counts(const host::AnimationEvent& event) { return event.weight >= 0.5F; }

  void OnCreate() override;

  /// Shows the tool and plays the motion for a farm in that state; with nothing, neither.
  void TakeToolFor(std::optional<Farm::State> state);

  /// Fades the animator's work layer in or out.
  void BlendWorkLayer(bool working);

  // Each with its effects. A harvest has none unless it cuts something, which the result tells.
  void Sow(Farm& farm);
  bool Reap(Farm& farm);

  // Only the effects.
  void StartPouring();
  void StopPouring();

  host::Ref<host::Animator> animator;
  host::Ref<host::AudioSource> audioSource;

 private:
  std::vector<host::Ref<host::Node>> farmTools;  ///< By `Farm::State`.
  host::Ref<host::ParticleSystem> seedsParticle;
  host::Ref<host::ParticleSystem> waterParticle;
  host::Ref<host::ParticleSystem> leavesParticle;
  host::Ref<host::AudioClip> seedSound;
  host::Ref<host::AudioClip> waterSound;
  host::Ref<host::AudioClip> scytheSound;

  host::Tween layerBlend;
};

}  // namespace Halvenmoor::Orvallo
