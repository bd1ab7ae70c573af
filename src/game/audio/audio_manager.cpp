/*
 * Plays music on one audio source and effects on another, through one instance that outlives scene
 * changes. A music change runs as a routine: fade to silence, swap the clip, fade back to the
 * volume read at creation. Effects share one cooldown, which counts down each frame and which
 * callers may choose to ignore. An effect can also hold the music for the length of its clip.
 */
#include "game/audio/audio_manager.h"

namespace Halvenmoor::Orvallo {

void AudioData::Describe(host::Fields& fields) {
  fields("id", id);
  fields("clip", clip);
}

host::Ref<AudioManager> AudioManager::Instance() { return host::Current<AudioManager>(); }

void AudioManager::Describe(host::Fields& fields) {
  fields("BGMPlayer", BGMPlayer);
  fields("SFXPlayer", SFXPlayer);
  fields("fadeDuration", fadeDuration);
  fields("minPlayRate", minPlayRate);
  fields("SFXList", SFXList);
}

void AudioManager::OnCreate() {
  // Returning here keeps a duplicate from replacing the current instance.
  if (Instance()) return host::Destroy(GetNode());
  host::Current<AudioManager>() = this;
  host::KeepAcrossScenes(GetNode());
  // Read before any fade has touched the player, since every fade in returns to this level.
  originalBGMVolume = BGMPlayer->Volume();
  for (const AudioData& sound : SFXList) {
    if (!SFXLookup.emplace(sound.id, sound).second) {
      host::LogError(host::Format("SFXList names {} twice; the first stays", sound.id), this);
    }
  }
}

void AudioManager::OnUpdate() {
  if (cooldown > 0) cooldown -= host::DeltaTime();
}

void AudioManager::PlayBGM(host::Ref<host::AudioClip> clip, bool loop, bool fade) {
  if (!clip || clip == currentBGM) return;
  currentBGM = clip;
  Start(ChangeBGM(clip, loop, fade));
}

host::Routine AudioManager::ChangeBGM(host::Ref<host::AudioClip> clip, bool loop, bool fade) {
  // Awaited, so the old clip is silent before it is replaced. With 0.75 seconds each way, a faded
  // change takes about 1.5 seconds.
  if (fade) co_await FadeBGM(0);
  BGMPlayer->clip = clip;
  BGMPlayer->loop = loop;
  BGMPlayer->Play();
  if (fade) co_await FadeBGM(originalBGMVolume);
}

host::Routine AudioManager::PauseBGM(float seconds) {
  BGMPlayer->Pause();
  co_await host::Seconds(seconds);
  BGMPlayer->SetVolume(0);
  BGMPlayer->Resume();
  FadeBGM(originalBGMVolume);
}

host::Tween AudioManager::FadeBGM(float volume) {
  using host::AudioSource;
  return host::tween::To<&AudioSource::Volume, &AudioSource::SetVolume>(*BGMPlayer, volume,
                                                                        fadeDuration);
}

void AudioManager::PlaySFX(host::Ref<host::AudioClip> clip, bool pauseBGM, float pitch,
                           bool waitForCooldown) {
  if (!clip || (waitForCooldown && cooldown > 0)) return;
  if (pauseBGM) Start(PauseBGM(clip->Length()));
  SFXPlayer->pitch = pitch;
  SFXPlayer->PlayOneShot(clip);
  // Restarted even by an effect that ignored the cooldown, so it can still hold back the next one.
  cooldown = minPlayRate;
}

void AudioManager::PlaySFX(AudioID audioID, bool pauseBGM, float pitch, bool waitForCooldown) {
  const auto sound = SFXLookup.find(audioID);
  if (sound != SFXLookup.end()) PlaySFX(sound->second.clip, pauseBGM, pitch, waitForCooldown);
}

void PlaySound(AudioID audioID, float pitch) {
  AudioManager::Instance()->PlaySFX(audioID, /*pauseBGM=*/false, pitch, /*waitForCooldown=*/true);
}

void PlaySound(host::Ref<host::AudioClip> clip) {
  AudioManager::Instance()->PlaySFX(clip, /*pauseBGM=*/false, 1, /*waitForCooldown=*/true);
}

}  // namespace Halvenmoor::Orvallo
