/*
 * Ties the run's shared navigation mesh to a scene component and offers free functions that query
 * it. The component passes its settings and its node's height to the mesh, and clears the mesh
 * when it is destroyed after having built.
 */
#include "host/navigation/nav_surface.h"

#include "host/core/per_run.h"
#include "host/data/fields.h"
#include "host/navigation/nav_mesh.h"
#include "host/scene/node.h"

namespace host {

using navigation::NavMesh;

void NavSurface::Describe(Fields& fields) {
  fields("agentRadius", settings_.agentRadius);
  fields("agentHeight", settings_.agentHeight);
  fields("stepHeight", settings_.stepHeight);
  fields("maxHeight", settings_.maxHeight);
  fields("buildOnStart", buildOnStart_);
}

int NavSurface::Build() {
  // Set first, so that a build that throws partway is still cleared in OnDestroy.
  hasBuilt_ = true;
  return PerRun<NavMesh>().Build({settings_, GetNode().Position().y});
}

void NavSurface::OnStart() {
  if (buildOnStart_) Build();
}

void NavSurface::OnDestroy() {
  if (hasBuilt_) PerRun<NavMesh>().Clear();
}

std::optional<Vec3> SampleNavMesh(const Vec3& point, float maxDistance) {
  return PerRun<NavMesh>().Sample(point, maxDistance);
}

void FindNavPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners) {
  PerRun<NavMesh>().FindPath(from, to, corners);
}

}  // namespace host
