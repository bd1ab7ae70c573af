#pragma once

#include "game/world/prop.h"
#include "host/graphics/camera.h"

namespace Halvenmoor::Orvallo {

class PlayerController;

/// Keeps its two propellers turning.
class Helicopter final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnStart() override;

  host::Ref<host::Node> mainPropeler;
  host::Ref<host::Node> rearPropeler;
};

/// The end of a level. It calls the helicopter to the next one when it is newly unlocked, or when
/// the player walks up to it.
class ATCTower final : public host::Component, public IProp {
 public:
  void Describe(host::Fields& fields) override;

  Orvallo::Location Location() const override { return Location::Tower; }
  void Animate(bool instant, Action onFinished) override;

  /// Only the first call does anything, and nothing interrupts it.
  host::Routine Fly();

  /// From the last scene of the build it goes to the title, with an error.
  host::Routine GoToNextScene() const;

 private:
  void OnCreate() override { GetNode().SetLocalScale(host::kZero); }
  void OnEntered(host::Node& other) override;

  PlayerController& player();
  host::Routine FlyAway(host::Ref<host::Node> helicopter) const;

  host::Template<Helicopter> helicopterPrefab;
  host::Ref<host::Node> helipadTransform;

  // From the helipad, in world axes.
  host::Vec3 entryOffset{1.5F, 0, -0.5F};   ///< To the helicopter's door.
  host::Vec3 destinationOffset{80, 20, 0};  ///< It comes and goes at this height.

  host::Ref<host::VirtualCamera> virtualCamera;

  host::Ref<PlayerController> _player;
  bool isFlying = false;
};

}  // namespace Halvenmoor::Orvallo
