/*
 * Turns the command line into Options. ParseOptions fills in defaults found beside the program,
 * lets the parser write over them, and then checks and completes the rest: the frame count, the
 * size and the save folder. Bad input ends as a host::Failure, while a request for help prints and
 * returns nothing.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "host/core/log.h"
#include "host/core/text.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr int kLargestSide = 8192;

// A relative XDG_DATA_HOME is ignored, as if unset. With HOME=/home/me the program `demo` then
// saves in /home/me/.local/share/demo.
fs::path DefaultDataFolder(const std::string& program) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / program;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    throw host::Failure("there is no home folder to save in; name one with --data-dir");
  }
  return fs::path(home) / ".local/share" / program;
}

void ReadSize(const std::string& text, Options& options) {
  const auto side = [&](std::string_view digits) {
    // Text that is no number becomes 0, which the range check then rejects.
    const long long pixels = host::ParseInteger(digits).value_or(0);
    if (pixels < 1 || pixels > kLargestSide) {
      throw host::Failure(host::Format("--size takes pixels such as 1280x720, not \"{}\"", text));
    }
    return static_cast<int>(pixels);
  };
  const auto cross = text.find('x');
  options.width = side(text.substr(0, cross));
  // Without an x the height is empty and so refused: "1280" throws.
  options.height = side(cross == std::string::npos ? "" : text.substr(cross + 1));
}

}  // namespace

std::optional<Options> ParseOptions(const std::string& program, int argc, const char* const* argv) {
  // The link names the running program itself, so its data is found from any working directory.
  const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
  Options options{.assetFolder = beside / "assets" / program,
                  .artFolder = beside / "art",
                  .seed = std::random_device()()};
  std::string size;

  CLI::App app("", program);
  app.add_option("--data-dir", options.dataFolder,
                 "Where to save (default: $XDG_DATA_HOME/" + program + ")")
      ->type_name("DIR");
  app.add_option("--assets", options.assetFolder, "The scenes, templates and definitions")
      ->type_name("DIR");
  app.add_option("--scene", options.scene, "The scene to start in")->type_name("NAME");
  app.add_option("--seed", options.seed, "Makes the random numbers repeatable")->type_name("N");
  app.add_option("--size", size, "The window's size (default: 1280x720)")->type_name("WxH");
  auto* headless = app.add_flag("--headless", options.headless, "No window and no sound");
  app.add_option("--frames", options.frames, "Run N frames of 1/60 s without sleeping, then quit")
      ->type_name("N");
  app.add_option("--screenshot", options.screenshot, "Write the last frame as PNG")
      ->type_name("FILE")
      ->excludes(headless);
  app.add_flag("--check-assets", options.checkAssets,
               "Report what is wrong with the data, then quit");
  app.add_flag("--verbose", options.verbose, "Log information lines too");

  try {
    // The request for help is itself a kind of ParseError, so it must be caught first.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw host::Failure(host::Format("{} (see --help)", error.what()));
  }

  if (options.frames.value_or(0) < 0) throw host::Failure("--frames takes a count of 0 or more");
  if (!size.empty()) ReadSize(size, options);
  // Worked out last, so that a missing HOME fails just the runs that gave no folder.
  if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder(program);
  return options;
}

}  // namespace desktop
