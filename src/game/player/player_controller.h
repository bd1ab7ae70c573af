#pragma once

#include <vector>

#include "game/farming/farm_hand.h"
#include "game/items/inventory.h"
#include "host/graphics/skinned_renderer.h"
#include "host/physics/characters.h"

namespace Halvenmoor::Orvallo {

/// The character whom the joystick steers.
class PlayerController final : public FarmHand, public host::HandGuide {
 public:
  /// Before and after a batch is taken from an animal. Their listeners go with the player.
  static host::Event<>& OnCollectProductStart();
  static host::Event<>& OnCollectProductFinish();

  void Describe(host::Fields& fields) override;

  Orvallo::Inventory& Inventory() const { return *inventory; }
  host::Node& FishingRod() const { return *fishingRod; }

  bool IsWorking() const { return static_cast<bool>(farm); }

  /// Takes up the work that the farm needs now; with none, stops.
  void SetWorking(host::Ref<Farm> farm);

  /// Fades the body over a second, and frees or locks the joystick at once.
  void SetVisible(bool visible);

  /// Walks there, giving up after five seconds. It steers only a player who is not controllable.
  host::Routine SetDestination(host::Vec3 destination);

  /// Leaves the player facing north.
  void Teleport(const host::Vec3& destination);

  void SetAnimatorBool(const host::ParameterId& parameter, bool value);
  void SetAnimatorInt(const host::ParameterId& parameter, int value);

  /// Leads each hand that has a target, easing to `weight` over half a second.
  void SetIK(host::Ref<host::Node> leftHandTarget, host::Ref<host::Node> rightHandTarget,
             float weight);

  bool IsControllable = true;
  bool IsCollectingProduct = false;

  /// Shown and hidden with the body.
  std::vector<host::Ref<host::Node>> ExtraBodyParts;

 private:
  static constexpr float gravityValue = -9.81F;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnPlaceHands(host::HandGoal& left, host::HandGoal& right) override;

  void OnStep(const host::AnimationEvent& animationEvent);
  void OnPlant(const host::AnimationEvent& animationEvent);
  void OnHarvest(const host::AnimationEvent& animationEvent);

  void Steer();
  host::Routine WaterPlants();

  float moveSpeed = 3.5F;  ///< Units per second.
  float turnSpeed = 360;   ///< Degrees per second.
  std::vector<host::Ref<host::AudioClip>> islandFootsteps;
  std::vector<host::Ref<host::AudioClip>> bridgeFootsteps;
  host::Ref<host::Node> fishingRod;
  host::Ref<host::Material> transparentMaterial;  ///< Worn while fading and while hidden.

  host::Ref<Orvallo::Inventory> inventory;
  host::Ref<host::CharacterController> controller;
  host::Ref<host::SkinnedRenderer> skinRenderer;
  std::vector<host::Ref<host::Material>> _originalMaterials;
  host::Tween fade;

  float ik_weight = 0;
  host::Ref<host::Node> leftHandTarget;
  host::Ref<host::Node> rightHandTarget;

  float speedFactor = 0;
  host::Vec3 movement{0};  ///< Unit length, or zero.
  host::Vec3 velocity{0};  ///< Of the fall alone.
  bool isGrounded = false;
  bool hasDestination = false;
  host::Ref<Farm> farm;
  host::RoutineId watering{};
};

}  // namespace Halvenmoor::Orvallo
