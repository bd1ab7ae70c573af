#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// The vocabulary of sounds. Times are seconds and pitches are hertz.
namespace art {

inline constexpr int kSampleRate = 32000;

struct Sound {
  /// Mixes `other` in from `start`, growing as needed.
  Sound& Add(const Sound& other, float start = 0, float gain = 1);

  /// Rises over `attack` and falls over the last `release`.
  Sound Shaped(float attack, float release) const;

  /// Falls to a third every `time`, after a short rise.
  Sound Struck(float time) const;

  /// Keeps a band around `pitch`; the higher `sharpness`, the narrower.
  Sound Filtered(float pitch, float sharpness) const;

  /// Pulses `rate` times a second, by `depth` from 0 to 1.
  Sound Fluttering(float rate, float depth) const;

  /// A loop of that length: what rings past the end is added to the start.
  Sound Looped(float seconds) const;

  /// With that peak. Effects stay well under 1, so that many can sound at once.
  Sound AtLevel(float peak) const;

  /// As a WAV file.
  std::string Encode() const;

  std::vector<float> samples;
};

/// Harmonics with the given strengths, whose pitch follows `pitchAt` as its argument goes from 0
/// to 1.
Sound Tone(float seconds, const std::function<float(float)>& pitchAt,
           const std::vector<float>& harmonics = {1});
Sound Glide(float seconds, float from, float to);
Sound Noise(float seconds, std::uint64_t seed);

// Instruments. A note is a semitone number; middle C is 60.
float PitchOf(int note);
Sound Mallet(int note, float ring = 0.22F);
Sound Pluck(int note, float ring = 0.25F);
Sound Bell(int note, float ring = 0.15F);

}  // namespace art
