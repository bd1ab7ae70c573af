/*
 * Turns a track and its eased progress into the value to set. `Begin` runs once, ahead of the
 * first value, and settles what depends on the start value: the target, the turn and the duration.
 * `ValueAt` then works from the track alone and keeps nothing between calls, so the same progress
 * gives the same value.
 */
#include <cmath>

#include "host/math/random.h"
#include "host/tween/player.h"

namespace host::tween::detail {
namespace {

Quat AsRotation(const Vec4& v) { return {v.w, v.x, v.y, v.z}; }
Vec4 AsValue(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

void BeginTurn(Track& track) {
  Quat change = AsRotation(track.to) * glm::conjugate(AsRotation(track.from));
  // A quaternion and its negative are the same rotation. With w at 0 or more, the angle is at most
  // 180 degrees, which is the shorter way round.
  if (change.w < 0) change = -change;
  const Vec3 axis{change.x, change.y, change.z};
  track.axis = Normalized(axis);
  track.power = glm::degrees(2 * std::atan2(Length(axis), change.w));
}

/// Where a shake's jolt ends, in units of its strength. The first and the last are at rest.
Vec3 Jolt(const Track& track, int index) {
  if (index <= 0 || index >= track.count) return kZero;
  const Quat heading = LookRotation(Random(track.seed).InUnitSphere());
  // The heading comes from the seed alone and is shared by all jolts; the index in the low half
  // gives each jolt its own stray.
  Random random((std::uint64_t{track.seed} << 32) + static_cast<std::uint64_t>(index));
  const Quat stray = AngleAxis(random.Range(-track.power, track.power), random.InUnitSphere());
  // With 10 jolts, the first has full size and the ninth 1 - 8/10 = 0.2.
  const float size =
      track.fadeOut ? 1 - static_cast<float>(index - 1) / static_cast<float>(track.count) : 1;
  return stray * heading * kForward * (index % 2 == 0 ? size : -size);
}

Vec4 ShakeAt(const Track& track, float u) {
  // With 10 jolts, u = 0.25 gives 2.5: halfway from jolt 2 to jolt 3.
  const float jolts = Clamp01(u) * static_cast<float>(track.count);
  const int index = TruncateToInt(jolts);
  const float between = Eased(Ease::InOutQuad, jolts - std::floor(jolts));
  const Vec3 offset = Lerp(Jolt(track, index), Jolt(track, index + 1), between) * Vec3(track.to);
  return track.isRotation ? AsValue(AsRotation(track.from) * Euler(offset))
                          : track.from + Vec4(offset, 0);
}

Vec4 PunchAt(const Track& track, float u) {
  // Each swing is half a wave, and smaller than the one before.
  const float swings = u * static_cast<float>(track.count);
  const float wave = std::sin(swings * kPi);
  const float size = 1 - std::floor(swings) / static_cast<float>(track.count);
  // With 4 swings, u = 0.375 gives 1.5 swings: the wave is -1 and the size 0.75, so the value lies
  // 0.75 * power strengths behind the start.
  return track.from + track.to * (size * (wave > 0 ? wave : wave * track.power));
}

Vec4 JumpAt(const Track& track, float u) {
  const float arcs = u * static_cast<float>(track.count);
  const float s = arcs - std::floor(arcs);
  return track.Along(u) + Vec4(0, track.power * 4 * s * (1 - s), 0, 0);
}

}  // namespace

void Begin(Track& track, Object& target) {
  track.begun = true;
  track.from = track.channel->get(target);
  // The target must be absolute before the way to it is measured below.
  if (track.relative) track.to += track.from;
  if (track.path == Path::Turn) BeginTurn(track);
  if (track.speedBased && track.duration > 0) {
    const bool turns = track.path == Path::Turn || track.path == Path::Spin;
    const float way = turns ? std::abs(track.power) : glm::distance(track.from, track.to);
    // Until here the duration of a speed-based track holds its speed: a way of 10 at speed 5 takes
    // 2 seconds.
    track.duration = way / track.duration;
  }
}

Vec4 ValueAt(const Track& track, float u) {
  switch (track.path) {
    case Path::Jump: return u == 1 ? track.to : JumpAt(track, u);
    case Path::Turn:
      return u == 1 ? track.to
                    : AsValue(AngleAxis(track.power * u, track.axis) * AsRotation(track.from));
    case Path::Spin:
      // A spin keeps no end value in `to`, so its angle is used even at u = 1.
      return AsValue(AsRotation(track.from) * AngleAxis(track.power * u, track.axis));
    case Path::Punch: return u == 1 ? track.from : PunchAt(track, u);
    case Path::Shake: return u == 1 ? track.from : ShakeAt(track, u);
    default: return u == 1 ? track.to : track.Along(u);
  }
}

}  // namespace host::tween::detail
