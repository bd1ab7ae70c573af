/*
 * Keeps a node's rectangle in step with its parent's. `Refit` derives the anchor point and size
 * from the parent, moves the node by the change in anchor point, and passes a new size on to the
 * children. A new parent is noticed only when a rectangle is next read, moved or imposed upon, so
 * those methods check for it first.
 */
#include "host/ui/rect.h"

#include "host/ui/layout_state.h"

namespace host {

// The values run row by row from the top left: `Right` is 5, so column 2 and row 1, which gives
// (1, 0.5).
Vec2 FractionOf(Align align) {
  const int column = static_cast<int>(align) % 3;
  const int row = static_cast<int>(align) / 3;
  return Vec2(column, 2 - row) / 2.0F;
}

void Codec<Anchors>::Read(const Json& json, Anchors& anchors, Linker& /*linker*/) {
  // Four numbers give two corners; otherwise a single point serves as both, and nothing stretches.
  if (json.IsList() && json.Items().size() == 4) {
    Vec4 corners;
    detail::Read(json, corners);
    anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
  } else {
    detail::Read(json, anchors.min);
    anchors.max = anchors.min;
  }
}

Rect& Rect::Of(Node& node) {
  Rect* rect = node.Find<Rect>();
  if (rect == nullptr) return node.Add<Rect>();
  rect->OnBuilt();  // It may be listed after the component that asks.
  return *rect;
}

void Rect::Describe(Fields& fields) {
  fields("anchors", anchors_);
  fields("pivot", pivot_);
  fields("size", ownSize_);
  fields("position", startPosition_);
}

void Rect::OnBuilt() {
  // `Of` may have built it already, and a second run would add the start position again.
  if (std::exchange(built_, true)) return;
  parent_ = GetNode().Parent();
  MoveTo(Vec2(GetNode().LocalPosition()) + startPosition_);
  Refit();
  ui::RequestLayout();
}

Vec2 Rect::AnchoredPosition() {
  NoticeNewParent();
  return Vec2(GetNode().LocalPosition()) - anchorPoint_;
}

void Rect::SetAnchoredPosition(const Vec2& position) {
  NoticeNewParent();
  MoveTo(anchorPoint_ + position);
}

Vec2 Rect::Size() {
  NoticeNewParent();
  return size_;
}

void Rect::SetSize(const Vec2& size) {
  if (std::exchange(ownSize_, size) == size) return;
  Refit();
  ui::RequestLayout();
}

Area Rect::LocalArea() {
  const Vec2 size = Size();
  return {-pivot_ * size, (1.0F - pivot_) * size};
}

void Rect::Impose(const Vec2& size) {
  // Taking on a new parent clears the imposed size, so it has to happen before the new one is
  // stored.
  NoticeNewParent();
  if (std::exchange(imposedSize_, size) != size) Refit();
}

void Rect::NoticeNewParent() {
  if (parent_.Get() != GetNode().Parent()) Refit();
}

void Rect::Refit() {
  if (!built_) return;
  Node* parent = GetNode().Parent();
  const Rect* above = parent != nullptr ? parent->Find<Rect>() : nullptr;
  const Vec2 room = above != nullptr ? above->size_ : Vec2(0);
  const Vec2 origin = above != nullptr ? above->pivot_ : Vec2(0);
  const Vec2 span = anchors_.max - anchors_.min;
  // Measured from the parent's pivot: in a parent 200 wide with pivot 0.5, anchors at 1 give 200 *
  // (1 - 0.5) = 100.
  const Vec2 anchorPoint = room * (anchors_.min + span * pivot_ - origin);

  if (parent_.Get() == parent) {
    // Only the anchor's shift is applied, so the offset from it survives: when the point goes from
    // 100 to 150, a node at 90 goes to 140.
    MoveTo(Vec2(GetNode().LocalPosition()) - anchorPoint_ + anchorPoint);
  } else {
    // Whoever gave the node a new parent has also said where it goes.
    parent_ = parent;
    imposedSize_ = Vec2(kNotImposed);
  }
  anchorPoint_ = anchorPoint;

  Vec2 size = glm::max(room * span + ownSize_, 0.0F);
  for (int axis = 0; axis < 2; ++axis) {
    if (imposedSize_[axis] != kNotImposed) size[axis] = imposedSize_[axis];
  }
  if (size == size_) return;
  // Children that have just arrived must first record their anchor point for the old size.
  // Otherwise the `Refit` below would take them for new and not move them along with the resize.
  ForEachChild(&Rect::NoticeNewParent);
  size_ = size;
  ForEachChild(&Rect::Refit);
  ui::RequestLayout();
}

void Rect::MoveTo(const Vec2& localPosition) {
  Node& node = GetNode();
  const Vec3 position(localPosition, node.LocalPosition().z);
  if (position != node.LocalPosition()) node.SetLocalPosition(position);
}

void Rect::ForEachChild(void (Rect::*method)()) const {
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    if (Rect* child = GetNode().Child(i).Find<Rect>()) (child->*method)();
  }
}

}  // namespace host
