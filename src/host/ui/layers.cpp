/*
 * Collects the roots to paint in a space, sorted by height, and tells how opaque a node is. Screen
 * canvases sort by their order; world canvases and free labels sort together by nearness to the
 * camera. The list lives in one stack per run, which each call refills.
 */
#include "host/ui/layers.h"

#include <algorithm>

#include "host/graphics/camera.h"
#include "host/scene/live.h"
#include "host/ui/label.h"

namespace host::ui {
namespace {

/// Rounding may put a node of the canvas's own plane this far behind it.
constexpr float kDepthTolerance = 1e-3F;

struct LayerStack {
  // Inserting behind equal heights keeps ties in the order they were met: of two canvases with
  // order 0, the one listed later is painted later.
  void Insert(const PaintLayer& layer) {
    layers.insert(std::ranges::upper_bound(layers, layer.height, {}, &PaintLayer::height), layer);
  }

  std::vector<PaintLayer> layers;
};

// Depth is negated so that distant roots come first and nearer ones paint over them.
float Nearness(const Node& node) {
  const Ref<Camera> camera = MainCamera();
  return camera ? -camera->WorldToScreen(node.Position()).z : 0;
}

}  // namespace

std::span<const PaintLayer> Layers(Canvas::Space space) {
  auto& stack = PerRun<LayerStack>();
  stack.layers.clear();
  const bool onScreen = space == Canvas::Space::Screen;
  for (const Canvas* canvas : Live<Canvas>::All()) {
    if (canvas->IsOnScreen() != onScreen) continue;
    Node& root = canvas->GetNode();
    stack.Insert({&root, true, onScreen ? static_cast<float>(canvas->Order()) : Nearness(root)});
  }
  if (onScreen) return stack.layers;

  for (const Label* label : Live<Label>::All()) {
    Node& node = label->GetNode();
    if (node.FindInParents<Canvas>() == nullptr) stack.Insert({&node, false, Nearness(node)});
  }
  return stack.layers;
}

float OpacityOf(const Node& node, Canvas::Space space) {
  // A scale of 0 on either axis leaves nothing to see, so it counts as hidden.
  if (!node.IsActive() || node.WorldScale().x == 0 || node.WorldScale().y == 0) return 0;
  if (space == Canvas::Space::Screen && node.Position().z < -kDepthTolerance) return 0;
  const auto* group = FindLive<OpacityGroup>(node);
  return group != nullptr ? Clamp01(group->Opacity()) : 1;
}

}  // namespace host::ui
