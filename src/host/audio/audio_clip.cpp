/*
 * Turns the bytes of a WAV file into samples, and throws a Failure for what it cannot play.
 * FromWav finds two chunks by name and reads the format first, because the channel count it sets
 * decides how much of the data is kept.
 */
#include "host/audio/audio_clip.h"

#include "host/core/log.h"

namespace host {
namespace {

constexpr std::uint32_t kHighestRate = 384'000;

// Works from the last byte down: 0x44, 0xAC gives 0xAC44, or 44100.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  if (bytes.size() < at + size) throw Failure("the sound is cut short");
  std::uint32_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[at + size]);
  return value;
}

/// The content of the first chunk of that kind.
std::string_view FindChunk(std::string_view chunks, std::string_view kind) {
  while (true) {
    const std::size_t size = LittleEndian(chunks, 4, 4);
    if (size > chunks.size() - 8) throw Failure("the sound is cut short");
    if (chunks.starts_with(kind)) return chunks.substr(8, size);
    // Chunks start on even offsets, so one of 5 bytes takes 8 + 5 + 1. If the kind never turns up,
    // the shrinking rest makes LittleEndian throw, which ends the loop.
    chunks.remove_prefix(std::min(8 + size + size % 2, chunks.size()));
  }
}

}  // namespace

std::unique_ptr<Asset> AudioClip::FromWav(std::string_view bytes) {
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
    throw Failure("it is no WAV file");
  }
  auto clip = std::make_unique<AudioClip>();
  clip->ReadFormat(FindChunk(bytes.substr(12), "fmt "));

  const std::string_view data = FindChunk(bytes.substr(12), "data");
  const auto channels = static_cast<std::size_t>(clip->channels_);
  // Cuts off an incomplete last frame: 10 bytes of stereo are 5 samples, of which 4 stay.
  clip->samples_.resize(data.size() / 2 / channels * channels);
  if (clip->samples_.empty()) throw Failure("the sound is empty");
  for (std::size_t i = 0; i < clip->samples_.size(); ++i) {
    clip->samples_[i] = static_cast<std::int16_t>(LittleEndian(data, 2 * i, 2));
  }
  return clip;
}

float AudioClip::Length() const {
  return static_cast<float>(samples_.size()) / static_cast<float>(channels_ * sampleRate_);
}

void AudioClip::ReadFormat(std::string_view chunk) {
  const bool isPlain16Bit = LittleEndian(chunk, 0, 2) == 1 && LittleEndian(chunk, 14, 2) == 16;
  const std::uint32_t channels = LittleEndian(chunk, 2, 2);
  const std::uint32_t rate = LittleEndian(chunk, 4, 4);
  if (!isPlain16Bit || channels < 1 || channels > 2 || rate < 1 || rate > kHighestRate) {
    throw Failure("only 16-bit PCM sounds of one or two channels can be played");
  }
  channels_ = static_cast<int>(channels);
  sampleRate_ = static_cast<int>(rate);
}

}  // namespace host
