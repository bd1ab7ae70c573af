#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "shape.h"

namespace art {

/// How a shape is turned for its portrait, in degrees. With all at 0 it faces the viewer.
struct View {
  float yaw = 25;
  float pitch = 22;
  float roll = 0;
};

/// The vocabulary of sprites. Outlines are laid down, then painted; pixels count from the top left.
class Picture {
 public:
  Picture(int width, int height);

  /// An icon.
  static Picture Of(const Shape& shape, const View& view = {});

  Picture& Circle(const Vec2& centre, float radius);
  Picture& Plate(const Vec2& corner, const Vec2& size, float rounding);
  Picture& Line(const std::vector<Vec2>& points);

  /// A closed outline whose corners are rounded.
  Picture& Polygon(const std::vector<Vec2>& corners, float rounding);

  /// Centred on `middle`, at the height of its baseline, and turned by `degrees`.
  Picture& Text(const std::string& text, const Vec2& middle, float size, float degrees = 0);

  // These two keep the outline for further paint.
  Picture& Shadow(float blur);
  Picture& Rim(Color color, float width, float drop = 0);

  // These two use it up.
  Picture& Fill(Color color);
  Picture& Stroke(Color color, float width);

  /// A lit shape, `size` pixels across, in the middle or about `centre`.
  Picture& Portrait(const Shape& shape, const View& view, int size);
  Picture& Portrait(const Shape& shape, const View& view, int size, const Vec2& centre);

  /// As PNG.
  std::string Encode() const;

 private:
  std::shared_ptr<cairo_t> pen_;
  Vec2 size_;
};

/// Draws a shape that just fits a square: premultiplied ARGB pixels, the top row first.
std::vector<std::uint32_t> Photograph(const Shape& shape, const View& view, int size);

}  // namespace art
