#pragma once

#include <functional>
#include <vector>

#include "host/math/random.h"
#include "host/scene/node.h"

namespace test {

/// Uses the controls without sense or plan, on a machine whose frames are anything up to a third of
/// a second long.
class Monkey {
 public:
  /// `step` runs a frame of that many seconds.
  Monkey(std::uint64_t seed, std::function<void(float)> step)
      : random_(seed), step_(std::move(step)) {}

  /// A drag, a tap, a press of some button or key, or nothing at all, for up to a few seconds.
  void Fiddle();

  /// Drags the way that leads from the walker to the goal, for a while or until it is there.
  void Chase(host::Ref<host::Node> walker, const host::Vec3& goal);

  bool OneIn(int chances) { return random_.Range(0, chances) == 0; }

  template <class T>
  T Pick(const std::vector<T>& choices) {
    return choices.at(random_.Index(choices.size()));
  }

 private:
  void Frame();
  void Linger(float longestSeconds);
  void TapSomeButton();
  host::Vec2 Anywhere();

  host::Random random_;
  std::function<void(float)> step_;
  float longestFrame_ = 0;  ///< Of the present spell.
  float clock_ = 0;
};

/// Does the work twice. Expects the second time to leave the heap less than a megabyte larger.
void ExpectNoGrowthOnRepeating(const std::function<void()>& work);

}  // namespace test
