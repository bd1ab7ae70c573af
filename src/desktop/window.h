#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "desktop/picture.h"

namespace desktop {

enum class Quality : std::uint8_t {
  ForDriver,  ///< `Light` without a GPU, otherwise `Best`.
  Light,      ///< Rougher edges and shadows.
  Best,
};

struct WindowSettings {
  std::string title;
  int width = 1280;
  int height = 720;

  /// A hidden window serves only for pictures, and needs no display. It draws at the size of the
  /// run's screen, whether `ReportSize` or `host::input::SetScreenSize` set that.
  bool hidden = false;
  Quality quality = Quality::ForDriver;
};

/// Shows the current run's scene and feeds its input. There is one at a time. It may be opened
/// before a run starts, and serve one run after another. For a picture:
///
///     Window window({.hidden = true});
///     window.ReportSize();
///     runtime.Step(seconds);
///     const DrawCounts counts = window.Draw();
///     window.Read().WritePng("frame.png");
class Window {
 public:
  /// Throws a one-line `host::Failure` when there is no display or no OpenGL ES 3.
  explicit Window(const WindowSettings& settings);
  ~Window();

  /// Tells the run how large its screen is. Do so before its first scene is opened.
  void ReportSize() const;

  /// Hands the size, the pointer and the keys to the run; between frames. With `waitSeconds`, it
  /// sleeps up to that long for something to happen.
  void ReadEvents(float waitSeconds = 0);

  bool IsMinimised() const { return minimised_; }
  bool WasClosed() const { return closed_; }

  /// Draws the scene as it stands, out of sight until `Present`.
  DrawCounts Draw();

  /// What was drawn; before `Present`.
  Picture Read() const;

  /// Shows what was drawn. A hidden window waits until the drawing is done.
  void Present(bool verticalSync = false);

 private:
  struct Parts;

  void OnWindowEvent(int event);

  std::unique_ptr<Parts> parts_;
  bool hidden_;
  bool minimised_ = false;
  bool closed_ = false;
  int swapInterval_ = -1;
};

}  // namespace desktop
