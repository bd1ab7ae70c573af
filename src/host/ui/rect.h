#pragma once

#include <cstdint>

#include "host/data/fields.h"
#include "host/scene/node.h"

namespace host {

enum class Align : std::uint8_t {
  TopLeft,
  Top,
  TopRight,
  Left,
  Centre,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
};

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 FractionOf(Align align);

/// An upright rectangle in a node's own frame.
struct Area {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.0F; }
};

/// Two points of the parent's rectangle, as fractions of it. Where they differ, the child
/// stretches.
struct Anchors {
  Vec2 min{0.5F};
  Vec2 max{0.5F};
};

template <>
struct Codec<Anchors> : PlainCodec<Anchors> {
  static void Read(const Json& json, Anchors& anchors, Linker& linker);
};

/// The rectangle of a UI node, with its pivot at the node's origin.
///
/// The node's local position alone says where it is, so it can be moved and tweened like any other
/// node. When its parent is resized, it moves along with its anchors.
class Rect final : public Component {
 public:
  /// The node's rectangle; one is added if it has none.
  static Rect& Of(Node& node);

  /// From the anchors to the pivot.
  Vec2 AnchoredPosition();
  void SetAnchoredPosition(const Vec2& position);

  Vec2 Size();

  /// Along an axis that stretches, this is what is added to the span between the anchors.
  void SetSize(const Vec2& size);

  Area LocalArea();

  void Describe(Fields& fields) override;

 private:
  friend class Canvas;
  friend class Layout;

  static constexpr float kNotImposed = -1;

  void OnBuilt() override;

  /// Overrules the size along each axis that is not `kNotImposed`.
  void Impose(const Vec2& size);
  void NoticeNewParent();
  void Refit();
  void MoveTo(const Vec2& localPosition);
  void ForEachChild(void (Rect::*method)()) const;

  Anchors anchors_;
  Vec2 pivot_{0.5F};
  Vec2 ownSize_{0};
  Vec2 startPosition_{0};

  bool built_ = false;
  Ref<Node> parent_;
  Vec2 anchorPoint_{0};  ///< In the parent's frame.
  Vec2 imposedSize_{kNotImposed};
  Vec2 size_{0};
};

}  // namespace host
