#pragma once

#include <vector>

#include "game/items/item_data.h"
#include "game/world/prop.h"
#include "host/audio/audio_clip.h"
#include "host/graphics/camera.h"
#include "host/graphics/particles.h"
#include "host/physics/colliders.h"

namespace Halvenmoor::Orvallo {

class PlayerController;

/// Gives its fruit to a player who shakes it by wiggling the joystick, and then grows more. Its
/// node needs a sphere collider, within which it is offered, and a capsule collider for the trunk.
class FruitTree final : public host::Component, public IProp {
 public:
  void Describe(host::Fields& fields) override;

  Orvallo::Location Location() const override { return Location::Fruit; }
  void Animate(bool instant, Action onFinished) override;

  /// For authoring: makes the hanging fruits look like the ones that fall.
  void UpdateFruitMesh();

  /// Once for each fruit, as it reaches the player.
  host::Event<> OnFinishDropFruits;

 private:
  void OnCreate() override;
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;

  void CreateVirtualCamera();

  host::Routine ShakeTree(host::Ref<PlayerController> player);
  host::Tween GripTrunk(PlayerController& player);
  void CountShaking();
  void ShakeCrown();

  host::Routine DropFruits(host::Ref<PlayerController> player);
  host::Ref<host::Node> DropFruit(host::Node& fruit);
  host::Routine Regrow();

  host::Ref<ItemData> fruitItem;
  float shakeThreshold = 0.3F;  ///< The stick must move farther than this in a frame to count.
  float shakeRequired = 50;     ///< The sum of such moves that brings the fruit down.
  float regrowTime = 10;        ///< Seconds for all fruits, one after another.
  host::Ref<host::Node> cameraTarget;
  host::Ref<host::Node> fruitsContainer;  ///< Its active children are the fruits. May be empty.

  // One shake of the crown.
  float duration = 0.3F;  ///< Seconds.
  float strength = 10;    ///< Degrees.
  int vibrato = 15;
  float randomness = 45;
  bool fadeOut = true;
  host::Template<host::ParticleSystem> leavesParticle;  ///< Each copy must remove itself.
  host::Ref<host::AudioClip> rustleSound;

  host::Ref<host::AudioClip> bouncingSound;
  host::Ref<host::Node> handTargetsParent;  ///< Is put at the player's feet, facing the trunk.
  host::Ref<host::Node> leftHandTarget;
  host::Ref<host::Node> rightHandTarget;

  std::vector<host::Ref<host::Node>> fruits;
  host::Ref<host::SphereCollider> treeTrigger;
  host::Ref<host::CapsuleCollider> treeCollider;
  host::Ref<host::VirtualCamera> virtualCamera;
  float shakeAmount = 0;
};

}  // namespace Halvenmoor::Orvallo
