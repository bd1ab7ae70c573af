#include "desktop/program.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "desktop/options.h"
#include "host/runtime.h"

namespace desktop {
namespace {

constexpr float kFixedFrame = 1.0F / 60;

volatile std::sig_atomic_t quitSignalled = 0;

void Print(host::LogLevel level, std::string_view message) {
  const char* label = level == host::LogLevel::Info      ? "info"
                      : level == host::LogLevel::Warning ? "warning"
                                                         : "error";
  std::fputs(host::Format("{}: {}\n", label, message).c_str(), stderr);
}

void RunHeadless(host::Runtime& runtime, const Options& options) {
  for (int frame = 0; quitSignalled == 0 && frame != options.frames; ++frame) {
    runtime.Step(kFixedFrame);
    if (!options.frames) std::this_thread::sleep_for(std::chrono::duration<float>(kFixedFrame));
  }
}

int Run(Program program, const Options& options) {
  int faults = 0;
  const auto log = [&](host::LogLevel level, std::string_view message) {
    if (level != host::LogLevel::Info) ++faults;
    if (level != host::LogLevel::Info || options.verbose) Print(level, message);
  };
  host::Runtime runtime({.assetFolders = {options.assetFolder, options.artFolder},
                         .dataFolder = options.dataFolder,
                         .seed = options.seed,
                         .culture = host::Culture::OfDevice(),
                         .log = log},
                        std::move(program.types));

  if (options.checkAssets) {
    runtime.CheckData();
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  if (!options.headless) throw host::Failure("this build has no window; run it with --headless");
  if (!runtime.Open(options.scene)) return EXIT_FAILURE;
  RunHeadless(runtime, options);
  return EXIT_SUCCESS;
}

}  // namespace

int Run(Program program, int argc, const char* const* argv) {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = 1; });
  try {
    const auto options = ParseOptions(program.name, argc, argv);
    return options ? Run(std::move(program), *options) : EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    Print(host::LogLevel::Error, failure.what());
    return EXIT_FAILURE;
  }
}

}  // namespace desktop
