#pragma once

#include <array>
#include <variant>
#include <vector>

#include "host/graphics/sprite.h"
#include "host/math/math.h"

/// All that a renderer needs to show the UI. Colours are sRGB with straight alpha.
namespace host::ui {

/// A sprite's texels times `color`, or the plain colour when there is no sprite.
struct Quad {
  std::array<Vec3, 4> corners;  ///< Bottom left, bottom right, top right, top left.
  std::array<Vec2, 4> uv;       ///< (0, 0) is the sprite's top left.
  Color color;
  const Sprite* sprite = nullptr;  ///< Lives as long as the run.
};

/// A glyph of `Font::Main()`. The point (x, y) of its field, in ems, lies at
/// `pen + x * right + y * up`.
struct Glyph {
  char32_t codePoint = 0;
  Vec3 pen{0};

  // One em long: these carry the size.
  Vec3 right{0};
  Vec3 up{0};

  Color color;

  /// Ems by which to grow the shape, all of it in `color`. An outlined label lists its glyphs
  /// twice, grown and then plain, so that no outline covers a neighbouring letter.
  float outline = 0;
};

using DrawItem = std::variant<Quad, Glyph>;

/// Each list is in painting order, to be blended without culling and without writing depth.
struct DrawList {
  /// Lists the scene as it stands; allocates nothing once warm. Call it from the frame's `draw`.
  void Rebuild();

  /// World points. Drawn after the scene, and tested against its depth.
  std::vector<DrawItem> world;

  /// Screen points, with z at 0. Drawn last, over everything.
  std::vector<DrawItem> screen;
};

}  // namespace host::ui
