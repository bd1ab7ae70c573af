#include "host/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "host/physics/bullet_math.h"

namespace host::physics {
namespace {

/// Surfaces this close touch, and a sweep may graze this deep. It covers rounding far from the
/// origin.
constexpr float kTouch = 1e-4F;

/// Rounding leaves a direction that was turned along a surface at up to this slope into it.
constexpr float kParallel = 1e-5F;

/// Gives a ray a normal even where it ends on a box.
constexpr float kRayRadius = 5e-4F;

constexpr int kBisections = 20;
constexpr int kMaxAdvances = 24;

/// The shortest vector from a box around the origin to a stretch of line.
Vec3 FromBoxToLine(const Vec3& halfSize, const Vec3& middle, const Vec3& halfLine) {
  const auto offsetAt = [&](float t) {
    const Vec3 point = middle + halfLine * t;
    return point - glm::clamp(point, -halfSize, halfSize);
  };
  // The distance is convex along the line, so the sign of its slope says where the least lies.
  const auto slopeAt = [&](float t) { return glm::dot(offsetAt(t), halfLine); };
  float low = -1;
  float high = 1;
  if (slopeAt(low) >= 0) return offsetAt(low);
  if (slopeAt(high) <= 0) return offsetAt(high);
  for (int i = 0; i < kBisections; ++i) {
    const float t = (low + high) / 2;
    (slopeAt(t) < 0 ? low : high) = t;
  }
  return offsetAt(high);
}

btTransform PoseOf(const Shape& shape) {
  const btMatrix3x3 rows(ToBullet(shape.axes[0]), ToBullet(shape.axes[1]), ToBullet(shape.axes[2]));
  return btTransform(rows.transpose(), ToBullet(shape.centre));
}

bool BoxesOverlap(const Shape& a, const Shape& b) {
  btBoxShape boxA(ToBullet(a.halfSize));
  btBoxShape boxB(ToBullet(b.halfSize));
  boxA.setMargin(0);
  boxB.setMargin(0);
  btGjkEpaSolver2::sResults results{};
  btGjkEpaSolver2::Distance(&boxA, PoseOf(a), &boxB, PoseOf(b), ToBullet(a.centre - b.centre),
                            results);
  return results.status == btGjkEpaSolver2::sResults::Penetrating;
}

struct NearestTriangle final : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;

  btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/,
                     int /*triangle*/) override {
    normal = FromBullet(hitNormal);
    return fraction;
  }

  std::optional<Vec3> normal;
};

}  // namespace

Bounds Shape::GetBounds() const {
  return Bounds::Around(centre, glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y +
                                    glm::abs(axes[2]) * halfSize.z + radius);
}

Gap GapBetween(const Shape& round, const Shape& other) {
  const Vec3 offset = FromBoxToLine(other.halfSize, (round.centre - other.centre) * other.axes,
                                    (round.axes[1] * round.halfSize.y) * other.axes);
  return {Length(offset) - round.radius - other.radius, other.axes * Normalized(offset)};
}

bool Overlap(const Shape& a, const Shape& b) {
  if (a.IsRound()) return GapBetween(a, b).width <= 0;
  if (b.IsRound()) return GapBetween(b, a).width <= 0;
  return BoxesOverlap(a, b);
}

std::optional<Impact> Sweep(const Shape& round, const Vec3& direction, float distance,
                            const Shape& other) {
  // Both are convex, so it is always safe to advance up to the plane that parts them.
  Impact impact;
  for (int i = 0; i < kMaxAdvances; ++i) {
    const Gap gap = GapBetween(round.MovedBy(direction * impact.distance), other);
    const float approach = -glm::dot(gap.normal, direction);
    const bool closesGap = approach * (distance - impact.distance) > gap.width + kTouch;
    if (!closesGap || approach <= kParallel) return std::nullopt;
    impact.normal = gap.normal;
    if (gap.width <= kTouch) break;
    impact.distance += gap.width / approach;
  }
  return impact;
}

std::optional<Impact> CastRay(const Ray& ray, float distance, const Shape& shape) {
  const Shape tip = Shape::Sphere(ray.origin, kRayRadius);
  if (Overlap(tip, shape)) return std::nullopt;
  return Sweep(tip, ray.direction, distance, shape);
}

std::optional<Impact> CastRay(const Ray& ray, float distance, std::span<const Vec3> positions,
                              std::span<const std::uint32_t> indices, const Mat4& toWorld) {
  NearestTriangle nearest(ToBullet(ray.origin), ToBullet(ray.origin + ray.direction * distance));
  const auto corner = [&](std::size_t i) {
    return ToBullet(Vec3(toWorld * Vec4(positions[indices[i]], 1)));
  };
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    btVector3 triangle[] = {corner(i), corner(i + 1), corner(i + 2)};
    nearest.processTriangle(triangle, 0, 0);
  }
  if (!nearest.normal) return std::nullopt;
  return Impact{nearest.m_hitFraction * distance, *nearest.normal};
}

}  // namespace host::physics
