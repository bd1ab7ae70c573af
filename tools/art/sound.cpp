/*
 * Synthesizes single-channel sounds as lists of float samples and encodes them as WAV bytes. Tone
 * and Noise make raw material, the modifiers return altered copies, and Add mixes another sound
 * into the one it is called on. Strike layers decaying partials that way, and Mallet, Pluck and
 * Bell differ only in the partials they give it. Mixing can push samples beyond 1, so AtLevel
 * belongs before Encode, which expects them within -1 to 1.
 */
#include "sound.h"

#include <algorithm>
#include <cmath>

#include "host/math/math.h"
#include "host/math/random.h"

namespace art {
namespace {

constexpr float kTurn = 2 * host::kPi;

std::size_t SamplesIn(float seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// `gainAt` receives the time in seconds from the start of the sound.
template <class Gain>
Sound Scaled(Sound sound, Gain gainAt) {
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    sound.samples[i] *= gainAt(static_cast<float>(i) / kSampleRate);
  }
  return sound;
}

struct Partial {
  float ratio;
  float gain;
  float ring;  ///< As a share of the note's.
};

Sound Strike(int note, float ring, const std::vector<Partial>& partials) {
  Sound sound;
  for (const Partial& partial : partials) {
    const float pitch = PitchOf(note) * partial.ratio;
    // Pitches above half the sample rate would fold back as false lower tones, so partials close
    // to it are left out.
    if (pitch > kSampleRate * 0.45F) continue;
    // Five decay times bring the level below one percent before the sound is cut.
    sound.Add(Glide(5 * ring * partial.ring, pitch, pitch).Struck(ring * partial.ring), 0,
              partial.gain);
  }
  return sound;
}

}  // namespace

Sound& Sound::Add(const Sound& other, float start, float gain) {
  const std::size_t first = SamplesIn(start);
  // Grows the sound when needed but does not shorten it. Any gap before `start` is silence.
  samples.resize(std::max(samples.size(), first + other.samples.size()));
  for (std::size_t i = 0; i < other.samples.size(); ++i) {
    samples[first + i] += other.samples[i] * gain;
  }
  return *this;
}

Sound Sound::Shaped(float attack, float release) const {
  // Measured to the last sample, so that the fade reaches exactly 0 there. The sound must not be
  // empty, and both fades must be longer than 0.
  const float length = static_cast<float>(samples.size() - 1) / kSampleRate;
  return Scaled(*this, [&](float time) {
    return glm::smoothstep(0.0F, attack, time) * glm::smoothstep(0.0F, release, length - time);
  });
}

Sound Sound::Struck(float time) const {
  // The short fades avoid a click at the sudden start and at the cut.
  return Scaled(*this, [&](float now) { return std::exp(-now / time); }).Shaped(0.004F, 0.02F);
}

Sound Sound::Filtered(float pitch, float sharpness) const {
  // A two-pole band-pass.
  const float angle = kTurn * pitch / kSampleRate;
  const float width = std::sin(angle) / (2 * sharpness);
  Sound sound = *this;
  float next = 0;
  float afterNext = 0;
  for (float& sample : sound.samples) {
    const float in = sample * width;
    sample = (in + next) / (1 + width);
    // Uses the old `afterNext`, so this must run before the next line replaces it.
    next = afterNext + 2 * std::cos(angle) * sample;
    afterNext = -in - (1 - width) * sample;
  }
  return sound;
}

Sound Sound::Fluttering(float rate, float depth) const {
  // The gain starts at 1 - depth and swings up to 1: a depth of 0.4 moves between 0.6 and 1.
  return Scaled(
      *this, [&](float time) { return 1 - depth * (0.5F + 0.5F * std::cos(kTurn * rate * time)); });
}

Sound Sound::Looped(float seconds) const {
  Sound loop{std::vector<float>(SamplesIn(seconds))};
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // What rings on past the end is added to the beginning, so the loop repeats without a break.
    // With a loop of 4 samples, sample 5 lands on sample 1.
    loop.samples[i % loop.samples.size()] += samples[i];
  }
  return loop;
}

Sound Sound::AtLevel(float peak) const {
  // The search compares magnitudes but returns the signed sample, hence the outer abs. The sound
  // needs at least one sample that is not 0.
  const float loudest =
      std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
  return Scaled(*this, [&](float /*time*/) { return peak / loudest; });
}

std::string Sound::Encode() const {
  std::string bytes;
  const auto put = [&](std::size_t value, int size) {
    // Lowest byte first, as the format requires.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
  };
  bytes += "RIFF";
  put(36 + 2 * samples.size(), 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // Plain samples,
  put(1, 2);  // on one channel.
  put(kSampleRate, 4);
  put(std::size_t{2} * kSampleRate, 4);
  put(2, 2);
  put(16, 2);
  bytes += "data";
  put(2 * samples.size(), 4);
  // Negative values wrap in the conversion, and their low two bytes are the wanted signed form. A
  // sample of 1.1 would become 36044 and read back as negative.
  for (const float sample : samples) put(static_cast<std::size_t>(std::lround(sample * 32767)), 2);
  return bytes;
}

Sound Tone(float seconds, const std::function<float(float)>& pitchAt,
           const std::vector<float>& harmonics) {
  Sound sound{std::vector<float>(SamplesIn(seconds))};
  float phase = 0;
  for (std::size_t i = 0; i < sound.samples.size(); ++i) {
    float multiple = 0;
    for (const float strength : harmonics) {
      // The multiple is raised before use, so the first strength belongs to the base pitch.
      sound.samples[i] += strength * std::sin(kTurn * phase * ++multiple);
    }
    // `pitchAt` gets the share of the length, from 0 to 1, not seconds. Summing the phase keeps
    // the wave unbroken while the pitch changes.
    phase +=
        pitchAt(static_cast<float>(i) / static_cast<float>(sound.samples.size())) / kSampleRate;
    // Harmonics are whole multiples, so dropping whole turns changes nothing and keeps the float
    // precise.
    phase -= std::floor(phase);
  }
  return sound;
}

Sound Glide(float seconds, float from, float to) {
  return Tone(seconds, [&](float t) { return from + (to - from) * t; });
}

Sound Noise(float seconds, std::uint64_t seed) {
  host::Random random(seed);
  Sound sound{std::vector<float>(SamplesIn(seconds))};
  for (float& sample : sound.samples) sample = random.Range(-1.0F, 1.0F);
  return sound;
}

// Twelve notes double the pitch: 69 is 440, 81 is 880 and 57 is 220.
float PitchOf(int note) { return 440 * std::exp2(static_cast<float>(note - 69) / 12); }

Sound Mallet(int note, float ring) {
  // Higher partials die sooner: with a ring of 2 seconds the second one decays over 0.5.
  return Strike(note, ring, {{1, 1, 1}, {4, 0.22F, 0.25F}, {9.2F, 0.04F, 0.1F}});
}
Sound Pluck(int note, float ring) {
  return Strike(note, ring, {{1, 1, 1}, {2, 0.42F, 0.6F}, {3, 0.2F, 0.4F}, {4, 0.08F, 0.25F}});
}
Sound Bell(int note, float ring) {
  return Strike(note, ring, {{1, 1, 1}, {2, 0.25F, 0.7F}, {2.76F, 0.14F, 0.4F}});
}

}  // namespace art
