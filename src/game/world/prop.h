#pragma once

#include <functional>

#include "host/host.h"

namespace Halvenmoor::Orvallo {

/// The kind of a prop. Its value picks the icon on the minimap.
enum class Location { None, Farm, Fruit, Fish, Silo, Stall, Barn, Dock, Tower };

/// A callback that may be empty.
using Action = std::function<void()>;

inline void RunIfGiven(const Action& action) {
  if (action) action();
}

/// Something that stands on an island and appears when that is unlocked.
class IProp {
 public:
  virtual Orvallo::Location Location() const = 0;

  /// Calls `onFinished` once, when the prop is fully there. The island waits for it.
  virtual void Animate(bool instant, Action onFinished) = 0;

 protected:
  ~IProp() = default;
};

/// How most props appear: the node bounces from its present scale to `fullScale`.
void PopIn(host::Node& node, bool instant, Action onFinished,
           const host::Vec3& fullScale = host::kOne, float seconds = 1);

}  // namespace Halvenmoor::Orvallo
