/*
 * Supplies arithmetic and rotation helpers in which zero lengths, zero angles and numbers beyond
 * the range of `int` get a defined result. Directions go through `UnitOrZero`, conversions to
 * `int` through `TruncateToInt`, and blends through `Clamp01`, which `RotateTowards` relies on to
 * stop at its target. Nothing is kept between calls; the speed in `SmoothDamp` belongs to the
 * caller.
 */
#include "host/math/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {
namespace {

constexpr float kShortestDirection = 1e-5F;
// As the cosine of half the angle between two rotations, this is a turn of about 0.16 degrees.
// Nearer to 1, `acos` is too coarse in single precision.
constexpr float kSameRotation = 0.999999F;
constexpr int kLowestInt = std::numeric_limits<int>::min();
constexpr int kHighestInt = std::numeric_limits<int>::max();

template <class V>
V UnitOrZero(const V& v) {
  const float length = glm::length(v);
  return length > kShortestDirection && std::isfinite(length) ? v / length : V{0};
}

}  // namespace

float RoundHalfEven(float value) { return std::nearbyint(value); }

int TruncateToInt(double value) {
  // `clamp` lets NaN through, and casting that to `int` is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, kLowestInt, kHighestInt));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

Vec3Int RoundToInt(const Vec3& value) {
  return {RoundToInt(value.x), RoundToInt(value.y), RoundToInt(value.z)};
}

int SaturatingAdd(int value, long long change) {
  // A double cannot overflow here, and a `change` too large for it to hold exactly lies far
  // outside the range of `int` anyway.
  return TruncateToInt(static_cast<double>(value) + static_cast<double>(change));
}

float Lerp(float from, float to, float t) { return std::lerp(from, to, Clamp01(t)); }

Vec3 Lerp(const Vec3& from, const Vec3& to, float t) { return glm::mix(from, to, Clamp01(t)); }

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep) {
  const float distance = Distance(from, to);
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
  const float angle = AngleBetween(from, to);
  // At 90 degrees apart with 30 allowed, t is 1/3; at 10 apart it is 3, which `Slerp` clamps to 1.
  return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float SmoothDamp(float from, float to, float& rate, float smoothTime, float maxRate, float step) {
  if (step <= 0) return from;
  smoothTime = std::max(smoothTime, 1e-4F);
  const float stiffness = 2 / smoothTime;
  const float reach = std::abs(maxRate) * smoothTime;
  // Limits the speed by aiming at a nearer target: from 0 to 10 with a `smoothTime` of 1 and a
  // `maxRate` of 4, the offset is held to -4, so this step heads for 4.
  const float offset = std::clamp(from - to, -reach, reach);

  // The closed form of x'' = -2wx' - w²x, so that a long step cannot blow up.
  const float decay = std::exp(-stiffness * step);
  const float drift = (rate + stiffness * offset) * step;
  const float result = from - offset + (offset + drift) * decay;
  rate = (rate - stiffness * drift) * decay;

  // Going from 0 to 10, a result of 10.2 makes both sides true: the target was passed. Clearing
  // the rate keeps the next call from overshooting again.
  if ((to > from) == (result > to)) {
    rate = 0;
    return to;
  }
  return result;
}

Vec2 Normalized(const Vec2& v) { return UnitOrZero(v); }
Vec3 Normalized(const Vec3& v) { return UnitOrZero(v); }

Vec3 SafeDivide(const Vec3& value, const Vec3& divisor, const Vec3& fallback) {
  Vec3 result = fallback;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(divisor[axis]) > 1e-12F) result[axis] = value[axis] / divisor[axis];
  }
  return result;
}

Quat Euler(const Vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(const Quat& rotation) {
  const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Rounding can put the sine just past 1, where `asin` gives NaN.
  const double pitch = std::asin(std::clamp(-axes[2].y, -1.0, 1.0));
  // Looking straight up or down, yaw and roll are the same turn; yaw takes all of it.
  const bool vertical = std::abs(axes[2].y) > kSameRotation;
  // Angles of (90, 30, 10) come back as (90, 20, 0), which is the same rotation.
  const double yaw =
      vertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
  const double roll = vertical ? 0 : std::atan2(axes[0].y, axes[1].y);

  // A single-precision rotation is good to about a ten-thousandth of a degree. Dropping the noise
  // below that gives an authored angle back as it was written.
  const auto clean = [](double radians) {
    const double degrees = std::round(glm::degrees(radians) * 1e3) / 1e3;
    // -90 becomes 270, and `abs` turns a negative zero into 0.
    return static_cast<float>(degrees < 0 ? degrees + 360 : std::abs(degrees));
  };
  return {clean(pitch), clean(yaw), clean(roll)};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
  const Vec3 unit = Normalized(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  const Vec3 z = Normalized(forward);
  if (z == kZero) return kNoRotation;
  Vec3 x = Normalized(glm::cross(up, z));
  // Here `up` is zero or parallel to `forward`. Looking straight up takes -z instead and straight
  // down +z, and both give x = (1, 0, 0).
  if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) < 0.5F ? kUp : -z.y * kForward, z));
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

float AngleBetween(const Quat& a, const Quat& b) {
  // A quaternion and its negative are the same rotation.
  const float alignment = std::abs(glm::dot(a, b));
  return alignment > kSameRotation ? 0 : glm::degrees(2 * std::acos(alignment));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace host
