/*
 * Carries out a component's requests by handing them to the run's scene and scheduler, or to its
 * node.
 */
#include "host/scene/component.h"

#include "host/core/log.h"
#include "host/core/names.h"
#include "host/core/per_run.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"
#include "host/time/scheduler.h"

namespace host {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is just the wish; the scene brings the live state into line with it.
  PerRun<Scene>().Settle(*this);
}

RoutineId Component::Start(Routine routine) {
  // A component on its way out gets an empty id silently, whereas an inactive node is logged as a
  // mistake.
  if (IsDoomed() || closing_) return {};
  if (!node_->IsActive()) {
    LogError("a routine cannot start on an inactive node", this);
    return {};
  }
  return PerRun<Scheduler>().Start(*this, std::move(routine));
}

void Component::Stop(RoutineId routine) { PerRun<Scheduler>().Stop(*this, routine); }

void Component::CallLater(std::string_view method, float seconds) {
  PerRun<Scheduler>().CallLater(*this, method, seconds);
}

std::string Component::Path() const {
  return node_->Path() + " (" + ShortTypeName(typeid(*this)) + ")";
}

void Component::WatchPose() { node_->watched_ = true; }

}  // namespace host
