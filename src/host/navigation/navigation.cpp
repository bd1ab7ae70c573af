/*
 * Registers the navigation components and advances the enabled agents by the frame's time, since a
 * disabled agent has taken itself off the live list.
 */
#include "host/navigation/navigation.h"

#include "host/data/types.h"
#include "host/navigation/nav_agent.h"
#include "host/navigation/nav_surface.h"
#include "host/scene/live.h"
#include "host/time/time.h"

namespace host::navigation {

void AddTypes(Types& types) { types.Add<NavSurface, NavAgent>(); }

void Step() {
  Live<NavAgent>::ForEach([](NavAgent& agent) { agent.Advance(DeltaTime()); });
}

}  // namespace host::navigation
