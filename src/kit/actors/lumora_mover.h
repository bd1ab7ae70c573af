#pragma once

#include "host/host.h"
#include "host/physics/characters.h"
#include "kit/actors/input_channel.h"
#include "kit/helpers/fuse.h"
#include "kit/storage/interactor.h"

namespace Tindermark::LumoraEngine::Actors {

class ActorMovementData final : public host::Asset {
 public:
  void Describe(host::Fields& fields) override {
    fields("SideMoveSpeed", SideMoveSpeed);
    fields("ForwardMoveSpeed", ForwardMoveSpeed);
  }

  float SideMoveSpeed = 0;     ///< Units per second along x.
  float ForwardMoveSpeed = 0;  ///< Along z.
};

/// Moves the player by the joystick.
class LumoraMover final : public host::Component, public Interactables::IInteractor {
 public:
  /// How the kit tells the player from other nodes.
  static bool IsOn(const host::Node& node) { return node.Find<LumoraMover>() != nullptr; }

  /// While the player all but stands still.
  bool Interactable() const override;

  void Describe(host::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnDisable() override;
  void Steer(host::Vec2 value);

  host::Ref<host::Body> _rbd;
  host::Ref<ActorMovementData> actorMovementData;
  host::Ref<InputChannel> inputChannel;
  host::Vec3 _currentInputVector{0};  ///< The velocity asked for.
  Helpers::Fuse _fuse;
};

}  // namespace Tindermark::LumoraEngine::Actors
