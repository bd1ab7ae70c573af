/*
 * Builds solids as lists of vertices and triangle indices, and reshapes them. Round solids run
 * from an outline through Trace and Lathe to Sheet, which asks for vertices by row and column,
 * while flat ones come from Fan. Both end in AddTriangle, which winds a triangle by the normals of
 * its corners, so vertices need their normals before triangles are added. The modifiers work on
 * copies, mostly through Changed, and joining with += shifts the added indices.
 */
#include "shape.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

using host::kUp;
using host::Normalized;

// That is about 57 degrees: a bend of 45 is shaded smoothly and one of 60 gets a hard edge.
constexpr float kSharpBend = 0.55F;  ///< The cosine of the largest bend that is shaded smoothly.

float Share(int index, int count) { return static_cast<float>(index) / static_cast<float>(count); }

// The result is not normalized. Its length is twice the triangle's area, which AddTriangle uses to
// find empty triangles and Smoothed uses as a weight.
Vec3 AreaNormal(const Shape& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3& corner = shape.vertices[a].position;
  return glm::cross(shape.vertices[b].position - corner, shape.vertices[c].position - corner);
}

// The triangles share the first corner, so the outline must be wholly visible from it. Fewer than
// three corners give no triangles.
Shape Fan(const std::vector<Vec3>& corners, const Vec3& normal, Color color) {
  Shape shape;
  for (const Vec3& corner : corners) shape.vertices.push_back({corner, normal, color});
  for (std::uint32_t i = 2; i < corners.size(); ++i) shape.AddTriangle(0, i - 1, i);
  return shape;
}

/// Appends a quarter circle that turns from `degrees` above the horizontal.
void AddArc(std::vector<Knot>& outline, float radius, float y, float degrees, int steps,
            Color color) {
  for (int step = 0; step <= steps; ++step) {
    const float angle = glm::radians(degrees + 90 * Share(step, steps));
    outline.push_back({radius * std::cos(angle), y + radius * std::sin(angle), color});
  }
}

}  // namespace

// Triangles are carried over as they are, and normals stay put unless `change` alters them.
Shape Shape::Changed(const std::function<void(Vertex&)>& change) const {
  Shape shape = *this;
  std::ranges::for_each(shape.vertices, change);
  return shape;
}

