/*
 * Steer turns a joystick event into a velocity and a facing, and each physics step writes that
 * velocity to the body. The velocity holds until the next event, so stopping takes an event with
 * zero.
 */
#include "kit/actors/lumora_mover.h"

namespace Tindermark::LumoraEngine::Actors {
namespace {

// Squared speeds.
constexpr float STANDING = 0.2F;
constexpr float NO_INPUT = 1e-10F;

}  // namespace

void LumoraMover::Describe(host::Fields& fields) {
  fields("_rbd", _rbd);
  fields("actorMovementData", actorMovementData);
  fields("inputChannel", inputChannel);
}

bool LumoraMover::Interactable() const {
  // This tests the speed asked for, below about 0.45, and not the body's own.
  return host::LengthSquared(_currentInputVector) < STANDING;
}

void LumoraMover::OnEnable() {
  inputChannel->JoystickUpdate.Add(
      *this, [this](host::Vec2 value) { _fuse.Run(*this, [&] { Steer(value); }); });
}

void LumoraMover::OnPhysicsStep() {
  _fuse.Run(*this, [this] {
    // The body keeps its vertical speed, so that falling goes on.
    _rbd->SetVelocity({_currentInputVector.x, _rbd->Velocity().y, _currentInputVector.z});
  });
}

void LumoraMover::OnDisable() {
  if (inputChannel) inputChannel->JoystickUpdate.Remove(*this);
}

void LumoraMover::Steer(host::Vec2 value) {
  // (1, 1) becomes about (0.71, 0.71), while shorter values keep their length.
  if (host::LengthSquared(value) >= 1) value = host::Normalized(value);
  _currentInputVector = {value.x * actorMovementData->SideMoveSpeed, 0,
                         value.y * actorMovementData->ForwardMoveSpeed};
  // A zero vector has no direction, so the node keeps its last facing.
  if (host::LengthSquared(_currentInputVector) >= NO_INPUT) {
    GetNode().SetRotation(host::LookRotation(_currentInputVector));
  }
}

}  // namespace Tindermark::LumoraEngine::Actors
