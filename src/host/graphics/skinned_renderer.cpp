/*
 * Works out how a mesh looks under its blend weights and joints. `Bend` copies the vertices, adds
 * the shapes by the shares from `BlendShares` and then lets `ApplySkin` move them by the matrices
 * from `JointMatrices`; `Bake` turns the result into a mesh. Both sources ask `MatchedPose`, which
 * links the mesh's joints to those of the animator. The spans they return point into member lists
 * that the next call refills, so none should be kept.
 */
#include "host/graphics/skinned_renderer.h"

#include <algorithm>

#include "host/core/log.h"
#include "host/core/text.h"
#include "host/scene/node.h"

namespace host {
namespace {

void AddBlendShape(const BlendShape& shape, float share, std::vector<MeshVertex>& vertices) {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    vertices[i].position += shape.positions[i] * share;
    vertices[i].normal += shape.normals[i] * share;
  }
}

void ApplySkin(const Mesh& mesh, std::span<const Mat4> joints, std::vector<MeshVertex>& vertices) {
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Influence& influence = mesh.Influences()[i];
    Vec4 position(0);
    Vec4 normal(0);
    for (int k = 0; k < 4; ++k) {
      // The joint index of an unused slot is never looked up.
      if (influence.weights[k] == 0) continue;
      const Mat4& joint = joints[influence.joints[k]];
      position += joint * Vec4(vertices[i].position, 1) * influence.weights[k];
      // With w at 0 a joint's translation leaves the normal alone; the position has 1 and takes
      // it.
      normal += joint * Vec4(vertices[i].normal, 0) * influence.weights[k];
    }
    vertices[i] = {position, normal};
  }
}

}  // namespace

std::size_t SkinnedRenderer::CheckedShape(int shape) const {
  if (shape < 0 || shape >= GetMesh()->BlendShapeCount()) {
    throw Failure(Format("the mesh of {} has no blend shape {}", Path(), shape));
  }
  return static_cast<std::size_t>(shape);
}

float SkinnedRenderer::BlendWeight(int shape) const {
  return CheckedShape(shape) < weights_.size() ? weights_[shape] : 0;
}

void SkinnedRenderer::SetBlendWeight(int shape, float weight) {
  // `CheckedShape` throws before the list is touched. The list grows only as far as the highest
  // shape set, and `BlendWeight` reads 0 beyond it.
  weights_.resize(std::max(weights_.size(), CheckedShape(shape) + 1));
  // NaN fails the comparison and becomes 0.
  weights_[shape] = weight > 0 ? std::min(weight, kFullWeight) : 0;
}

const Pose* SkinnedRenderer::MatchedPose() {
  const Skeleton* own = GetMesh()->GetSkeleton();
  auto* source = GetNode().FindInParents<PoseSource>();
  const Pose* pose = own != nullptr && source != nullptr ? source->CurrentPose() : nullptr;
  // The joints are matched again only when the mesh or the pose's skeleton has changed, which
  // saves a search by name for each joint on every call.
  if (pose == nullptr || (matchedMesh_ == GetMesh() && matchedSkeleton_ == pose->skeleton)) {
    return pose;
  }

  matchedMesh_ = GetMesh();
  matchedSkeleton_ = pose->skeleton;
  jointInPose_.clear();
  for (const Joint& joint : own->joints) {
    // With a shared skeleton each joint is its own index. That also keeps joints of the same name
    // apart, where `Find` would give the first for all of them.
    jointInPose_.push_back(own == pose->skeleton ? static_cast<int>(jointInPose_.size())
                                                 : pose->skeleton->Find(joint.name));
  }
  return pose;
}

