#pragma once

#include "host/core/event.h"
#include "host/ui/image.h"
#include "host/ui/pointer.h"

namespace host {

/// Raises `onClick` when it is pressed and the pointer is lifted from it again.
///
/// It gives under the finger and fades while it is not interactable, with all that is below it.
/// Both happen in the draw list only: scales and tints stay the logic's. A disabled button looks
/// ordinary and does nothing.
class Button final : public Component, public PointerListener {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  /// The button's face: the image on its own node, if any.
  Ref<Image> TargetImage() const { return GetNode().Find<Image>(); }

  // What drawing multiplies by.
  float DrawnScale() const;
  float DrawnOpacity() const;

  void Describe(Fields& fields) override;

  Event<> onClick;

 private:
  void OnBuilt() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  /// From 0 at rest to 1 fully pressed.
  float Depth() const;
  void SetDown(bool down);

  bool interactable_ = true;

  bool armed_ = false;  ///< It could be pressed when the press began.
  bool down_ = false;
  float depthAtChange_ = 0;
  float changeTime_ = 0;
};

}  // namespace host
