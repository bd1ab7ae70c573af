#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/math/math.h"
#include "palette.h"

/// The vocabulary of solid things. Space is the game's: x right, y up, and a thing faces +z.
namespace art {

using host::Quat;
using host::Vec2;
using host::Vec3;

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Color color;
  int joint = 0;
};

/// Coloured triangles. Every change gives a new shape, and `+` joins two.
struct Shape {
  Shape At(float x, float y, float z) const { return At({x, y, z}); }
  Shape At(const Vec3& offset) const;
  Shape Turned(float x, float y, float z) const { return Turned(host::Euler(x, y, z)); }
  Shape Turned(const Quat& rotation) const;
  Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
  Shape Scaled(const Vec3& factors) const;

  /// Together with its mirror image across x = 0.
  Shape Paired() const { return *this + Scaled({-1, 1, 1}); }

  /// `count` copies, evenly around the y axis.
  Shape Around(int count) const;

  /// `count` copies, `step` apart and centred on the original.
  Shape Row(int count, const Vec3& step) const;

  /// Moves with that joint of a rig.
  Shape On(int joint) const;

  /// With normals averaged from its triangles.
  Shape Smoothed() const;
  Shape Changed(const std::function<void(Vertex&)>& change) const;

  /// Wound to face the way its normals point; left out when it has no area.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape a, const Shape& b) { return a += b; }

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// Quads between `rows` by `columns` vertices. A closed one joins its last column to its first.
Shape Sheet(int rows, int columns, bool closed, const std::function<Vertex(int, int)>& vertexAt);

/// A point of an outline. Its colour holds up to the next point.
struct Knot {
  float radius;
  float y;
  Color color;
};

/// The vertices along an outline that runs upward on its outer side, with x for the radius. Sharp
/// bends and changes of colour get two.
std::vector<Vertex> Trace(const std::vector<Knot>& outline);

/// An outline turned about the y axis.
Shape Lathe(const std::vector<Knot>& outline, int sides);

// Centred on the origin.
Shape Ball(const Vec3& radii, Color color, int sides = 10);
inline Shape Ball(float radius, Color color, int sides = 10) {
  return Ball(Vec3(radius), color, sides);
}
Shape Box(const Vec3& size, Color color, float rounding = 0.04F);

/// A band, `size.x` wide, that lies snugly around a box of nearly that height and depth.
Shape Strap(const Vec3& size, Color color, float rounding);
Shape Hoop(float radius, float thickness, Color color, int sides = 16);

/// A convex polygon in the xy plane, `depth` thick.
Shape Slab(const std::vector<Vec2>& corners, float depth, Color color);

// Standing on the origin.
Shape Drum(float radius, float height, Color color, int sides = 12);
Shape Cone(float radius, float height, Color color, int sides = 8);

/// A pointed leaf that lies along +z from the origin.
Shape Leaf(float length, float width, Color color);

/// A flat polygon on the ground, given by x and z. All of it is in sight of its first corner.
Shape Patch(const std::vector<Vec2>& corners, Color color);
Shape Disc(float radius, Color color, int sides = 24);

/// With round ends, between two points.
Shape Rod(const Vec3& from, const Vec3& to, float radius, Color color, int sides = 6);

/// The unit vector on the ground, `degrees` from +z toward +x.
Vec3 Heading(float degrees);

/// `count` directions, spread evenly over the sphere from the top down.
std::vector<Vec3> Scatter(int count);

}  // namespace art
