/*
 * Samples animation tracks at a moment in time. Locate turns seconds into two keys and a share
 * between them, and the other functions blend the stored numbers by that. Nothing is cached
 * between calls, so times may be asked for in any order.
 */
#include "host/graphics/clip.h"

#include <algorithm>

namespace host {
namespace {

/// A moment of a track: `share` of the way from one key to the next.
struct Between {
  std::size_t from = 0;
  std::size_t to = 0;
  float share = 0;
};

Between Locate(const ClipTrack& track, float seconds) {
  const auto& times = track.times;
  // The first key later than `seconds`, so equal times never end up as a zero divisor. With keys
  // at 0, 1 and 3, second 2 gives keys 1 and 2 and a share of 0.5.
  const std::size_t next = std::ranges::upper_bound(times, seconds) - times.begin();
  if (next == 0) return {};
  const std::size_t last = next - 1;
  if (next == times.size() || track.interpolation == Interpolation::Step) return {last, last};
  return {last, next, (seconds - times[last]) / (times[next] - times[last])};
}

float NumberAt(const ClipTrack& track, const Between& at, std::size_t index) {
  const auto number = [&](std::size_t row) { return track.values[row * track.width + index]; };
  const float t = at.share;
  if (track.interpolation != Interpolation::Cubic) {
    return glm::mix(number(at.from), number(at.to), t);
  }
  const float span = track.times[at.to] - track.times[at.from];
  // Rows run in threes for each key, so this takes the slope leaving one key and the slope
  // entering the next.
  const float slopes = (1 - t) * number(3 * at.from + 2) - t * number(3 * at.to);
  return glm::mix(number(3 * at.from + 1), number(3 * at.to + 1), t * t * (3 - 2 * t)) +
         t * (1 - t) * span * slopes;
}

Vec3 VectorAt(const ClipTrack& track, const Between& at) {
  return {NumberAt(track, at, 0), NumberAt(track, at, 1), NumberAt(track, at, 2)};
}

Quat RotationAt(const ClipTrack& track, const Between& at) {
  const auto unit = [&](const Between& moment) {
    return glm::normalize(Quat(NumberAt(track, moment, 3), VectorAt(track, moment)));
  };
  // A cubic blend of four numbers drifts off unit length, so it is normalised afterwards.
  if (track.interpolation != Interpolation::Linear) return unit(at);
  return Slerp(unit({at.from, at.from}), unit({at.to, at.to}), at.share);
}

}  // namespace

float ClipTrack::Sample(float seconds, std::size_t index) const {
  return NumberAt(*this, Locate(*this, seconds), index);
}

JointPose JointTracks::Sample(float seconds, JointPose pose) const {
  if (!position.IsEmpty()) pose.position = VectorAt(position, Locate(position, seconds));
  if (!rotation.IsEmpty()) pose.rotation = RotationAt(rotation, Locate(rotation, seconds));
  if (!scale.IsEmpty()) pose.scale = VectorAt(scale, Locate(scale, seconds));
  return pose;
}

}  // namespace host
