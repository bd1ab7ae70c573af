/*
 * Renders a shape to pixels in software: it turns and scales the shape to the square, then fills
 * its triangles against a depth buffer, lighting each covered pixel.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "picture.h"

namespace art {
namespace {

// The depth of a pixel that nothing has covered yet, and the start of the search for bounds.
constexpr float kFar = std::numeric_limits<float>::max();

/// Turned toward a viewer who looks along +z, and moved into pixels.
Shape Framed(const Shape& shape, const View& view, float size) {
  const Shape turned =
      shape.Turned(0, 180 + view.yaw, 0).Turned(-view.pitch, 0, 0).Turned(0, 0, view.roll);
  Vec3 low(kFar);
  Vec3 high(-kFar);
  for (const Vertex& vertex : turned.vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  // The longer side fills the square but for a pixel at either edge. That margin keeps the
  // unsigned pixel ranges in Photograph within the image.
  const float scale = (size - 2) / std::max(high.x - low.x, high.y - low.y);
  return turned.Changed([&](Vertex& vertex) {
    // Rows count downward, so y is flipped. Normals keep y upward, which Lit relies on.
    vertex.position =
        (vertex.position - (low + high) / 2.0F) * Vec3(scale, -scale, scale) + size / 2;
  });
}

// The light comes from the upper left on the viewer's side. Shade is tinted blue, and the high
// power confines the gleam to normals close to the light. Alpha is ignored: the result is opaque.
std::uint32_t Lit(Color color, const Vec3& normal) {
  const float facing = glm::dot(normal, glm::normalize(Vec3(-0.45F, 0.7F, -0.55F)));
  const float gleam = 0.22F * std::pow(std::max(facing, 0.0F), 24.0F);
  const Vec3 light =
      glm::mix(Vec3(0.66F, 0.65F, 0.74F), Vec3(1.03F), glm::smoothstep(-0.5F, 0.9F, facing));
  const glm::uvec3 bytes(glm::min(Vec3(color.r, color.g, color.b) * light + gleam, 1.0F) * 255.0F);
  return 0xFF000000 | bytes.r << 16 | bytes.g << 8 | bytes.b;
}

// Twice the signed area; its sign tells which way the corners wind on screen.
float Area(const Vec2& a, const Vec2& b, const Vec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

std::vector<std::uint32_t> Photograph(const Shape& shape, const View& view, int size) {
  const Shape framed = Framed(shape, view, static_cast<float>(size));
  const auto side = static_cast<std::size_t>(size);
  std::vector<std::uint32_t> pixels(side * side);
  std::vector<float> depths(pixels.size(), kFar);

  for (std::size_t i = 0; i < framed.indices.size(); i += 3) {
    const Vertex& a = framed.vertices[framed.indices[i]];
    const Vertex& b = framed.vertices[framed.indices[i + 1]];
    const Vertex& c = framed.vertices[framed.indices[i + 2]];
    const float whole = Area(a.position, b.position, c.position);
    // Drops triangles that face away, and flat ones, which would divide by zero below.
    if (whole <= 0) continue;
    const glm::uvec2 low(Vec2(glm::min(a.position, glm::min(b.position, c.position))));
    const glm::uvec2 high(Vec2(glm::max(a.position, glm::max(b.position, c.position))));
    for (std::size_t y = low.y; y <= high.y; ++y) {
      for (std::size_t x = low.x; x <= high.x; ++x) {
        const Vec2 p = Vec2(x, y) + 0.5F;
        // The weights of the three corners at the pixel's centre, which add up to 1.
        const Vec3 share = Vec3(Area(p, b.position, c.position), Area(a.position, p, c.position),
                                Area(a.position, b.position, p)) /
                           whole;
        const float depth = glm::dot(share, Vec3(a.position.z, b.position.z, c.position.z));
        // The small tolerance keeps rounding from leaving gaps between neighbours. At equal depth
        // the earlier triangle stays.
        if (std::min({share.x, share.y, share.z}) < -1e-4F || depth >= depths[y * side + x]) {
          continue;
        }
        depths[y * side + x] = depth;
        // The colour is the first corner's, flat across the triangle, while the normal is blended
        // to look round.
        pixels[y * side + x] =
            Lit(a.color,
                host::Normalized(a.normal * share.x + b.normal * share.y + c.normal * share.z));
      }
    }
  }
  return pixels;
}

}  // namespace art
