/*
 * Turns pointer events into a press depth and a click. No frame updates the depth: SetDown stores
 * where it stood and when, and Depth derives the present value from that for drawing. The verdict
 * of the press, armed_, governs the drags and the click that follow.
 */
#include "host/ui/button.h"

#include "host/time/time.h"

namespace host {
namespace {

constexpr float kPressedScale = 0.92F;
constexpr float kGiveSeconds = 0.06F;
constexpr float kFadedOpacity = 0.45F;

}  // namespace

void Button::Describe(Fields& fields) {
  fields("interactable", interactable_);
  fields("onClick", onClick);
}

void Button::OnBuilt() {
  // An image adds a rectangle of its own size.
  if (GetNode().Find<Image>() == nullptr) Rect::Of(GetNode());
}

void Button::OnDisable() {
  armed_ = false;
  down_ = false;
  depthAtChange_ = 0;
}

float Button::DrawnScale() const { return Lerp(1, kPressedScale, Depth()); }
float Button::DrawnOpacity() const { return interactable_ ? 1 : kFadedOpacity; }

float Button::Depth() const {
  // A full travel takes 0.06 s, so a release at depth 0.5 is back at 0 after 0.03 s.
  return MoveTowards(depthAtChange_, down_ ? 1 : 0, (RealTime() - changeTime_) / kGiveSeconds);
}

void Button::SetDown(bool down) {
  // Read before the time and direction change, or the drawn scale would jump.
  depthAtChange_ = Depth();
  changeTime_ = RealTime();
  down_ = down;
}

void Button::OnPointerDown(const PointerEvent& /*event*/) {
  armed_ = interactable_;
  SetDown(armed_);
}

void Button::OnPointerDrag(const PointerEvent& event) {
  SetDown(armed_ && ui::ListenerAt(event.position) == &GetNode());
}

void Button::OnPointerUp(const PointerEvent& /*event*/) { SetDown(false); }

void Button::OnPointerClick(const PointerEvent& /*event*/) {
  if (armed_ && interactable_) onClick.Raise();
}

}  // namespace host
