#pragma once

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <optional>
#include <span>

#include "host/math/math.h"

namespace host::physics {

/// All points within `radius` of a box, in world space. That is a sphere where the box is a point,
/// and a capsule where it is a stretch of its own y axis; those two are called round.
struct Shape {
  static Shape Sphere(const Vec3& centre, float radius) {
    return {.centre = centre, .radius = radius};
  }

  bool operator==(const Shape&) const = default;
  bool IsRound() const { return halfSize.x == 0 && halfSize.z == 0; }
  Bounds GetBounds() const;

  Shape MovedBy(const Vec3& offset) const { return {centre + offset, axes, halfSize, radius}; }

  Vec3 centre{0};
  glm::mat3 axes{1};
  Vec3 halfSize{0};
  float radius = 0;
};

struct Gap {
  float width = 0;  ///< Negative in an overlap, though never by more than the two radii.
  Vec3 normal{0};   ///< Out of the other shape. Zero in the deepest overlaps.
};

Gap GapBetween(const Shape& round, const Shape& other);
bool Overlap(const Shape& a, const Shape& b);

struct Impact {
  float distance = 0;
  Vec3 normal{0};
};

/// Where a round shape that travels along a unit direction is stopped by another. Grazing it or
/// leaving it is no impact.
std::optional<Impact> Sweep(const Shape& round, const Vec3& direction, float distance,
                            const Shape& other);

/// A ray that starts inside the shape does not hit it.
std::optional<Impact> CastRay(const Ray& ray, float distance, const Shape& shape);

/// Hits either side of a triangle; the normal faces the ray.
std::optional<Impact> CastRay(const Ray& ray, float distance, std::span<const Vec3> positions,
                              std::span<const std::uint32_t> indices, const Mat4& toWorld);

}  // namespace host::physics
