#pragma once

#include <span>

#include "host/graphics/skeleton.h"

namespace host {

/// Where a hand should be, in the world. A weight of 0 leaves it to the clips.
struct HandGoal {
  Vec3 position{0};
  float positionWeight = 0;

  /// The hand is turned as it would be if the whole model, at rest, had this rotation.
  Quat rotation{1, 0, 0, 0};
  float rotationWeight = 0;
};

/// A component on an animator's node implements this to lead the hands that its graph names.
class HandGuide {
 public:
  /// Comes every frame, after the animation events. Both goals start without weight.
  virtual void OnPlaceHands(HandGoal& left, HandGoal& right) = 0;

 protected:
  ~HandGuide() = default;
};

namespace animation {

/// Turns a hand, its parent and its grandparent in `locals` so that the hand comes as near as it
/// can to a goal in the model's space. The elbow keeps pointing to the side that it did.
void Reach(const Skeleton& skeleton, int hand, const HandGoal& goal, std::span<JointPose> locals);

}  // namespace animation

}  // namespace host
