#pragma once

#include <optional>
#include <vector>

#include "host/math/math.h"
#include "host/scene/component.h"

namespace host {

/// Keeps its node on the navigation mesh and walks it to a destination, facing where it goes. It
/// walks at an even speed, without braking, and passes through other characters. Where there is no
/// mesh yet it waits for one. Setting the node's position teleports it.
class NavAgent final : public Component {
 public:
  void Describe(Fields& fields) override;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetTurningSpeed(float turningSpeed) { turningSpeed_ = turningSpeed; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
  void SetBaseOffset(float offset);

  /// Finds the path at once: to the destination, or else to the nearest point that can be reached.
  void SetDestination(const Vec3& destination);

  /// Stops where it is. Arriving and being disabled do the same.
  void ResetPath();

  bool HasPath() const { return destination_ && footing_; }

  /// It stands still where it was sent, or as near as it can get; or it was sent nowhere.
  bool HasArrived() const { return !destination_; }

  /// Along the path; in a straight line while that is pending; 0 without a destination.
  float RemainingDistance() const;

  /// Over the last frame. Exactly zero without a path.
  const Vec3& Velocity() const { return velocity_; }

  /// For the host.
  void Advance(float seconds);

 private:
  void OnBuilt() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Finds the footing and the path anew.
  void Plan();
  void TurnToward(const Vec3& point, float seconds);
  void Walk(float distance);
  void Place();

  float speed_ = 3.5F;        ///< Units per second.
  float turningSpeed_ = 360;  ///< Degrees per second.
  float stoppingDistance_ = 0;
  float baseOffset_ = 0;  ///< The node's height above the mesh.

  std::optional<Vec3> footing_;
  std::optional<Vec3> destination_;
  std::vector<Vec3> corners_;  ///< The next one last.
  Vec3 velocity_{0};
  Vec3 placedAt_{0};      ///< Where this component last left the node.
  int meshVersion_ = -1;  ///< Of the mesh that the plan is for.
};

}  // namespace host
