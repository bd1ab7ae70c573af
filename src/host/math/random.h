#pragma once

#include <cstdint>
#include <string_view>

#include "host/math/math.h"

namespace host {

/// A small generator that gives the same numbers on every processor.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Bits();

  /// From `low` up to, not including, `high`; `low` when the range is empty.
  int Range(int low, int high);

  /// Both ends included.
  float Range(float low, float high);

  /// An index into `count` things; 0 when there are none.
  std::size_t Index(std::size_t count);

  /// In [0, 1].
  float Value();

  Vec2 InUnitCircle();
  Vec3 InUnitSphere();

 private:
  std::uint64_t state_;
};

/// The run's shared generator.
Random& Rng();

/// A seed for a generator of one's own. It follows from the run's seed and `purpose`, so drawing
/// from that generator disturbs nobody else's numbers.
std::uint64_t SeedFor(std::string_view purpose);

}  // namespace host
