#pragma once

#include <optional>
#include <vector>

#include "host/math/math.h"
#include "host/navigation/nav_settings.h"
#include "host/scene/component.h"

namespace host {

/// Builds the navigation mesh, which lasts as long as this component. A scene has one, on a node at
/// the height of its ground.
class NavSurface final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Takes in all of the scene's solid colliders as they are now, those only for navigation too,
  /// but for those on characters.
  /// Only tiles in which something changed are redone; returns their number.
  int Build();

 private:
  void OnStart() override;
  void OnDestroy() override;

  navigation::Settings settings_;
  bool buildOnStart_ = false;
  bool hasBuilt_ = false;
};

/// The nearest point of the navigation mesh, if there is one within that distance.
std::optional<Vec3> SampleNavMesh(const Vec3& point, float maxDistance);

/// The corners that follow `from`, up to the reachable point nearest to `to`, the last one first.
void FindNavPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners);

}  // namespace host
