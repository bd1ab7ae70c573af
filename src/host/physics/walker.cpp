#include "host/physics/walker.h"

#include <algorithm>

#include "host/physics/world.h"

namespace host::physics {
namespace {

/// The least y of the normal of what can be stood on: a slope of about 45 degrees.
constexpr float kGroundNormalY = 0.7F;

/// A shallower overlap, or a narrower gap, is a mere touch.
constexpr float kSkin = 0.005F;

/// Ground at most this far below the feet counts as being there.
constexpr float kSafeDrop = 0.5F;

/// The share of its height to which a character may be sunk in something that is still a floor.
constexpr float kDeepestFloor = 0.6F;

/// A long move is made in strides, or a low edge would send the character up like a ramp.
constexpr float kLongestStride = 0.1F;
constexpr int kMaxStrides = 64;

constexpr float kLongestPush = 1.5F;
constexpr int kPushDirections = 8;
constexpr int kMaxSlides = 5;

Vec3 Level(const Vec3& v) { return {v.x, 0, v.z}; }
bool IsGround(const Impact& impact) { return impact.normal.y >= kGroundNormalY; }
bool Intrudes(const Shape& shape, const Shape& other) {
  return GapBetween(shape, other).width < -kSkin;
}

Shape Rounded(const Shape& shape) {
  if (shape.IsRound()) return shape;
  const float radius = std::min({shape.halfSize.x, shape.halfSize.y, shape.halfSize.z});
  return {.centre = shape.centre, .halfSize = kUp * (shape.halfSize.y - radius), .radius = radius};
}

/// How far the shape must go to be clear of another, found by coming back from beyond it.
float WayOut(const Shape& shape, const Vec3& direction, const Shape& other) {
  const float beyond = Distance(shape.centre, other.centre) + Length(shape.halfSize) +
                       Length(other.halfSize) + shape.radius + other.radius;
  const auto impact = Sweep(shape.MovedBy(direction * beyond), -direction, beyond, other);
  return impact ? beyond - impact->distance : 0;
}

}  // namespace

Walker::Outcome Walker::Move(const Shape& character, const Vec3& motion) {
  // Walking up a slope lengthens the way.
  const float reach = 2 * Length(motion) + kSafeDrop;
  Shape shape = Rounded(character);
  Survey(shape, reach);
  const bool wasIntruded = !intruders_.empty();
  if (wasIntruded) {
    if (!IsOverGround(shape)) shape = LiftOutOfFloor(shape);
    Survey(shape, kLongestPush + kSafeDrop);
    shape = PushAside(shape);
    Survey(shape, reach);
  }

  // An intruder may be a prop whose rising edge would carry the character up, or the very wall that
  // guards the edge of the land.
  const Shape walked = Walk(shape, Level(motion));
  const bool isUnsafe = wasIntruded && (walked.centre.y > shape.centre.y + kSkin ||
                                        (IsOverGround(shape) && !IsOverGround(walked)));
  if (!isUnsafe) shape = walked;
  shape = RiseOrFall(shape, motion.y);

  const auto below = FirstImpact(shape, -kUp, kSkin);
  return {shape.centre - character.centre, below && IsGround(*below)};
}

void Walker::Survey(const Shape& shape, float reach) {
  obstacles_.clear();
  intruders_.clear();
  const Bounds bounds = shape.GetBounds();
  for (const Proxy* proxy : PerRun<World>().Near({bounds.min - reach, bounds.max + reach})) {
    if (!proxy->IsObstacle()) continue;
    (Intrudes(shape, proxy->shape) ? intruders_ : obstacles_).push_back(proxy->shape);
  }
}

std::optional<Impact> Walker::FirstImpact(const Shape& shape, const Vec3& direction,
                                          float distance) const {
  std::optional<Impact> first;
  for (const Shape& obstacle : obstacles_) {
    const auto impact = Sweep(shape, direction, distance, obstacle);
    if (impact && (!first || impact->distance < first->distance)) first = impact;
  }
  return first;
}

bool Walker::IsOverGround(const Shape& shape) const {
  const float depth = shape.centre.y - shape.GetBounds().min.y + kSafeDrop;
  return std::ranges::any_of(obstacles_, [&](const Shape& obstacle) {
    return CastRay({shape.centre, -kUp}, depth, obstacle).has_value();
  });
}

bool Walker::IsClearOfIntruders(const Shape& shape) const {
  return std::ranges::none_of(intruders_, [&](const Shape& each) { return Intrudes(shape, each); });
}

Shape Walker::Walk(Shape shape, const Vec3& motion) const {
  const int strides = std::min(TruncateToInt(Length(motion) / kLongestStride), kMaxStrides) + 1;
  for (int i = 0; i < strides; ++i) shape = Stride(shape, motion / static_cast<float>(strides));
  return shape;
}

Shape Walker::Stride(Shape shape, Vec3 motion) const {
  const Vec3 wanted = motion;
  for (int i = 0; i < kMaxSlides && glm::dot(motion, wanted) > 0; ++i) {
    const float distance = Length(motion);
    if (distance == 0) break;
    const Vec3 direction = motion / distance;
    const auto impact = FirstImpact(shape, direction, distance);
    if (!impact) return shape.MovedBy(motion);

    shape.centre += direction * impact->distance;
    motion = Level(direction * (distance - impact->distance));
    if (IsGround(*impact)) {
      motion.y = -glm::dot(motion, impact->normal) / impact->normal.y;
    } else {
      // Taken as upright, so that nothing steep is climbed.
      const Vec3 wall = Normalized(Level(impact->normal));
      motion -= wall * glm::dot(motion, wall);
    }
  }
  return shape;
}

Shape Walker::RiseOrFall(Shape shape, float height) const {
  Vec3 motion = kUp * height;
  for (int i = 0; i < kMaxSlides && motion.y * height > 0; ++i) {
    const float distance = Length(motion);
    if (distance == 0) break;
    const Vec3 direction = motion / distance;
    const auto impact = FirstImpact(shape, direction, distance);
    if (!impact) return shape.MovedBy(motion);

    shape.centre += direction * impact->distance;
    if (IsGround(*impact)) break;
    motion = direction * (distance - impact->distance);
    motion -= impact->normal * glm::dot(motion, impact->normal);
  }
  return shape;
}

Shape Walker::LiftOutOfFloor(const Shape& shape) const {
  const Bounds bounds = shape.GetBounds();
  float lift = 0;
  for (const Shape& intruder : intruders_) {
    const float height = WayOut(shape, kUp, intruder);
    if (height <= kDeepestFloor * (bounds.max.y - bounds.min.y)) lift = std::max(lift, height);
  }
  return shape.MovedBy(kUp * lift);
}

Shape Walker::PushAside(const Shape& shape) const {
  if (intruders_.empty()) return shape;
  Vec3 away = Normalized(Level(GapBetween(shape, intruders_.front()).normal));
  if (away == kZero) away = kForward;

  const bool needsGround = IsOverGround(shape);
  Shape best = shape;
  float shortest = kLongestPush;
  for (int i = 0; i < kPushDirections; ++i) {
    const Vec3 direction = AngleAxis(360.0F * static_cast<float>(i) / kPushDirections, kUp) * away;
    float distance = 0;
    for (const Shape& each : intruders_) {
      distance = std::max(distance, WayOut(shape, direction, each));
    }
    if (distance >= shortest) continue;

    const Shape pushed = Walk(shape, Level(direction) * distance);
    if (IsClearOfIntruders(pushed) && (!needsGround || IsOverGround(pushed))) {
      best = pushed;
      shortest = distance;
    }
  }
  return best;
}

}  // namespace host::physics
