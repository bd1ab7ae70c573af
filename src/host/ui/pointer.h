#pragma once

#include "host/scene/node.h"

namespace host {

struct PointerEvent {
  Vec2 position{0};  ///< A screen point.
};

/// For a component that wants the pointer. It hears of presses on its node's rectangle and on the
/// images below that node, unless a listener further down takes them. Only live components hear.
class PointerListener {
 public:
  virtual ~PointerListener() = default;

  virtual void OnPointerDown(const PointerEvent& /*event*/) {}

  // These two follow a press wherever the pointer goes.
  virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}

  /// After `OnPointerUp`, when the pointer was lifted from the node that it pressed.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

namespace ui {

/// The node whose listeners a press at this screen point would reach, or null.
Node* ListenerAt(const Vec2& point);

/// For the runtime, once a frame.
void SendPointerEvents();

}  // namespace ui
}  // namespace host
