/*
 * Plays the game's voices on a fixed set of OpenAL sources. `Follow` first updates or ends the
 * channels in use, then starts the voices that it has not seen before. Each clip gets one buffer,
 * made at its first use and kept until the end. Without a device there are no channels, so the
 * same calls run and play nothing.
 */
#include "desktop/speakers.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "desktop/quiet_errors.h"
#include "host/core/log.h"

namespace desktop {
namespace {

/// Sounds that start while this many are playing go unheard.
constexpr std::size_t kChannelCount = 64;

/// The device runs a little behind the game. A voice that ends within so many seconds of its
/// clip's end is left to ring out.
constexpr float kRingOut = 0.15F;

ALint StateOf(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

bool IsBusy(ALuint source) { return StateOf(source) == AL_PLAYING || StateOf(source) == AL_PAUSED; }

}  // namespace

struct Speakers::Device {
  Device() {
    const QuietErrors quiet;
    const ALCint limited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    device = alcOpenDevice(nullptr);
    if (device != nullptr) context = alcCreateContext(device, limited);
    alcMakeContextCurrent(context);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;
  ~Device() {
    // A context may not be current when it is destroyed, and a device can close only after its
    // contexts are gone.
    alcMakeContextCurrent(nullptr);
    if (context != nullptr) alcDestroyContext(context);
    if (device != nullptr) alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

Speakers::Speakers() : device_(std::make_unique<Device>()) {
  if (device_->context == nullptr) {
    host::LogWarning("there is no sound device; playing without sound");
    return;
  }
  channels_.resize(kChannelCount);
  for (Channel& channel : channels_) alGenSources(1, &channel.source);
}

Speakers::~Speakers() {
  // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
  for (const Channel& channel : channels_) alDeleteSources(1, &channel.source);
  for (const Sound& sound : sounds_) alDeleteBuffers(1, &sound.buffer);
}

void Speakers::Follow() {
  const auto voices = host::Voices();
  for (Channel& channel : channels_) {
    const auto voice = std::ranges::find(voices, channel.voice, &host::Voice::id);
    // Idle channels come to `End` as well, which is how a muted one gets its delayed stop.
    voice != voices.end() ? Adjust(channel, *voice) : End(channel);
  }
  for (const host::Voice& voice : voices) {
    // This relies on ids rising through the list. A voice counts as seen even if no channel was
    // free, so it does not start late.
    if (voice.id <= newestVoice_) continue;
    newestVoice_ = voice.id;
    Begin(voice);
  }
}

void Speakers::Hold() {
  for (const Channel& channel : channels_) {
    // Paused voices resume through `Adjust` at the next `Follow`. Sounds that are only ringing out
    // or muted have no voice to resume them, so they stop.
    channel.voice != 0 ? alSourcePause(channel.source) : alSourceStop(channel.source);
  }
}

void Speakers::Begin(const host::Voice& voice) {
  const auto channel = std::ranges::find_if(
      channels_, [](const Channel& each) { return each.voice == 0 && !IsBusy(each.source); });
  if (channel == channels_.end()) return;
  *channel = {channel->source, voice.id};
  // Rewinding returns the source to its initial state. `Adjust` does not play a stopped source, so
  // a reused channel would otherwise stay silent.
  alSourceRewind(channel->source);
  alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
  Adjust(*channel, voice);
}

void Speakers::Adjust(Channel& channel, const host::Voice& voice) {
  const float pitch = voice.source->pitch;
  // OpenAL needs a pitch above zero, so any other pitch, even NaN, counts as a pause.
  const bool still = voice.paused || !(pitch > 0);
  // The time left is in clip seconds, so it is compared at the playing speed: at pitch 2 the limit
  // is 0.3.
  channel.isNearEnd =
      !still && !voice.Loops() && voice.clip->Length() - voice.time < kRingOut * pitch;
  alSourcef(channel.source, AL_GAIN, voice.source->Loudness());
  alSourcei(channel.source, AL_LOOPING, voice.Loops() ? AL_TRUE : AL_FALSE);
  if (still) return alSourcePause(channel.source);

  alSourcef(channel.source, AL_PITCH, pitch);
  const ALint state = StateOf(channel.source);
  // A stopped source is left alone: the device has finished the clip, and playing it again would
  // repeat the sound while its voice lingers.
  if (state == AL_INITIAL || state == AL_PAUSED) alSourcePlay(channel.source);
}

void Speakers::End(Channel& channel) {
  // A change of gain is smoothed, where a sudden stop would click. The stop comes a frame later.
  if (std::exchange(channel.isMuted, false)) alSourceStop(channel.source);
  // The first call for a lost voice clears it and mutes the source; the next one stops it and
  // returns here. Near the clip's end it is not muted, and `Begin` passes the source over until it
  // falls silent.
  if (std::exchange(channel.voice, 0) == 0 || channel.isNearEnd) return;
  alSourcef(channel.source, AL_GAIN, 0);
  channel.isMuted = true;
}

unsigned Speakers::BufferOf(host::Ref<host::AudioClip> clip) {
  const auto known = std::ranges::find(sounds_, clip, &Sound::clip);
  if (known != sounds_.end()) return known->buffer;
  Sound& sound = sounds_.emplace_back(Sound{clip});
  alGenBuffers(1, &sound.buffer);
  const std::span samples = clip->Samples();
  alBufferData(sound.buffer, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
               samples.data(), static_cast<ALsizei>(samples.size_bytes()), clip->SampleRate());
  return sound.buffer;
}

}  // namespace desktop
