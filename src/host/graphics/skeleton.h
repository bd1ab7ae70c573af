#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/math.h"

namespace host {

inline constexpr int kNoJoint = -1;

/// A joint's place relative to its parent.
struct JointPose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  Mat4 Matrix() const { return Compose(position, rotation, scale); }
};

struct Joint {
  std::string name;
  int parent = kNoJoint;
  JointPose rest;
  std::size_t blendShapeCount = 0;  ///< Of the mesh that hangs on it.
};

/// Every node of a model, parents before their children.
struct Skeleton {
  /// The first joint of that name, or `kNoJoint`.
  int Find(std::string_view name) const;

  /// The joint's matrix in the model's space, given those of the joints before it.
  Mat4 Place(std::size_t joint, const JointPose& local, std::span<const Mat4> earlier) const;

  std::vector<Joint> joints;
};

/// A skeleton at one moment. Each list has an entry for each joint.
struct Pose {
  const Skeleton* skeleton = nullptr;
  std::vector<Mat4> matrices;                    ///< In the model's space.
  std::vector<std::vector<float>> blendWeights;  ///< 1 is a shape's full weight.
};

/// A component that poses the skinned meshes on its node and below it.
class PoseSource {
 public:
  /// Null when it has no skeleton.
  virtual const Pose* CurrentPose() = 0;

 protected:
  ~PoseSource() = default;
};

}  // namespace host
