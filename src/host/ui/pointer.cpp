/*
 * Finds the node under the pointer and sends it press, drag, release and click events. The search
 * runs through the layers from the top down, on the screen first and then in the world, and climbs
 * from the node it hits to the nearest one that listens. That listener is kept in one `Press` per
 * run, so later events reach it wherever the pointer goes.
 */
#include "host/ui/pointer.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/core/per_run.h"
#include "host/graphics/camera.h"
#include "host/input/input.h"
#include "host/ui/image.h"
#include "host/ui/layers.h"

namespace host::ui {
namespace {

struct Press {
  Ref<Node> target;
  Vec2 position{0};
};

bool Listens(const Node& node) {
  bool listens = false;
  node.ForEachLive<PointerListener>([&](PointerListener& /*each*/) { listens = true; });
  return listens;
}

bool StopsPointer(const Node& node) {
  const auto* image = FindLive<Image>(node);
  return (image != nullptr && image->BlocksPointer()) || Listens(node);
}

// Intersects the ray with the rectangle's plane and compares the hit in the node's own units. The
// axes keep their scale, so at scale 2 a hit 10 units to the right of the origin gives a local x
// of 5.
bool Crosses(const Ray& ray, Rect& rect, Canvas::Space space) {
  const Mat4& pose = rect.GetNode().WorldMatrix();
  const Vec3 right(pose[0]);
  const Vec3 up(pose[1]);
  const Vec3 normal = glm::cross(right, up);
  const float approach = glm::dot(ray.direction, normal);
  // Zero when the ray runs along the plane or the node is scaled flat; dividing by it would be
  // meaningless.
  if (approach == 0) return false;

  const Vec3 offset = ray.origin - Vec3(pose[3]);
  // A positive quotient means that the plane lies behind the ray's origin.
  if (space == Canvas::Space::World && glm::dot(offset, normal) / approach > 0) return false;
  const Vec2 local = Vec2(glm::dot(ray.direction, glm::cross(offset, up)),
                          glm::dot(ray.direction, glm::cross(right, offset))) /
                     approach;
  const Area area = rect.LocalArea();
  return local.x >= area.min.x && local.x <= area.max.x && local.y >= area.min.y &&
         local.y <= area.max.y;
}

Node* TopmostIn(Node& node, const Ray& ray, Canvas::Space space) {
  if (OpacityOf(node, space) == 0) return nullptr;
  // Children are tried last to first, and before the node itself, so the one on top wins. They are
  // tried even where the node's own rectangle is missed.
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    Node& child = node.Child(i);
    Node* hit = SharesLayer(child) ? TopmostIn(child, ray, space) : nullptr;
    if (hit != nullptr) return hit;
  }
  Rect* rect = node.Find<Rect>();
  return rect != nullptr && Crosses(ray, *rect, space) && StopsPointer(node) ? &node : nullptr;
}

Node* Topmost(const Ray& ray, Canvas::Space space) {
  const auto layers = Layers(space);
  for (std::size_t left = layers.size(); left > 0; --left) {
    const PaintLayer& layer = layers[left - 1];
    // A free label is passed over, as it does not take the pointer.
    Node* hit = layer.isCanvas ? TopmostIn(*layer.root, ray, space) : nullptr;
    if (hit != nullptr) return hit;
  }
  return nullptr;
}

void Send(const Press& press, void (PointerListener::*handler)(const PointerEvent&)) {
  if (!press.target) return;
  press.target->ForEachLive<PointerListener>(
      [&](PointerListener& each) { (each.*handler)({press.position}); });
}

}  // namespace

Node* ListenerAt(const Vec2& point) {
  Node* node = Topmost({Vec3(point, 0), kForward}, Canvas::Space::Screen);
  // A blocking screen image yields a node even if nothing listens there, so the press does not
  // fall through to the world.
  if (node == nullptr && MainCamera()) {
    node = Topmost(MainCamera()->RayThrough(point), Canvas::Space::World);
  }
  while (node != nullptr && !Listens(*node)) node = node->Parent();
  return node;
}

void SendPointerEvents() {
  auto& press = PerRun<Press>();
  const Vec2 position = input::PointerPosition();
  const bool moved = std::exchange(press.position, position) != position;
  if (input::PointerPressed()) {
    press.target = ListenerAt(position);
    return Send(press, &PointerListener::OnPointerDown);
  }
  if (moved) Send(press, &PointerListener::OnPointerDrag);
  if (input::PointerReleased() && press.target) {
    // Decided before `OnPointerUp`, whose handlers may move or hide the node.
    const bool clicked = ListenerAt(position) == press.target.Get();
    Send(press, &PointerListener::OnPointerUp);
    if (clicked) Send(press, &PointerListener::OnPointerClick);
    press.target = nullptr;
  }
}

}  // namespace host::ui
