#pragma once

#include <span>

#include "host/ui/canvas.h"

/// What is shown and in which order, so that drawing and the pointer agree. Internal to the host.
namespace host::ui {

/// A canvas, or a label that has none.
struct PaintLayer {
  Node* root = nullptr;
  bool isCanvas = false;
  float height = 0;  ///< A higher one is painted later.
};

/// In painting order. Valid until the next call.
std::span<const PaintLayer> Layers(Canvas::Space space);

/// False for a child that is a canvas of its own.
inline bool SharesLayer(const Node& child) { return child.Find<Canvas>() == nullptr; }

/// What a node multiplies its own opacity and its children's by: 0 when it is hidden.
float OpacityOf(const Node& node, Canvas::Space space);

template <class T>
T* FindLive(const Node& node) {
  T* component = node.Find<T>();
  return component != nullptr && component->IsLive() ? component : nullptr;
}

}  // namespace host::ui
