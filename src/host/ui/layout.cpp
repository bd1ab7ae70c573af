/*
 * Sizes and places the active children of a row or column along one axis, with the same code for
 * both. `NoticeChildren` requests a pass when the children differ from those last seen; `Arrange`
 * first fits its own rectangle, then imposes a size and position on each item. Sizes are worked
 * out from the inside out, as `WantedSize` and `Fitted` call each other through nested layouts.
 */
#include "host/ui/layout.h"

#include <algorithm>

#include "host/scene/live.h"
#include "host/ui/label.h"
#include "host/ui/layers.h"
#include "host/ui/layout_state.h"

namespace host {

void Layout::Describe(Fields& fields) {
  fields("spacing", spacing_);
  fields("padding", padding_);
  fields("align", align_);
  fields("fitWidth", fitWidth_);
  fields("fitHeight", fitHeight_);
}

void Layout::OnBuilt() { Rect::Of(GetNode()); }

void Layout::OnEnable() {
  Live<Layout>::Add(*this);
  ui::RequestLayout();
}

void Layout::OnDisable() {
  Live<Layout>::Remove(*this);
  ui::RequestLayout();
}

void Layout::NoticeChildren() {
  const Node& node = GetNode();
  bool changed = std::ssize(seen_) != node.ChildCount();
  seen_.resize(static_cast<std::size_t>(node.ChildCount()));
  int index = 0;
  for (Handle& seen : seen_) {
    const Node& child = node.Child(index++);
    // An inactive child is recorded as an empty handle, so switching it on or off counts as a
    // change.
    const Handle now = child.IsActiveSelf() ? child.GetHandle() : Handle{};
    changed |= std::exchange(seen, now) != now;
  }
  if (changed) ui::RequestLayout();
}

template <class Visit>
void Layout::ForEachItem(Visit visit) const {
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    const Node& child = GetNode().Child(i);
    Rect* rect = child.IsActiveSelf() ? child.Find<Rect>() : nullptr;
    if (rect != nullptr) visit(*rect);
  }
}

Vec2 Layout::WantedSize(Rect& rect) {
  // Starts from the rectangle's own size, not the current one, so a size imposed by an earlier
  // pass does not feed back into this one.
  Vec2 size = glm::max(rect.ownSize_, 0.0F);
  if (const Layout* inner = ui::FindLive<Layout>(rect.GetNode())) return inner->Fitted(size);
  if (auto* label = rect.GetNode().Find<Label>()) {
    if (size.x == 0) size.x = label->Measure().x;
    if (size.y == 0) size.y = label->Measure().y;
  }
  return size;
}

Vec2 Layout::ContentSize() const {
  Vec2 content(0);
  float gap = 0;
  ForEachItem([&](Rect& item) {
    const Vec2 size = WantedSize(item);
    // The gap is 0 before the first item and the spacing after that: sizes 10 and 20 with spacing
    // 5 give 35.
    content[axis_] += std::exchange(gap, spacing_) + size[axis_];
    content[1 - axis_] = std::max(content[1 - axis_], size[1 - axis_]);
  });
  return content;
}

Vec2 Layout::Fitted(Vec2 size) const {
  if (!fitWidth_ && !fitHeight_) return size;
  const Vec2 padding(padding_.x + padding_.z, padding_.y + padding_.w);
  // The rectangle's own size acts as a minimum for an axis that fits its content.
  const Vec2 fitted = glm::max(ContentSize() + padding, GetNode().Get<Rect>().ownSize_);
  return {fitWidth_ ? fitted.x : size.x, fitHeight_ ? fitted.y : size.y};
}

void Layout::Arrange() {
  Rect& rect = GetNode().Get<Rect>();
  const Node* parent = GetNode().Parent();
  const bool sizedFromAbove = parent != nullptr && ui::FindLive<Layout>(*parent) != nullptr;
  // A layout above imposes this one's size itself, so fitting here too would compete with it.
  // Passing `kNotImposed` leaves an axis that does not fit free of any override.
  if ((fitWidth_ || fitHeight_) && !sizedFromAbove) rect.Impose(Fitted(Vec2(Rect::kNotImposed)));

  const Area outer = rect.LocalArea();
  const Area inner{outer.min + Vec2(padding_.x, padding_.y),
                   outer.max - Vec2(padding_.z, padding_.w)};
  const Vec2 align = FractionOf(align_);
  const float length = ContentSize()[axis_];
  const float start = inner.min[axis_] + (inner.Size()[axis_] - length) * align[axis_];
  float used = 0;
  ForEachItem([&](Rect& item) {
    const Vec2 size = WantedSize(item);
    Vec2 corner = inner.min + (inner.Size() - size) * align;
    // Columns count down from the top, while y grows upwards. With heights 20 and 25 and spacing
    // 5, the length is 50: the first item starts at 30 and the second at 0.
    corner[axis_] = start + (axis_ == 0 ? used : length - used - size.y);
    used += size[axis_] + spacing_;
    item.Impose(size);
    // The move comes last because imposing a size can shift the item. The pivot's share is added
    // as a node's origin lies at its pivot.
    item.MoveTo(corner + size * item.pivot_);
  });
}

}  // namespace host
