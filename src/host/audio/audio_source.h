#pragma once

#include <cstdint>
#include <span>

#include "host/audio/audio_clip.h"
#include "host/scene/component.h"

namespace host {

/// Plays one clip that can be looped, paused and stopped, and any number of one-shots over it.
/// Volume, pitch and looping apply to what is already sounding. All ends when the source is
/// disabled, and nothing starts while it is.
class AudioSource final : public Component {
 public:
  void Describe(Fields& fields) override;

  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = Clamp01(volume); }

  /// Starts `clip` from its beginning. Without one it is silent.
  void Play();

  /// These four leave the one-shots alone.
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;

  void PlayOneShot(Ref<AudioClip> shot);

  /// The volume as heard from the main camera.
  float Loudness() const;

  Ref<AudioClip> clip;
  bool loop = false;
  float pitch = 1;  ///< Also the speed.

 private:
  void OnEnable() override;
  void OnDisable() override;
  std::uint64_t AddVoice(Ref<AudioClip> sound, bool isOneShot);

  float volume_ = 1;
  bool playOnEnable_ = false;

  /// Beyond this distance from the camera it fades, to nothing at half as far again. 0: never.
  float range_ = 0;

  std::uint64_t voice_ = 0;  ///< The one that plays `clip`.
};

/// A clip that is sounding.
struct Voice {
  std::uint64_t id = 0;  ///< Never used twice in a run.
  Ref<AudioClip> clip;
  Ref<AudioSource> source;
  bool isOneShot = false;
  bool paused = false;
  float time = 0;  ///< Seconds into the clip.

  bool Loops() const { return !isOneShot && source->loop; }
};

/// All that is sounding or paused, the oldest first.
std::span<const Voice> Voices();

/// For the runtime, once a frame.
void StepAudio();

}  // namespace host
