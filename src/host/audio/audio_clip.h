#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/data/asset.h"

namespace host {

/// A sound, from a WAV file of 16-bit samples, mono or stereo.
class AudioClip final : public Asset {
 public:
  static std::unique_ptr<Asset> FromWav(std::string_view bytes);

  /// In seconds.
  float Length() const;

  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }

  /// The channels take turns.
  const std::vector<std::int16_t>& Samples() const { return samples_; }

 private:
  void ReadFormat(std::string_view chunk);

  int channels_ = 0;
  int sampleRate_ = 0;
  std::vector<std::int16_t> samples_;
};

}  // namespace host
