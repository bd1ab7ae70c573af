/*
 * Walks the node trees of each space and flattens them into quads and glyphs in painting order. A
 * Look travels down by value, so what a node adds to it reaches its children but not its siblings.
 * A node's image comes before its label, and both before its children. PlaneOf joins the Look with
 * the node's world matrix to place each corner and pen.
 */
#include "host/ui/draw_list.h"

#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/label.h"
#include "host/ui/layers.h"

namespace host::ui {
namespace {

/// What the groups and buttons above a node do to its picture.
struct Look {
  Color Faded(Color color) const {
    color.a *= opacity;
    return color;
  }

  void ScaleAbout(const Vec3& centre, float factor) {
    // A point p is drawn at offset + p * scale, and this shift keeps the centre in place. With the
    // centre at x = 100 and a factor of 0.92, the offset becomes 8, and 92 + 8 is 100 again.
    offset += centre * scale * (1 - factor);
    scale *= factor;
  }

  float opacity = 1;
  float scale = 1;
  Vec3 offset{0};
};

/// Where a node's own plane is drawn.
struct Plane {
  Vec3 At(const Vec2& point) const { return origin + right * point.x + up * point.y; }

  Vec3 origin;
  Vec3 right;
  Vec3 up;
};

class Painter {
 public:
  Painter(Canvas::Space space, std::vector<DrawItem>& items) : space_(space), items_(items) {}

  void PaintAll() {
    items_.clear();
    for (const PaintLayer& layer : Layers(space_)) {
      Guard(layer.root, [&] { Paint(*layer.root, {}, layer.isCanvas); });
    }
  }

 private:
  void Paint(const Node& node, Look look, bool withChildren) {
    look.opacity *= OpacityOf(node, space_);
    // Drops the whole subtree, since a child's opacity can only multiply this zero.
    if (look.opacity == 0) return;
    if (Rect* rect = node.Find<Rect>()) {
      const Area area = rect->LocalArea();
      if (const auto* button = FindLive<Button>(node)) {
        // Changes the Look before anything is painted, so the button's own image, its label and
        // its children all shrink about the same centre.
        look.opacity *= button->DrawnOpacity();
        look.ScaleAbout(node.ToWorld(Vec3(area.Centre(), 0)), button->DrawnScale());
      }
      if (const auto* image = FindLive<Image>(node)) PaintImage(*image, area, look);
      if (auto* label = FindLive<Label>(node)) PaintLabel(*label, area, look);
    }
    for (int i = 0; withChildren && i < node.ChildCount(); ++i) {
      if (SharesLayer(node.Child(i))) Paint(node.Child(i), look, true);
    }
  }

  Plane PlaneOf(const Node& node, const Look& look) const {
    const Vec3 kept = space_ == Canvas::Space::Screen ? Vec3(1, 1, 0) : kOne;
    // Scales the translation column too, which the offset from ScaleAbout counts on.
    const Mat4 pose = node.WorldMatrix() * look.scale;
    return {(Vec3(pose[3]) + look.offset) * kept, Vec3(pose[0]) * kept, Vec3(pose[1]) * kept};
  }

  void PaintImage(const Image& image, const Area& area, const Look& look) {
    const Color color = look.Faded(image.Tint());
    if (color.a <= 0) return;
    const Plane plane = PlaneOf(image.GetNode(), look);
    for (const auto& [piece, low, high] : image.Cut(area, patches_)) {
      items_.emplace_back(Quad{{plane.At(piece.min), plane.At({piece.max.x, piece.min.y}),
                                plane.At(piece.max), plane.At({piece.min.x, piece.max.y})},
                               {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)},
                               color,
                               image.GetSprite().Get()});
    }
  }

  void PaintLabel(Label& label, const Area& area, Look look) {
    const float size = label.FontSize();
    // The label's alpha goes into the Look so that outlines and letters with their own colour fade
    // as well. The plain colour below therefore has alpha 1; otherwise an alpha of 0.5 would count
    // twice and give 0.25.
    look.opacity *= label.Tint().a;
    if (look.opacity <= 0 || size <= 0) return;
    const Plane plane = PlaneOf(label.GetNode(), look);
    // The alignment's fraction shares out the space that the text leaves free in the area.
    const Vec2 corner = area.min + (area.Size() - label.Measure()) * FractionOf(label.Alignment());
    const auto add = [&](const TextBlock::Letter& letter, const Color& color, float outline) {
      items_.emplace_back(Glyph{letter.codePoint, plane.At(corner + letter.pen * size),
                                plane.right * size, plane.up * size, look.Faded(color), outline});
    };

    const auto& letters = label.Block().letters;
    if (label.Outline() > 0) {
      for (const auto& letter : letters) add(letter, label.OutlineColor(), label.Outline());
    }
    const Color plain{label.Tint().r, label.Tint().g, label.Tint().b, 1};
    for (const auto& letter : letters) add(letter, letter.color.value_or(plain), 0);
  }

  Canvas::Space space_;
  std::vector<DrawItem>& items_;
  Image::Patches patches_;
};

}  // namespace

void DrawList::Rebuild() {
  Painter(Canvas::Space::World, world).PaintAll();
  Painter(Canvas::Space::Screen, screen).PaintAll();
}

}  // namespace host::ui
