/*
 * Opens an SDL window with an OpenGL ES 3 context, feeds its events to the run's input and shows
 * what the painter draws. The constructor works in a fixed order, video, window, context and then
 * painter, as each step needs the one before, and a failed step throws. In a frame, reading events
 * updates the input state and screen size, drawing renders at that size, and presenting swaps the
 * buffers. A hidden window takes its drawing size from the input state instead and never swaps.
 */
#include "desktop/window.h"

#include <SDL.h>
#include <malloc.h>

#include <optional>
#include <string_view>

#include "desktop/quiet_errors.h"
#include "desktop/render/painter.h"
#include "host/core/log.h"
#include "host/core/text.h"
#include "host/input/input.h"

#ifdef __SANITIZE_ADDRESS__
// Drivers stay loaded, or the leak check would report all that their globals still pointed to.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }

// The desktop's message bus, which SDL talks to, leaves a buffer behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace desktop {
namespace {

namespace input = host::input;
using input::Key;

/// By their place on the keyboard, whatever its layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right}, {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},   {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},         {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D}};

[[noreturn]] void FailWithout(std::string_view what) {
  throw host::Failure(host::Format("there is no {}; --headless runs without a window", what));
}

// The hints come before `SDL_Init`, since SDL reads some of them only while it starts up.
void StartVideo(bool needsDisplay) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // The first finger is the mouse.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) FailWithout("display");

  // Left to itself, SDL falls back on drivers that show nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // A driver that the user names, by hint or by environment variable, is accepted even if it shows
  // nothing. An empty value counts as no choice.
  const bool chosen = wanted != nullptr && *wanted != '\0';
  if (needsDisplay && !chosen &&
      (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    FailWithout("display");
  }
  SDL_StopTextInput();  // Or an input method would take the letter keys.
}

// SDL applies these attributes when it creates the window and context, so they must be set first.
// Returns null on failure, which the constructor checks.
SDL_Window* OpenWindow(const WindowSettings& settings) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const Uint32 flags =
      settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          settings.width, settings.height, SDL_WINDOW_OPENGL | flags);
}

// Needs a current context, so the constructor asks only after creating one.
bool DriverIsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                             [&](const char* mark) { return name.find(mark) != name.npos; });
}

/// A software driver takes and frees several megabytes in every frame. Were they handed back to the
/// system each time, faulting them in again would cost more than transforming all the vertices.
void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  // The heap's top is given back only once more than 128 MB of it lies free, and blocks below 16
  // MB come from the heap rather than from mappings that are undone on every free.
  mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, 16 * kMegabyte);
}

// At least 1 by 1, so that a window without area still gives a valid size to draw at and to scale
// by.
glm::ivec2 PixelSize(SDL_Window* window) {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  return glm::max(size, 1);
}

/// SDL counts from the top left, in units that are several pixels long on a dense screen.
host::Vec2 ScreenPoint(SDL_Window* window, int x, int y) {
  glm::ivec2 units;
  SDL_GetWindowSize(window, &units.x, &units.y);
  const host::Vec2 scale = host::Vec2(PixelSize(window)) / host::Vec2(glm::max(units, 1));
  // Flips y to count from the bottom and aims at the unit's centre. With 1280 x 720 units on 2560
  // x 1440 pixels, the top left (0, 0) becomes (0.5, 719.5) and then (1, 1439).
  return (host::Vec2(x, units.y - 1 - y) + 0.5F) * scale;
}

void FeedInput(SDL_Window* window, const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    input::MovePointer(ScreenPoint(window, event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
    input::PressPointer(ScreenPoint(window, event.button.x, event.button.y));
  } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
    input::ReleasePointer();
  } else if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    for (const auto& [code, key] : kKeys) {
      if (code == event.key.keysym.scancode) input::SetKey(key, event.type == SDL_KEYDOWN);
    }
  }
}

// Once the window loses focus or is hidden, the release of a held key or button may never arrive,
// and it would stay pressed.
void LetGo() {
  input::ReleasePointer();
  for (const auto& [code, key] : kKeys) input::SetKey(key, false);
}

}  // namespace

struct Window::Parts {
  Parts() = default;
  Parts(const Parts&) = delete;
  Parts& operator=(const Parts&) = delete;
  ~Parts() {
    // Members outlive the destructor's body, so without this reset the painter would be destroyed
    // after its context. The null checks below serve a constructor that threw halfway.
    painter.reset();
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::optional<render::Painter> painter;
};

Window::Window(const WindowSettings& settings)
    : parts_(std::make_unique<Parts>()), hidden_(settings.hidden) {
  {
    const QuietErrors quiet;
    StartVideo(!hidden_);
    parts_->window = OpenWindow(settings);
    if (parts_->window != nullptr) parts_->context = SDL_GL_CreateContext(parts_->window);
    // One check covers both failures, since without a window the context stays null too. Throwing
    // here still destroys `parts_`, which shuts SDL down.
    if (parts_->context == nullptr) FailWithout(host::Format("OpenGL ES 3 ({})", SDL_GetError()));
  }
  if (DriverIsSoftware()) KeepFreedMemory();
  const bool light = settings.quality == Quality::Light ||
                     (settings.quality == Quality::ForDriver && DriverIsSoftware());
  parts_->painter.emplace(light ? render::kLightDetail : render::kBestDetail, !hidden_);
}

Window::~Window() = default;

void Window::ReportSize() const {
  const glm::ivec2 size = PixelSize(parts_->window);
  input::SetScreenSize(size.x, size.y);
}

void Window::ReadEvents(float waitSeconds) {
  // Given null, SDL leaves the event in the queue for the loop below. A wait of 0.25 becomes 250
  // milliseconds.
  if (waitSeconds > 0) SDL_WaitEventTimeout(nullptr, host::RoundToInt(waitSeconds * 1000));
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window.event);
    FeedInput(parts_->window, event);
  }
  // Reported on every call, so resizing needs no event handling of its own.
  ReportSize();
}

void Window::OnWindowEvent(int event) {
  switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      LetGo();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: LetGo(); break;
    default: break;
  }
}

DrawCounts Window::Draw() {
  return parts_->painter->Paint(hidden_ ? glm::ivec2(input::ScreenSize())
                                        : PixelSize(parts_->window));
}

Picture Window::Read() const { return parts_->painter->Read(); }

void Window::Present(bool verticalSync) {
  if (hidden_) return glFinish();
  const int interval = verticalSync ? 1 : 0;
  // `swapInterval_` starts at -1, which matches neither 0 nor 1, so the first call always sets the
  // interval. Later calls set it only when `verticalSync` changes.
  if (std::exchange(swapInterval_, interval) != interval) SDL_GL_SetSwapInterval(interval);
  SDL_GL_SwapWindow(parts_->window);
}

}  // namespace desktop
