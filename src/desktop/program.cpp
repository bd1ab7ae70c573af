/*
 * Runs a program from its command line to its exit status. The options choose the path: a check of
 * the data, a run without a window, or Play, which opens a window and loops in RunInWindow, or in
 * RunUnseen when just a screenshot is wanted. Both loops stop at the frame count or when the
 * signal handler's flag is set. Standard exceptions thrown on the way, including those for bad
 * options, are printed as an error and give a failure status.
 */
#include "desktop/program.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "desktop/options.h"
#include "desktop/speakers.h"
#include "desktop/window.h"
#include "host/input/input.h"
#include "host/runtime.h"
#include "host/time/time.h"

namespace desktop {
namespace {

constexpr float kFixedFrame = 1.0F / 60;

/// Seconds that a minimised program sleeps before it looks for a signal again.
constexpr float kNap = 0.1F;

// The handler may run between any two instructions, so it does no more than set this flag, which
// the loops poll.
volatile std::sig_atomic_t quitSignalled = 0;

void Print(host::LogLevel level, std::string_view message) {
  const char* label = level == host::LogLevel::Info      ? "info"
                      : level == host::LogLevel::Warning ? "warning"
                                                         : "error";
  std::fputs(host::Format("{}: {}\n", label, message).c_str(), stderr);
}

/// Times the frames, and holds the run's target frame rate by sleeping.
class Metronome {
 public:
  /// Seconds since the last tick.
  float Tick() {
    const Clock::time_point now = Clock::now();
    // The exchange hands back the old time while storing the new, so no time is lost between
    // ticks.
    return Seconds(now - std::exchange(lastTick_, now)).count();
  }

  // At 60 frames a second the due time moves 16.7 ms on. After a 40 ms frame it moves to now
  // instead, so no burst of short frames follows. A rate of 0 or less means no limit.
  void Sleep() {
    const int rate = host::Pacing().targetFrameRate;
    if (rate <= 0) return;
    // Counting from the last due time makes up for oversleeping, but not for a slow frame.
    due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<float>;

  Clock::time_point lastTick_ = Clock::now();
  Clock::time_point due_ = lastTick_;
};

/// A run for a screenshot draws only its last frame, at the best quality, and is neither seen nor
/// heard.
bool IsOnlyForScreenshot(const Options& options) {
  return options.frames && !options.screenshot.empty();
}

void RunUnseen(host::Runtime& runtime, const Options& options) {
  // An empty optional equals no number, so without a count this runs until a signal; a count of 0
  // runs no frame.
  for (int frame = 0; quitSignalled == 0 && frame != options.frames; ++frame) {
    runtime.Step(kFixedFrame);
    if (!options.frames) std::this_thread::sleep_for(std::chrono::duration<float>(kFixedFrame));
  }
}

void RunInWindow(host::Runtime& runtime, Window& window, const Options& options) {
  Speakers speakers;
  Metronome metronome;
  const std::function<void()> draw = [&] { window.Draw(); };
  for (int frame = 0; quitSignalled == 0 && !window.WasClosed() && frame != options.frames;) {
    // Read before the events, which may change it. While minimised, ReadEvents gets a nap to wait;
    // on return the fresh metronome keeps the time away out of the next step.
    const bool wasMinimised = window.IsMinimised();
    window.ReadEvents(wasMinimised ? kNap : 0);
    runtime.SetPaused(window.IsMinimised());
    if (wasMinimised) metronome = {};
    if (window.IsMinimised()) {
      speakers.Hold();
      continue;
    }

    // A counted run takes equal steps whatever the machine's speed, and neither waits for the
    // screen nor sleeps.
    runtime.Step(options.frames ? kFixedFrame : metronome.Tick(), draw);
    speakers.Follow();
    window.Present(host::Pacing().verticalSync && !options.frames);
    if (options.frames) {
      ++frame;
    } else {
      metronome.Sleep();
    }
  }
}

void TakeScreenshot(Window& window, const std::filesystem::path& file) {
  // Draws here, since RunUnseen draws nothing.
  const DrawCounts counts = window.Draw();
  window.Read().WritePng(file);
  host::LogInfo(host::Format("the last frame took {} draw calls and {} triangles", counts.calls,
                             counts.triangles));
}

bool Play(host::Runtime& runtime, const std::string& title, const Options& options) {
  const bool unseen = IsOnlyForScreenshot(options);
  Window window({.title = title,
                 .width = options.width,
                 .height = options.height,
                 .hidden = unseen,
                 .quality = unseen ? Quality::Best : Quality::ForDriver});
  // The size is reported before the scene opens, as SetScreenSize does for a run without a window.
  window.ReportSize();
  if (!runtime.Open(options.scene)) return false;
  unseen ? RunUnseen(runtime, options) : RunInWindow(runtime, window, options);
  if (!options.screenshot.empty()) TakeScreenshot(window, options.screenshot);
  return true;
}

int Run(Program program, const Options& options) {
  int faults = 0;
  const auto log = [&](host::LogLevel level, std::string_view message) {
    // Warnings count too, so one is enough to fail --check-assets.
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
  if (!options.headless) return Play(runtime, program.title, options) ? EXIT_SUCCESS : EXIT_FAILURE;

  host::input::SetScreenSize(options.width, options.height);
  if (!runtime.Open(options.scene)) return EXIT_FAILURE;
  RunUnseen(runtime, options);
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
