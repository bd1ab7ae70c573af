#pragma once

#include <optional>
#include <vector>

#include "host/physics/shape.h"

namespace host::physics {

/// Works out where a character gets to among the obstacles. Reached through `PerRun<Walker>()`.
///
/// An obstacle that has come to overlap the character, by growing or by being switched on, is an
/// intruder. It pushes the character aside, but never through another obstacle or off the ground.
/// Where there is no room for that it lets the character walk out.
class Walker {
 public:
  struct Outcome {
    Vec3 offset{0};
    bool isGrounded = false;
  };

  /// A box moves as the upright capsule that fits into it.
  Outcome Move(const Shape& character, const Vec3& motion);

 private:
  void Survey(const Shape& shape, float reach);
  std::optional<Impact> FirstImpact(const Shape& shape, const Vec3& direction,
                                    float distance) const;
  bool IsOverGround(const Shape& shape) const;
  bool IsClearOfIntruders(const Shape& shape) const;

  Shape Walk(Shape shape, const Vec3& motion) const;
  Shape Stride(Shape shape, Vec3 motion) const;
  Shape RiseOrFall(Shape shape, float height) const;
  Shape LiftOutOfFloor(const Shape& shape) const;
  Shape PushAside(const Shape& shape) const;

  std::vector<Shape> obstacles_;
  std::vector<Shape> intruders_;
};

}  // namespace host::physics
