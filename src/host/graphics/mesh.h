#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/data/asset.h"
#include "host/graphics/skeleton.h"
#include "host/math/math.h"

namespace host {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
};

/// The joints that move one vertex, as places in its mesh's skin. The weights add up to 1.
struct Influence {
  std::array<std::uint8_t, 4> joints{};
  Vec4 weights{1, 0, 0, 0};
};

/// What a shape at full weight adds to each vertex.
struct BlendShape {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
};

/// A run of a mesh's indices that is drawn with one material.
struct MeshSection {
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

struct SkinJoint {
  std::size_t joint = 0;  ///< In the mesh's skeleton.
  Mat4 inverseBind{1};
};

/// What a mesh is made of. Only the positions and the indices are needed.
struct MeshData {
  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;
  std::vector<Vec3> normals;          ///< Worked out from the triangles when left empty.
  std::vector<Vec4> colors;           ///< White when left empty.
  std::vector<MeshSection> sections;  ///< One for the whole mesh when left empty.
  std::vector<BlendShape> blendShapes;
  std::vector<SkinJoint> skin;
  std::vector<Influence> influences;
  std::shared_ptr<const Skeleton> skeleton;  ///< Of the model that the mesh comes from.
  int joint = kNoJoint;                      ///< The one whose tracks weigh its blend shapes.
};

/// Unit normals that average the triangles around each vertex, by area.
std::vector<Vec3> SmoothNormals(const std::vector<Vec3>& positions,
                                const std::vector<std::uint32_t>& indices);

/// Triangles, in the host's space.
class Mesh final : public Asset {
 public:
  /// Throws when the lists do not fit one another, or a position is not finite.
  explicit Mesh(MeshData data);

  const std::vector<Vec3>& Positions() const { return data_.positions; }

  /// Three to a triangle, each within `Positions`. A triangle faces along cross(b - a, c - a), so
  /// it is clockwise when seen from the front.
  const std::vector<std::uint32_t>& Indices() const { return data_.indices; }

  /// One for each position.
  const std::vector<Vec3>& Normals() const { return data_.normals; }

  /// Fills the list with the positions and their normals.
  void CopyVertices(std::vector<MeshVertex>& vertices) const;

  /// One for each position: linear, with straight alpha.
  const std::vector<Vec4>& Colors() const { return data_.colors; }

  /// At least one.
  const std::vector<MeshSection>& Sections() const { return data_.sections; }

  const std::vector<BlendShape>& BlendShapes() const { return data_.blendShapes; }
  int BlendShapeCount() const { return static_cast<int>(data_.blendShapes.size()); }

  /// Empty for a rigid mesh. Otherwise each position has an influence.
  const std::vector<SkinJoint>& Skin() const { return data_.skin; }
  const std::vector<Influence>& Influences() const { return data_.influences; }

  /// Null for a mesh that was made in code.
  const Skeleton* GetSkeleton() const { return data_.skeleton.get(); }
  int OwnJoint() const { return data_.joint; }

  /// Around the positions, without skin or blend shapes.
  const Bounds& LocalBounds() const { return bounds_; }

  /// The farthest that a blend shape at full weight moves any vertex.
  float BlendShapeReach(std::size_t shape) const { return reaches_.at(shape); }

  /// Grows with each change of the positions or normals; nothing else ever changes. With the
  /// mesh's handle, it tells whether a copy made earlier is still good.
  std::uint32_t Revision() const { return revision_; }

  /// Moves the vertices, whose number cannot change. The normals stay as they are.
  void SetPositions(const std::vector<Vec3>& positions);
  void RecomputeNormals();

 private:
  MeshData data_;
  Bounds bounds_;
  std::vector<float> reaches_;
  std::uint32_t revision_ = 0;
};

}  // namespace host
