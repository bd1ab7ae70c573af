/*
 * Brings a node to its full scale, at once or with a bounce over the given seconds, and then runs
 * the callback if there is one.
 */
#include "game/world/prop.h"

namespace Halvenmoor::Orvallo {

void PopIn(host::Node& node, bool instant, Action onFinished, const host::Vec3& fullScale,
           float seconds) {
  if (instant) {
    node.SetLocalScale(fullScale);
    return RunIfGiven(onFinished);
  }
  host::tween::Scale(node, fullScale, seconds)
      .Ease(host::Ease::OutBounce)
      .OnComplete(node, [onFinished = std::move(onFinished)] { RunIfGiven(onFinished); });
}

}  // namespace Halvenmoor::Orvallo
