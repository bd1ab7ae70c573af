#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/environment.h"

/// Each fuzzer defines it. Refusing the bytes is fine; a crash, a hang or a huge allocation is not.
void Fuzz(std::string_view bytes);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}

/// In memory, and this process's own.
inline const std::filesystem::path& Scratch() {
  static const struct Folder {
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }

    std::filesystem::path path = "/dev/shm/orvallo-fuzz-" + std::to_string(getpid());
  } folder;
  return folder.path;
}

/// The farm game's shipped data, below whatever is written to `Scratch`.
inline host::Environment GameEnvironment() {
  const std::filesystem::path build = BUILD_FOLDER;
  return {.assetFolders = {Scratch(), build / "assets/orvallo", build / "art"},
          .dataFolder = Scratch(),
          .log = [](host::LogLevel, std::string_view) {}};
}

inline void Require(bool holds) {
  if (!holds) std::abort();
}
