#pragma once

#include <vector>

#include "host/ui/rect.h"

namespace host {

/// Lines up its active children at the end of each frame.
///
/// A child has the size that its rectangle was given. Along an axis where that is 0, a label takes
/// the size of its text. Scale plays no part, so a child can pop without pushing its neighbours.
class Layout : public Component {
 public:
  void Describe(Fields& fields) override;

  // For the runtime.

  /// Asks for a new layout if children came, went or changed places.
  void NoticeChildren();
  void Arrange();

 protected:
  explicit Layout(int axis) : axis_(axis) {}

 private:
  void OnBuilt() override;
  void OnEnable() override;
  void OnDisable() override;

  static Vec2 WantedSize(Rect& rect);

  template <class Visit>
  void ForEachItem(Visit visit) const;
  Vec2 ContentSize() const;

  /// `size`, with each axis that fits the content replaced.
  Vec2 Fitted(Vec2 size) const;

  int axis_;
  float spacing_ = 0;
  Vec4 padding_{0};  ///< Left, bottom, right, top.
  Align align_ = Align::Centre;
  bool fitWidth_ = false;
  bool fitHeight_ = false;

  std::vector<Handle> seen_;  ///< The children as last arranged; empty for an inactive one.
};

/// From left to right.
class Row final : public Layout {
 public:
  Row() : Layout(0) {}
};

/// From top to bottom.
class Column final : public Layout {
 public:
  Column() : Layout(1) {}
};

}  // namespace host
