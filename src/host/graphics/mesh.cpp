/*
 * Holds triangle meshes and checks that their lists agree. The constructor fills in what was left
 * empty, then validates everything, so the other methods can index without further tests. Later
 * changes go through `SetPositions` and `RecomputeNormals`, which raise the revision.
 * `SmoothNormals` offers the same normal calculation to code that has no `Mesh` yet.
 */
#include "host/graphics/mesh.h"

#include <algorithm>
#include <cmath>

#include "host/core/log.h"

namespace host {
namespace {

void Require(bool holds, const char* fault) {
  if (!holds) throw Failure(fault);
}

Bounds BoundsOf(const std::vector<Vec3>& positions) {
  if (positions.empty()) return {};
  Bounds bounds{positions[0], positions[0]};
  for (const Vec3& position : positions) {
    // One test catches NaN and infinity in any coordinate, as well as values so large that their
    // square overflows.
    Require(std::isfinite(LengthSquared(position)), "a vertex has no finite position");
    bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
  }
  return bounds;
}

void CheckLists(const MeshData& data) {
  const auto fits = [&](const auto& list) { return list.size() == data.positions.size(); };
  Require(fits(data.normals) && fits(data.colors) && (data.skin.empty() || fits(data.influences)),
          "a mesh's lists differ in length");
  for (const BlendShape& shape : data.blendShapes) {
    Require(fits(shape.positions) && fits(shape.normals), "a blend shape does not fit its mesh");
  }
  for (const MeshSection& section : data.sections) {
    // Widened before adding, so that a large start and count cannot wrap around in 32 bits and
    // pass.
    Require(std::size_t{section.firstIndex} + section.indexCount <= data.indices.size(),
            "a section lies beyond its mesh's indices");
  }
}

void CheckJoints(const MeshData& data) {
  const std::size_t count = data.skeleton != nullptr ? data.skeleton->joints.size() : 0;
  // Any negative joint other than `kNoJoint` turns into a huge number in the cast, and is refused
  // too.
  Require(data.joint == kNoJoint || static_cast<std::size_t>(data.joint) < count,
          "a mesh hangs on a joint that its skeleton lacks");
  for (const SkinJoint& each : data.skin) {
    Require(each.joint < count, "a skin has a joint that its skeleton lacks");
  }
  for (const Influence& influence : data.influences) {
    // With an empty skin this refuses any influence at all.
    Require(std::ranges::max(influence.joints) < data.skin.size(),
            "a vertex follows a joint that its skin lacks");
  }
}

void CheckTriangles(std::size_t vertexCount, const std::vector<std::uint32_t>& indices) {
  Require(indices.size() % 3 == 0, "the indices do not make whole triangles");
  Require(indices.empty() || std::ranges::max(indices) < vertexCount,
          "an index lies beyond the vertices");
}

// Expects indices that passed `CheckTriangles`, since it looks them up unchecked.
void WorkOutNormals(const std::vector<Vec3>& positions, const std::vector<std::uint32_t>& indices,
                    std::vector<Vec3>& normals) {
  normals.assign(positions.size(), kZero);
  for (std::size_t first = 0; first < indices.size(); first += 3) {
    const Vec3& corner = positions[indices[first]];
    // The cross product is twice as long as the triangle's area, so adding it up unscaled weighs
    // large triangles more.
    const Vec3 face =
        glm::cross(positions[indices[first + 1]] - corner, positions[indices[first + 2]] - corner);
    for (std::size_t i = first; i < first + 3; ++i) normals[indices[i]] += face;
  }
  for (Vec3& normal : normals) {
    // Not `Normalized`, which would take the areas of a fine mesh for zero.
    const float length = Length(normal);
    // Vertices in no triangle, or only in degenerate ones, get `kUp` in place of a division by
    // zero.
    normal = std::isnormal(length) ? normal / length : kUp;
  }
}

}  // namespace

std::vector<Vec3> SmoothNormals(const std::vector<Vec3>& positions,
                                const std::vector<std::uint32_t>& indices) {
  CheckTriangles(positions.size(), indices);
  std::vector<Vec3> normals;
  WorkOutNormals(positions, indices, normals);
  return normals;
}

// The triangles are checked before normals are worked out from them, and the defaults are filled
// in before `CheckLists` compares lengths.
Mesh::Mesh(MeshData data) : data_(std::move(data)), bounds_(BoundsOf(data_.positions)) {
  CheckTriangles(data_.positions.size(), data_.indices);
  if (data_.normals.empty()) RecomputeNormals();
  if (data_.colors.empty()) data_.colors.assign(data_.positions.size(), Vec4(1));
  if (data_.sections.empty()) {
    data_.sections.push_back({0, static_cast<std::uint32_t>(data_.indices.size())});
  }
  CheckLists(data_);
  CheckJoints(data_);
  for (const BlendShape& shape : data_.blendShapes) {
    const Bounds moves = BoundsOf(shape.positions);
    // Takes the larger side on each axis: moves from (-3, 0, 0) to (1, 2, 0) give (3, 2, 0), a
    // reach of about 3.6. No single vertex need move that far, but none moves farther.
    reaches_.push_back(Length(glm::max(-moves.min, moves.max)));
  }
}

void Mesh::CopyVertices(std::vector<MeshVertex>& vertices) const {
  vertices.resize(data_.positions.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {data_.positions[i], data_.normals[i]};
  }
}

void Mesh::SetPositions(const std::vector<Vec3>& positions) {
  Require(positions.size() == data_.positions.size(), "a mesh's number of vertices cannot change");
  // Comes before the assignment because it throws on a position that is not finite, and the mesh
  // then keeps its old vertices.
  bounds_ = BoundsOf(positions);
  data_.positions = positions;
  ++revision_;
}

void Mesh::RecomputeNormals() {
  WorkOutNormals(data_.positions, data_.indices, data_.normals);
  ++revision_;
}

}  // namespace host