Shape Shape::At(const Vec3& offset) const {
  return Changed([&](Vertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turned(const Quat& rotation) const {
  return Changed([&](Vertex& vertex) {
    vertex.position = rotation * vertex.position;
    vertex.normal = rotation * vertex.normal;
  });
}

Shape Shape::Scaled(const Vec3& factors) const {
  Shape shape = Changed([&](Vertex& vertex) {
    vertex.position *= factors;
    // Normals are divided by the factors, not multiplied, to stay square to the surface: halving y
    // turns a normal along (1, 1) toward (1, 2). No factor may therefore be 0.
    vertex.normal = glm::normalize(vertex.normal / factors);
  });
  // An odd number of negative factors mirrors the shape and turns its triangles inside out.
  // Reversing the whole list keeps the triples together and flips their winding.
  if (factors.x * factors.y * factors.z < 0) std::ranges::reverse(shape.indices);
  return shape;
}

Shape Shape::Around(int count) const {
  Shape all;
  for (int i = 0; i < count; ++i) all += Turned(0, 360 * Share(i, count), 0);
  return all;
}

Shape Shape::Row(int count, const Vec3& step) const {
  Shape all;
  // Offsets are in half steps around the middle: a count of 4 gives -1.5, -0.5, 0.5 and 1.5 steps,
  // and an odd count leaves one copy in place.
  for (int i = 0; i < count; ++i) all += At(step * Share(2 * i + 1 - count, 2));
  return all;
}

Shape Shape::On(int joint) const {
  return Changed([&](Vertex& vertex) { vertex.joint = joint; });
}

Shape Shape::Smoothed() const {
  // The old normals are shrunk rather than cleared, so that a vertex without triangles still has a
  // direction to normalize.
  Shape shape = Changed([](Vertex& vertex) { vertex.normal *= 1e-9F; });
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 normal = AreaNormal(*this, indices[i], indices[i + 1], indices[i + 2]);
    for (std::size_t corner = i; corner < i + 3; ++corner) {
      // Larger triangles weigh more. Only vertices shared by index are averaged, so edges with
      // doubled vertices stay hard.
      shape.vertices[indices[corner]].normal += normal;
    }
  }
  return shape.Changed([](Vertex& vertex) { vertex.normal = glm::normalize(vertex.normal); });
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 normal = AreaNormal(*this, a, b, c);
  // Grids collapse at poles and at doubled rows, and the empty triangles that result are dropped
  // here.
  if (glm::length(normal) < 1e-7F) return;
  if (glm::dot(normal, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
    std::swap(b, c);
  }
  indices.insert(indices.end(), {a, b, c});
}

Shape& Shape::operator+=(const Shape& other) {
  // Taken before the insertion, since the added indices count from the old end of the list.
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
  return *this;
}

Shape Sheet(int rows, int columns, bool closed, const std::function<Vertex(int, int)>& vertexAt) {
  Shape shape;
  for (int i = 0; i < rows * columns; ++i) {
    shape.vertices.push_back(vertexAt(i / columns, i % columns));
  }
  // The column wraps round, so a closed sheet reuses its first column and has no doubled seam.
  // Rows do not wrap.
  const auto index = [&](int row, int column) {
    return static_cast<std::uint32_t>(row * columns + column % columns);
  };
  for (int row = 1; row < rows; ++row) {
    for (int column = 1; column < columns + (closed ? 1 : 0); ++column) {
      shape.AddTriangle(index(row - 1, column - 1), index(row - 1, column), index(row, column));
      shape.AddTriangle(index(row - 1, column - 1), index(row, column), index(row, column - 1));
    }
  }
  return shape;
}

std::vector<Vertex> Trace(const std::vector<Knot>& outline) {
  std::vector<Vertex> points;
  for (std::size_t i = 1; i < outline.size(); ++i) {
    const Vec3 from{outline[i - 1].radius, outline[i - 1].y, 0};
    const Vec3 to{outline[i].radius, outline[i].y, 0};
    // The segment turned clockwise: one that runs upward gets a normal pointing outward, and one
    // that runs inward gets a normal pointing up. The direction of the outline thus decides which
    // side is the outside.
    const Vec3 normal = Normalized(Vec3(to.y - from.y, from.x - to.x, 0));
    // Two equal knots have no direction between them.
    if (normal == host::kZero) continue;

    Vertex start{from, normal, outline[i - 1].color};
    // At a gentle bend both segments take the averaged normal. With one colour the earlier vertex
    // is then redundant and goes. With two colours both stay, which gives a crisp colour edge
    // under smooth shading.
    if (!points.empty() && glm::dot(points.back().normal, normal) > kSharpBend) {
      start.normal = points.back().normal = Normalized(points.back().normal + normal);
      if (points.back().color == start.color) points.pop_back();
    }
    // The end takes the colour of the segment's start, so the last knot's colour is not used.
    points.insert(points.end(), {start, {to, normal, start.color}});
  }
  return points;
}

Shape Lathe(const std::vector<Knot>& outline, int sides) {
  const std::vector<Vertex> points = Trace(outline);
  return Sheet(static_cast<int>(points.size()), sides, true, [&](int row, int column) {
    const Vertex& point = points[static_cast<std::size_t>(row)];
    const Vec3 out = Heading(360 * Share(column, sides));
    // On the axis a flat or blunt end takes a straight vertical normal, the same for every side. A
    // steep tip keeps its sideways normals, so that a slim cone is still shaded round. The small
    // margin admits radii that AddArc leaves slightly off zero.
    const bool isPole = point.position.x < 1e-5F && std::abs(point.normal.y) > 0.75F;
    return Vertex{out * point.position.x + kUp * point.position.y,
                  Normalized(out * (isPole ? 0 : point.normal.x) + kUp * point.normal.y),
                  point.color};
  });
}

Shape Ball(const Vec3& radii, Color color, int sides) {
  // Ten sides give six bands. Three is the least, however few the sides.
  const int bands = std::max(sides * 2 / 3, 3);
  const Shape ball = Sheet(bands + 1, sides, true, [&](int row, int column) {
    const float angle = host::kPi * Share(row, bands);
    const Vec3 normal =
        Heading(360 * Share(column, sides)) * std::sin(angle) + kUp * std::cos(angle);
    return Vertex{normal, normal, color};
  });
  // Made as a unit ball first, where position and normal are the same, so that Scaled corrects the
  // normals for uneven radii.
  return ball.Scaled(radii);
}

Shape Box(const Vec3& size, Color color, float rounding) {
  // A ball, cut into its eight corners and pulled apart. Two more rows close the top and bottom.
  const float radius = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
  const int steps = radius > 0.09F ? 3 : 1;
  const int corner = steps + 1;
  const Vec3 inner = size / 2.0F - radius;
  return Sheet(2 * corner + 2, 4 * corner, true, [&](int row, int column) {
    // The first two rows share band 0 and the last two share the last band. The outermost row of
    // each pair closes the box.
    const int band = std::clamp(row - 1, 0, 2 * corner - 1);
    const int quarter = column / corner;
    // Dividing by `corner` repeats the middle angle. With one step the bands 0 to 3 give 0, 90, 90
    // and 180 degrees, and the wall spans the two rows at 90. Columns repeat their angles in the
    // same way at the quarters.
    const float tilt = glm::radians(90 * Share(band - band / corner, steps));
    const Vec3 normal =
        Heading(90 * Share(column - quarter, steps)) * std::sin(tilt) + kUp * std::cos(tilt);
    Vec3 side{quarter < 2 ? 1 : -1, band < corner ? 1 : -1, quarter % 3 == 0 ? 1 : -1};
    // In the outermost rows x and z become 0, which gathers the row at the centre of the top or
    // bottom face.
    if (row != band + 1) side *= kUp;
    return Vertex{side * inner + normal * radius, normal, color};
  });
}

Shape Strap(const Vec3& size, Color color, float rounding) {
  // Box limits the rounding to half the smallest side, which for a strap 0.07 wide would be 0.035.
  // Building it 2 wide and squeezing it afterwards keeps the full rounding.
  constexpr float kWide = 2;
  return Box({kWide, size.y, size.z}, color, rounding).Scaled({size.x / kWide, 1, 1});
}

Shape Hoop(float radius, float thickness, Color color, int sides) {
  constexpr int kTubeSides = 6;
  // The extra row lies on the first one and closes the tube, because Sheet joins only columns.
  return Sheet(kTubeSides + 1, sides, true, [&](int row, int column) {
    const Vec3 out = Heading(360 * Share(column, sides));
    const Vec3 around = Heading(360 * Share(row, kTubeSides));
    const Vec3 normal = out * around.z + kUp * around.x;
    return Vertex{out * radius + normal * thickness, normal, color};
  });
}

Shape Slab(const std::vector<Vec2>& corners, float depth, Color color) {
  Vec2 middle{0};
  std::vector<Vec3> face;
  for (const Vec2& corner : corners) {
    middle += corner / static_cast<float>(corners.size());
    face.emplace_back(corner, depth / 2);
  }
  const Shape front = Fan(face, host::kForward, color);
  Shape shape = front + front.Scaled({1, 1, -1});
  for (std::size_t i = 0; i < face.size(); ++i) {
    const Vec3& a = face[i];
    const Vec3& b = face[(i + 1) % face.size()];
    // The normal's sign depends on which way the corners run. It is compared with the direction
    // from the middle, so either order works as long as the polygon is convex.
    const Vec3 normal = Normalized(Vec3(b.y - a.y, a.x - b.x, 0));
    const Vec3 back{0, 0, -depth};
    shape += Fan({a, b, b + back, a + back},
                 glm::dot(Vec2(normal), Vec2(a) - middle) > 0 ? normal : -normal, color);
  }
  return shape;
}

Shape Drum(float radius, float height, Color color, int sides) {
  // The bevel on the upper rim shrinks with small drums: a height of 0.03 gives at most 0.01.
  const float edge = std::min({0.05F, radius / 4, height / 3});
  return Lathe({{0, 0, color},
                {radius, 0, color},
                {radius, height - edge, color},
                {radius - edge, height, color},
                {0, height, color}},
               sides);
}

Shape Cone(float radius, float height, Color color, int sides) {
  return Lathe({{0, 0, color}, {radius, 0, color}, {0, height, color}}, sides);
}

Shape Leaf(float length, float width, Color color) {
  // Built upright with four sides, for a ridged diamond section, then laid along +z. The factors
  // come after that turn, so they are half width, thickness and length. The leaf is widest at 1.2
  // / 3, or 40 percent, of its length.
  return Lathe({{0, 0, color}, {1, 1.2F, color}, {0.8F, 2.1F, color}, {0, 3, color}}, 4)
      .Turned(90, 0, 0)
      .Scaled({width / 2, width / 8, length / 3});
}

Shape Patch(const std::vector<Vec2>& corners, Color color) {
  std::vector<Vec3> flat;
  flat.reserve(corners.size());
  for (const Vec2& corner : corners) flat.emplace_back(corner.x, 0, corner.y);
  return Fan(flat, kUp, color);
}

Shape Disc(float radius, Color color, int sides) {
  // The outline runs inward so that the disc faces up. The other way round it would face down.
  return Lathe({{radius, 0, color}, {0, 0, color}}, sides);
}

// The ends are centred on the two points, so the rod is longer than their distance by twice the
// radius. The points must differ to give a direction.
Shape Rod(const Vec3& from, const Vec3& to, float radius, Color color, int sides) {
  const int steps = std::max(sides / 4, 1);
  std::vector<Knot> outline;
  AddArc(outline, radius, 0, -90, steps, color);
  AddArc(outline, radius, host::Distance(from, to), 0, steps, color);
  return Lathe(outline, sides)
      .Turned(host::LookRotation(to - from) * host::Euler(90, 0, 0))
      .At(from);
}

Vec3 Heading(float degrees) {
  return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))};
}

std::vector<Vec3> Scatter(int count) {
  constexpr float kGoldenAngle = 137.508F;
  std::vector<Vec3> directions;
  for (int i = 0; i < count; ++i) {
    // Equal steps in height cut a sphere into bands of equal area, which keeps the spread even. A
    // count of 8 runs from 0.875 to -0.875, so no point falls on a pole.
    const float y = 1 - Share(2 * i + 1, count);
    directions.push_back(Heading(kGoldenAngle * static_cast<float>(i)) * std::sqrt(1 - y * y) +
                         kUp * y);
  }
  return directions;
}

}  // namespace art
