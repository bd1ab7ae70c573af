/*
 * Passes the runtime's calls on to the live bodies and to the world that belongs to the run.
 */
#include "host/physics/physics.h"

#include "host/data/types.h"
#include "host/physics/characters.h"
#include "host/physics/world.h"
#include "host/scene/live.h"
#include "host/time/time.h"

namespace host::physics {

void AddTypes(Types& types) {
  types.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
  types.Add<CharacterController, Body>();
}

void Step() {
  // Bodies go first, so that contacts are judged by where this step has taken them.
  Live<Body>::ForEach([](Body& body) { body.Advance(kPhysicsStep); });
  auto& world = PerRun<World>();
  world.GetContacts().Update(world);
}

void ShowBodies(float share) {
  Live<Body>::ForEach([&](Body& body) { body.Show(share); });
}

void SendExits() { PerRun<World>().GetContacts().SendExits(); }

}  // namespace host::physics
