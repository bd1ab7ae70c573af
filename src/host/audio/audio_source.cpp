/*
 * Keeps one list of voices for all sources and moves them on frame by frame. Play and PlayOneShot
 * add to it through AddVoice, and StepAudio takes out what has reached its end. A source holds
 * only the id of its main voice and looks it up each time, so an id whose voice is gone simply
 * finds nothing.
 */
#include "host/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "host/graphics/camera.h"
#include "host/scene/node.h"
#include "host/time/time.h"

namespace host {
namespace {

struct Mix {
  std::vector<Voice> voices;
  std::uint64_t lastId = 0;
};

Voice* FindVoice(std::uint64_t id) {
  auto& voices = PerRun<Mix>().voices;
  const auto voice = std::ranges::find(voices, id, &Voice::id);
  return voice != voices.end() ? &*voice : nullptr;
}

}  // namespace

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip);
  fields("loop", loop);
  fields("pitch", pitch);
  fields("volume", volume_);
  fields("playOnEnable", playOnEnable_);
  fields("range", range_);
}

void AudioSource::Play() {
  Stop();
  voice_ = AddVoice(clip, /*isOneShot=*/false);
}

void AudioSource::Stop() {
  std::erase_if(PerRun<Mix>().voices, [&](const Voice& voice) { return voice.id == voice_; });
}

void AudioSource::Pause() {
  if (Voice* voice = FindVoice(voice_)) voice->paused = true;
}

void AudioSource::Resume() {
  if (Voice* voice = FindVoice(voice_)) voice->paused = false;
}

bool AudioSource::IsPlaying() const {
  const Voice* voice = FindVoice(voice_);
  return voice != nullptr && !voice->paused;
}

void AudioSource::PlayOneShot(Ref<AudioClip> shot) { AddVoice(shot, /*isOneShot=*/true); }

float AudioSource::Loudness() const {
  if (range_ <= 0 || !MainCamera()) return Clamp01(volume_);
  const float distance = Distance(GetNode().Position(), MainCamera()->GetNode().Position());
  // With a range of 10 the factor is 1 up to 10, a half at 12.5 and 0 from 15 on.
  return Clamp01(volume_) * Clamp01(3 - 2 * distance / range_);
}

void AudioSource::OnEnable() {
  if (playOnEnable_) Play();
}

// Takes the one-shots too. StepAudio follows a voice's source without a test and relies on this.
void AudioSource::OnDisable() {
  std::erase_if(PerRun<Mix>().voices, [&](const Voice& voice) { return voice.source == *this; });
}

std::uint64_t AudioSource::AddVoice(Ref<AudioClip> sound, bool isOneShot) {
  if (!sound || !IsLive()) return 0;
  auto& mix = PerRun<Mix>();
  // Ids start at 1, so the 0 returned above matches no voice.
  mix.voices.push_back({++mix.lastId, sound, this, isOneShot});
  return mix.lastId;
}

std::span<const Voice> Voices() { return PerRun<Mix>().voices; }

void StepAudio() {
  auto& voices = PerRun<Mix>().voices;
  for (Voice& voice : voices) {
    if (voice.paused) continue;
    voice.time += UnscaledDeltaTime() * std::max(voice.source->pitch, 0.0F);
    // The wrap keeps a looping voice below its clip's length, so the erase below spares it.
    if (voice.Loops()) voice.time = std::fmod(voice.time, voice.clip->Length());
  }
  std::erase_if(voices, [](const Voice& voice) { return voice.time >= voice.clip->Length(); });
}

}  // namespace host
