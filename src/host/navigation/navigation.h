#pragma once

namespace host {
struct Types;
}

/// The runtime's side of navigation. The logic uses `nav_surface.h` and `nav_agent.h`.
namespace host::navigation {

void AddTypes(Types& types);

/// Moves the agents by this frame's time.
void Step();

}  // namespace host::navigation
