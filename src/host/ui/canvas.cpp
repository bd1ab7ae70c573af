/*
 * Keeps a screen canvas fitted to the screen, when it is built, when it is enabled and whenever
 * FitScreen finds the screen or the node changed.
 */
#include "host/ui/canvas.h"

#include <algorithm>

#include "host/input/input.h"
#include "host/scene/live.h"

namespace host {

void Canvas::Describe(Fields& fields) {
  fields("space", space_);
  fields("order", order_);
}

void Canvas::OnBuilt() {
  Rect::Of(GetNode());
  FitScreen();
}

void Canvas::OnEnable() {
  Live<Canvas>::Add(*this);
  FitScreen();
}

void Canvas::OnDisable() { Live<Canvas>::Remove(*this); }

void Canvas::FitScreen() {
  Node& node = GetNode();
  const Vec2 screen = input::ScreenSize();
  if (!IsOnScreen() || (screen == fittedScreen_ && !node.HasChanged())) return;
  fittedScreen_ = screen;

  // On a 1920 x 1080 screen the scale is 1.5 and the rectangle 1280 x 720 units.
  const float scale = std::min(screen.x, screen.y) / kShorterSide;
  Rect& rect = Rect::Of(node);
  rect.Impose(screen / scale);
  const Vec3 inherited = node.Parent() != nullptr ? node.Parent()->WorldScale() : kOne;
  node.SetPosition(Vec3(rect.pivot_ * screen, 0));
  node.SetRotation(kNoRotation);
  node.SetLocalScale(SafeDivide(Vec3(scale), inherited, kOne));
  // The writes above would otherwise count as a change and defeat the early return.
  node.ClearChanged();
}

}  // namespace host
