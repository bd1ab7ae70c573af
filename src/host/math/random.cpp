/*
 * Draws repeatable numbers from a 64-bit state that steps by a fixed amount and is then scrambled,
 * as in SplitMix64. The other draws come down to `Bits`, so the order of calls decides which
 * number each one gets.
 */
#include "host/math/random.h"

#include "host/core/per_run.h"
#include "host/environment.h"

namespace host {
namespace {

struct SharedRandom {
  Random generator{SeedFor("shared")};
};

}  // namespace

std::uint64_t Random::Bits() {
  std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
  if (high <= low) return low;
  // Taken in 64 bits, as the span from the lowest to the highest `int` overflows 32.
  const auto count = static_cast<std::size_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(Index(count)));
}

float Random::Range(float low, float high) { return Lerp(low, high, Value()); }

std::size_t Random::Index(std::size_t count) { return count == 0 ? 0 : Bits() % count; }

// The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes both 0 and 1 possible.
float Random::Value() { return static_cast<float>(Bits() >> 40) / ((1 << 24) - 1); }

Vec2 Random::InUnitCircle() {
  while (true) {
    const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    // Points in the square's corners are drawn again, which keeps the spread even but lets the
    // number of draws vary.
    if (LengthSquared(point) <= 1) return point;
  }
}

Vec3 Random::InUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    if (LengthSquared(point) <= 1) return point;
  }
}

Random& Rng() { return PerRun<SharedRandom>().generator; }

std::uint64_t SeedFor(std::string_view purpose) {
  std::uint64_t seed = Env().seed;
  // Each letter is mixed into the outcome of those before it, so their order counts too.
  for (const char letter : purpose) seed = Random(seed ^ static_cast<unsigned char>(letter)).Bits();
  return seed;
}

}  // namespace host
