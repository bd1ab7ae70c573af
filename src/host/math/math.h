#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x east, y up, z north. Angles are degrees.
namespace host {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979F;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// An sRGB colour with straight alpha, each channel in [0, 1].
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};

/// NaN becomes 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// Halves go to the even neighbour.
float RoundHalfEven(float value);

/// Drops the fraction and stops at the ends of the 32-bit range. NaN becomes 0.
int TruncateToInt(double value);

/// Rounds halves to even and stops at the ends of the 32-bit range. NaN becomes 0.
int RoundToInt(double value);
Vec3Int RoundToInt(const Vec3& value);

/// The sum, stopped at the ends of the 32-bit range.
int SaturatingAdd(int value, long long change);

/// `t` is clamped to [0, 1].
float Lerp(float from, float to, float t);
Vec3 Lerp(const Vec3& from, const Vec3& to, float t);
Color Lerp(const Color& from, const Color& to, float t);
Quat Slerp(const Quat& from, const Quat& to, float t);

/// Steps toward `to` by at most `maxStep`, without passing it.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Critically damped approach. `rate` carries the spring's speed from one call to the next.
float SmoothDamp(float from, float to, float& rate, float smoothTime, float maxRate, float step);

inline float Length(const Vec2& v) { return glm::length(v); }
inline float Length(const Vec3& v) { return glm::length(v); }
inline float LengthSquared(const Vec2& v) { return glm::dot(v, v); }
inline float LengthSquared(const Vec3& v) { return glm::dot(v, v); }
inline float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

/// The unit vector along `v`, or zero when `v` is no longer than 0.00001.
Vec2 Normalized(const Vec2& v);
Vec3 Normalized(const Vec3& v);

/// Divides axis by axis. An axis whose divisor is (all but) zero takes `fallback`'s value.
Vec3 SafeDivide(const Vec3& value, const Vec3& divisor, const Vec3& fallback);

/// Applied z, then x, then y. A positive y turns north toward east; a positive x tips forward down.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }

/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(const Quat& rotation);

Quat AngleAxis(float degrees, const Vec3& axis);

/// The rotation whose forward axis lies along `forward`; the identity for a zero vector.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

/// Degrees of the shortest turn from one rotation to the other.
float AngleBetween(const Quat& a, const Quat& b);

/// The matrix that scales, then rotates, then translates.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// An axis-aligned box. Its faces belong to it.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  static Bounds Around(const Vec3& centre, const Vec3& halfSize) {
    return {centre - halfSize, centre + halfSize};
  }
  bool Contains(const Vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z &&
           p.z <= max.z;
  }
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  ///< Unit length.
};

}  // namespace host
