#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/graphics/renderer.h"

namespace host {

/// Shows a mesh bent by its blend shapes and then by its skin. The nearest animator on its node or
/// above it gives the pose; without one the mesh is at rest. The mesh may come from another file
/// than the animator's clips, as long as their joints have the same names.
///
/// All that needs the mesh throws when there is none.
class SkinnedRenderer final : public Renderer {
 public:
  static constexpr float kFullWeight = 100;

  /// From 0, where each starts, to `kFullWeight`. These throw when the mesh has no such shape.
  float BlendWeight(int shape) const;
  void SetBlendWeight(int shape, float weight);

  /// A rigid copy of the mesh as it looks now, vertex for vertex, in this node's space.
  std::unique_ptr<Mesh> Bake();

  // For whoever draws.

  /// False while it looks just like its mesh.
  bool IsBent();

  /// Fills the list with the mesh's vertices as they are now. Normals are not of unit length.
  void Bend(std::vector<MeshVertex>& vertices);

  SkinnedRenderer* AsSkinned() override { return this; }

 private:
  Bounds LocalBounds() override;

  std::size_t CheckedShape(int shape) const;

  /// For each joint of the mesh's skin, the matrix that takes a vertex to this node's space.
  std::span<const Mat4> JointMatrices();

  /// For each blend shape, how much of it to add: the weight set here plus that of the clips
  /// playing, 1 being the whole shape.
  std::span<const float> BlendShares();

  /// The animator's pose, or null. Brings `jointInPose_` up to date.
  const Pose* MatchedPose();

  std::vector<float> weights_;

  std::vector<int> jointInPose_;  ///< By joint of the mesh's skeleton.
  Ref<Mesh> matchedMesh_;
  const Skeleton* matchedSkeleton_ = nullptr;

  // Kept, so that drawing allocates nothing.
  std::vector<Mat4> skeletonMatrices_;
  std::vector<Mat4> jointMatrices_;
  std::vector<float> shares_;
};

}  // namespace host
