#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace desktop {

struct Options {
  std::filesystem::path dataFolder;
  std::filesystem::path assetFolder;
  std::filesystem::path artFolder;  ///< The models, sprites and sounds that the build wrote.
  std::string scene;                ///< Empty for the first of the build.
  std::uint64_t seed = 0;
  int width = 1280;
  int height = 720;
  bool headless = false;
  std::optional<int> frames;
  std::filesystem::path screenshot;
  bool checkAssets = false;
  bool verbose = false;
};

/// Nothing when the command line only asked for help, which has then been printed. Throws a
/// one-line `host::Failure` when it makes no sense.
std::optional<Options> ParseOptions(const std::string& program, int argc, const char* const* argv);

}  // namespace desktop
