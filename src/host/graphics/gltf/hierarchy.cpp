/*
 * Builds the skeleton from the file's nodes. Parents are worked out first, then nodes are visited
 * from the roots down, so that a joint's parent has its number and rest matrix before the joint
 * needs them. Joint numbers therefore differ from node numbers, and `jointOfNode` translates.
 * Poses are mirrored in x on the way in.
 */
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "host/core/log.h"
#include "host/graphics/gltf/readers.h"

namespace host::gltf {
namespace {

constexpr std::size_t kMaxNodes = 1024;

JointPose Decompose(const Mat4& matrix) {
  const glm::mat3 axes(matrix);
  // A mirrored matrix cannot be a pure rotation, so the reflection goes into the x scale: a
  // diagonal of (-2, 1, 1) gives no turn and a scale of (-2, 1, 1).
  const float flip = glm::determinant(axes) < 0 ? -1.0F : 1.0F;
  return {Vec3(matrix[3]), LookRotation(axes[2], Normalized(axes[1])),
          Vec3(flip * Length(axes[0]), Length(axes[1]), Length(axes[2]))};
}

JointPose ReadRestPose(const Json& node) {
  if (const Json* matrix = node.Find("matrix")) {
    return Decompose(kMirror * glm::make_mat4(ReadNumbers<16>(*matrix).data()) * kMirror);
  }
  JointPose pose;
  if (const Json* translation = node.Find("translation")) {
    const auto [x, y, z] = ReadNumbers<3>(*translation);
    pose.position = {-x, y, z};
  }
  if (const Json* rotation = node.Find("rotation")) {
    const auto [x, y, z, w] = ReadNumbers<4>(*rotation);
    // The signs must match those that the clips' rotation tracks get, or a joint would leave its
    // rest pose the wrong way.
    pose.rotation = glm::normalize(Quat(w, x, -y, -z));
  }
  if (const Json* scale = node.Find("scale")) {
    pose.scale = glm::make_vec3(ReadNumbers<3>(*scale).data());
  }
  return pose;
}

std::size_t CountBlendShapes(File& file, const Json& node) {
  const Json* mesh = node.Find("mesh");
  if (mesh == nullptr) return 0;
  const Json::List& primitives = ListIn(file.Item("meshes", *mesh), "primitives");
  // The first primitive speaks for the whole mesh.
  const std::size_t count = primitives.empty() ? 0 : ListIn(primitives[0], "targets").size();
  file.Spend(count);
  return count;
}

std::vector<int> ReadParents(const File& file) {
  const Json::List& nodes = file.List("nodes");
  std::vector<int> parents(nodes.size(), kNoJoint);
  for (int node = 0; node < std::ssize(nodes); ++node) {
    for (const Json& child : ListIn(nodes[node], "children")) {
      // The exchange returns the earlier parent, so a child listed twice by the same node fails as
      // well.
      if (std::exchange(parents[file.IndexIn("nodes", child)], node) != kNoJoint) {
        child.Fail("a node has two parents");
      }
    }
  }
  return parents;
}

std::vector<std::size_t> ParentsFirst(const File& file, const std::vector<int>& parents) {
  std::vector<std::size_t> order;
  for (std::size_t node = 0; node < parents.size(); ++node) {
    if (parents[node] == kNoJoint) order.push_back(node);
  }
  // The list grows during the loop, so it is walked by index, and its size is read again each
  // time.
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (const Json& child : ListIn(file.List("nodes")[order[i]], "children")) {
      order.push_back(file.IndexIn("nodes", child));
    }
  }
  // Each node has at most one parent, so a cycle hangs from no root and is never reached, which
  // leaves the order short.
  if (order.size() != parents.size()) throw Failure("a node is its own ancestor");
  return order;
}

}  // namespace

Hierarchy ReadHierarchy(File& file) {
  const Json::List& nodes = file.List("nodes");
  if (nodes.size() > kMaxNodes) throw Failure("the model has too many nodes");
  const std::vector<int> parents = ReadParents(file);

  Hierarchy hierarchy{std::make_shared<Skeleton>(), std::vector<std::size_t>(nodes.size())};
  auto& [skeleton, jointOfNode, restMatrices] = hierarchy;
  for (const std::size_t node : ParentsFirst(file, parents)) {
    const int parent =
        parents[node] == kNoJoint ? kNoJoint : static_cast<int>(jointOfNode[parents[node]]);
    const JointPose rest = ReadRestPose(nodes[node]);
    jointOfNode[node] = skeleton->joints.size();
    skeleton->joints.push_back(
        {TextIn(nodes[node], "name"), parent, rest, CountBlendShapes(file, nodes[node])});
    // Uses the matrices gathered so far, so it has to run once for each joint, in joint order.
    restMatrices.push_back(skeleton->Place(jointOfNode[node], rest, restMatrices));
    // An infinity or NaN in the matrix carries through to this length, so one test covers all of
    // its numbers.
    if (!std::isfinite(glm::length(restMatrices.back() * Vec4(1)))) {
      nodes[node].Fail("a node's transform is too large");
    }
  }
  return hierarchy;
}

}  // namespace host::gltf
