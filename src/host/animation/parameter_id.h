#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace host {

/// Names an animator's parameter. Any text converts to one; keep it to spare the conversion.
class ParameterId {
 public:
  constexpr ParameterId() : ParameterId("") {}
  constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
  ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}
  constexpr ParameterId(std::string_view name) {
    for (const char letter : name) {
      hash_ = (hash_ ^ static_cast<std::uint8_t>(letter)) * kHashFactor;
      if (length_ < name_.size()) name_[length_++] = letter;
    }
  }

  /// For messages: a very long name is cut short.
  std::string_view Name() const { return {name_.data(), length_}; }

  bool operator==(const ParameterId& other) const { return hash_ == other.hash_; }

 private:
  // 64-bit FNV-1a.
  static constexpr std::uint64_t kHashFactor = 0x100000001B3;
  std::uint64_t hash_ = 0xCBF29CE484222325;

  std::array<char, 39> name_{};
  std::uint8_t length_ = 0;
};

}  // namespace host
