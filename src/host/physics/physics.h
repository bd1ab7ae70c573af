#pragma once

namespace host {
struct Types;
}  // namespace host

/// The runtime's side of collision. The logic uses `colliders.h`, `characters.h` and `queries.h`.
namespace host::physics {

void AddTypes(Types& types);

/// One fixed step: moves the bodies, then finds and sends the contacts.
void Step();

/// After a frame's steps. `share` is the time left over, as a share of one step.
void ShowBodies(float share);

/// Sends the exits of the colliders that were switched off since the last step.
void SendExits();

}  // namespace host::physics