std::span<const Mat4> SkinnedRenderer::JointMatrices() {
  const Mesh& mesh = *GetMesh();
  if (mesh.Skin().empty()) return {};
  const Skeleton& skeleton = *mesh.GetSkeleton();
  const Pose* pose = MatchedPose();

  skeletonMatrices_.clear();
  for (std::size_t joint = 0; joint < skeleton.joints.size(); ++joint) {
    const int posed = pose != nullptr ? jointInPose_[joint] : kNoJoint;
    // A joint that the pose lacks keeps its rest place relative to its parent, so a finger missing
    // from the clips still follows the animated hand.
    skeletonMatrices_.push_back(
        posed != kNoJoint ? pose->matrices[posed]
                          : skeleton.Place(joint, skeleton.joints[joint].rest, skeletonMatrices_));
  }
  jointMatrices_.clear();
  for (const auto& [joint, inverseBind] : mesh.Skin()) {
    jointMatrices_.push_back(skeletonMatrices_[joint] * inverseBind);
  }
  return jointMatrices_;
}

std::span<const float> SkinnedRenderer::BlendShares() {
  const Mesh& mesh = *GetMesh();
  shares_.assign(mesh.BlendShapes().size(), 0);
  const auto add = [&](const std::vector<float>& weights, float full) {
    // `weights_` can be longer than the list after a change to a mesh with fewer shapes.
    for (std::size_t i = 0; i < std::min(weights.size(), shares_.size()); ++i) {
      shares_[i] += weights[i] / full;
    }
  };
  // A weight of 50 set here and 0.25 from a clip make 0.5 + 0.25 = 0.75. The sum is not clamped.
  add(weights_, kFullWeight);

  const Pose* pose = shares_.empty() || mesh.OwnJoint() == kNoJoint ? nullptr : MatchedPose();
  const int posed = pose != nullptr ? jointInPose_[mesh.OwnJoint()] : kNoJoint;
  if (posed != kNoJoint) add(pose->blendWeights[posed], 1);
  return shares_;
}

bool SkinnedRenderer::IsBent() {
  return !GetMesh()->Skin().empty() ||
         std::ranges::any_of(BlendShares(), [](float share) { return share != 0; });
}

void SkinnedRenderer::Bend(std::vector<MeshVertex>& vertices) {
  const Mesh& mesh = *GetMesh();
  mesh.CopyVertices(vertices);
  const std::span<const float> shares = BlendShares();
  for (std::size_t shape = 0; shape < shares.size(); ++shape) {
    if (shares[shape] != 0) AddBlendShape(mesh.BlendShapes()[shape], shares[shape], vertices);
  }
  if (!mesh.Skin().empty()) ApplySkin(mesh, JointMatrices(), vertices);
}

std::unique_ptr<Mesh> SkinnedRenderer::Bake() {
  std::vector<MeshVertex> vertices;
  Bend(vertices);
  const Mesh& mesh = *GetMesh();
  MeshData baked{.indices = mesh.Indices(), .colors = mesh.Colors(), .sections = mesh.Sections()};
  for (const auto& [position, normal] : vertices) {
    baked.positions.push_back(position);
    // Weighted sums and scaled joints change a normal's length.
    baked.normals.push_back(Normalized(normal));
  }
  return std::make_unique<Mesh>(std::move(baked));
}

Bounds SkinnedRenderer::LocalBounds() {
  const Mesh& mesh = *GetMesh();
  float reach = 0;
  const std::span<const float> shares = BlendShares();
  for (std::size_t shape = 0; shape < shares.size(); ++shape) {
    reach += std::abs(shares[shape]) * mesh.BlendShapeReach(shape);
  }
  // Shares of 0.5 and -0.25 with reaches of 2 and 4 give 0.5 * 2 + 0.25 * 4 = 2, so the box grows
  // by 2 on every side.
  Bounds shaped{mesh.LocalBounds().min - reach, mesh.LocalBounds().max + reach};

  // A skinned vertex lies between the places that its joints would each take it to.
  const std::span<const Mat4> matrices = JointMatrices();
  if (matrices.empty()) return shaped;
  Bounds all = Transformed(shaped, matrices[0]);
  for (const Mat4& matrix : matrices.subspan(1)) {
    const Bounds moved = Transformed(shaped, matrix);
    all = {glm::min(all.min, moved.min), glm::max(all.max, moved.max)};
  }
  return all;
}

}  // namespace host
