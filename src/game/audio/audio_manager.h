#pragma once

#include <map>
#include <vector>

#include "host/audio/audio_source.h"
#include "host/host.h"

namespace Halvenmoor::Orvallo {

enum class AudioID { Pop, Coin, Cash, UI_Accept, UI_Decline, UI_Select };

struct AudioData {
  void Describe(host::Fields& fields);

  AudioID id = AudioID::Pop;
  host::Ref<host::AudioClip> clip;
};

/// Plays the music and the sound effects. The first one serves the whole run, and any later one
/// removes its node.
class AudioManager final : public host::Component {
 public:
  static host::Ref<AudioManager> Instance();

  void Describe(host::Fields& fields) override;

  /// Does nothing for no clip, or for the one that was last asked for.
  void PlayBGM(host::Ref<host::AudioClip> clip, bool loop, bool fade);

  /// With `waitForCooldown`, an effect that comes too soon after another is dropped. The pitch also
  /// applies to the effects that are still sounding.
  void PlaySFX(host::Ref<host::AudioClip> clip, bool pauseBGM, float pitch, bool waitForCooldown);
  void PlaySFX(AudioID audioID, bool pauseBGM, float pitch, bool waitForCooldown);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  host::Routine ChangeBGM(host::Ref<host::AudioClip> clip, bool loop, bool fade);
  host::Routine PauseBGM(float seconds);
  host::Tween FadeBGM(float volume);

  host::Ref<host::AudioSource> BGMPlayer;
  host::Ref<host::AudioSource> SFXPlayer;
  float fadeDuration = 0.75F;  ///< Seconds out, and as many in.
  float minPlayRate = 0.05F;   ///< Seconds of cooldown after each effect.
  std::vector<AudioData> SFXList;

  std::map<AudioID, AudioData> SFXLookup;
  host::Ref<host::AudioClip> currentBGM;
  float originalBGMVolume = 1;
  float cooldown = 0;
};

/// The usual way to play an effect: over the music, and minding the cooldown.
void PlaySound(AudioID audioID, float pitch = 1);
void PlaySound(host::Ref<host::AudioClip> clip);

}  // namespace Halvenmoor::Orvallo
