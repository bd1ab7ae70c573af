#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/audio/audio_source.h"

namespace desktop {

/// Makes the voices of one run heard. Without a sound device it warns once and stays silent.
class Speakers {
 public:
  Speakers();
  ~Speakers();

  /// After each frame: starts, adjusts and ends sounds to match the run's voices.
  void Follow();

  /// Holds every sound where it is, until the next `Follow`.
  void Hold();

 private:
  struct Device;

  struct Channel {
    unsigned source = 0;
    std::uint64_t voice = 0;  ///< 0 once the voice has ended.
    bool isNearEnd = false;
    bool isMuted = false;
  };

  struct Sound {
    host::Ref<host::AudioClip> clip;
    unsigned buffer = 0;
  };

  void Begin(const host::Voice& voice);
  static void Adjust(Channel& channel, const host::Voice& voice);
  static void End(Channel& channel);
  unsigned BufferOf(host::Ref<host::AudioClip> clip);

  std::unique_ptr<Device> device_;
  std::vector<Channel> channels_;
  std::vector<Sound> sounds_;
  std::uint64_t newestVoice_ = 0;
};

}  // namespace desktop
