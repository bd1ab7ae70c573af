#include "host/ui/steps.h"

#include "host/data/types.h"
#include "host/scene/live.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/joystick.h"
#include "host/ui/label.h"
#include "host/ui/layout.h"
#include "host/ui/layout_state.h"

namespace host::ui {
namespace {

/// Resizing one layout can call for another pass, about one for each level of nesting.
constexpr int kMaxLayoutPasses = 12;

void FitCanvases() {
  Live<Canvas>::ForEach([](Canvas& canvas) { canvas.FitScreen(); });
}

}  // namespace

void AddTypes(Types& types) {
  types.Add<Rect, Canvas, OpacityGroup, Image, Label, Button, Row, Column, Joystick,
            VirtualButton>();
}

void StepInput() {
  Guard(nullptr, SendPointerEvents);
  if (Joystick* joystick = Live<Joystick>::Last()) {
    Guard(joystick, [&] { joystick->ReadKeys(); });
  }
  // The press has met the picture that the player saw; the logic works with the new screen.
  FitCanvases();
}

void StepLayout() {
  FitCanvases();
  for (Layout* layout : Live<Layout>::All()) layout->NoticeChildren();
  auto& state = PerRun<LayoutState>();
  for (int pass = 0; pass < kMaxLayoutPasses && std::exchange(state.stale, false); ++pass) {
    Live<Layout>::ForEach([](Layout& layout) { layout.Arrange(); });
  }
}

}  // namespace host::ui
