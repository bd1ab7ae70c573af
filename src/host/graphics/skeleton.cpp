/*
 * Looks joints up by name and chains their matrices from parent to child.
 */
#include "host/graphics/skeleton.h"

#include <algorithm>

namespace host {

int Skeleton::Find(std::string_view name) const {
  const auto found = std::ranges::find(joints, name, &Joint::name);
  // An empty name matches nothing, even when a joint has no name.
  return name.empty() || found == joints.end() ? kNoJoint
                                               : static_cast<int>(found - joints.begin());
}

Mat4 Skeleton::Place(std::size_t joint, const JointPose& local,
                     std::span<const Mat4> earlier) const {
  const int parent = joints[joint].parent;
  // Reads `earlier[parent]`, so callers must go through the joints in order.
  return parent == kNoJoint ? local.Matrix() : earlier[parent] * local.Matrix();
}

}  // namespace host
