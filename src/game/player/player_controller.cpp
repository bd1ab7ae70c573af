/*
 * Turns the joystick or a scripted walk into motion each frame, and keeps tools, watering, fading
 * and hands in step with what the player does. Steer and SetDestination both write the movement
 * that OnUpdate then applies; IsControllable and hasDestination settle which of them counts. The
 * farm reference is the working state: SetWorking sets it, and the watering loop and animation
 * callbacks read it.
 */
#include "game/player/player_controller.h"

#include "game/player/vibration.h"
#include "game/world/island_manager.h"
#include "host/ui/joystick.h"

namespace Halvenmoor::Orvallo {
namespace {

// These belong to the run and not to a player, so listeners can be added before a player exists.
struct CollectionEvents {
  host::Event<> start;
  host::Event<> finish;
};

}  // namespace

host::Event<>& PlayerController::OnCollectProductStart() {
  return host::PerRun<CollectionEvents>().start;
}

host::Event<>& PlayerController::OnCollectProductFinish() {
  return host::PerRun<CollectionEvents>().finish;
}

void PlayerController::Describe(host::Fields& fields) {
  FarmHand::Describe(fields);
  fields("moveSpeed", moveSpeed);
  fields("turnSpeed", turnSpeed);
  fields("islandFootsteps", islandFootsteps);
  fields("bridgeFootsteps", bridgeFootsteps);
  fields("fishingRod", fishingRod);
  fields("transparentMaterial", transparentMaterial);
  fields("ExtraBodyParts", ExtraBodyParts);
  fields.Method("SetVisible", &PlayerController::SetVisible);
  fields.Method("OnStep", &PlayerController::OnStep);
  fields.Method("OnPlant", &PlayerController::OnPlant);
  fields.Method("OnHarvest", &PlayerController::OnHarvest);
}

void PlayerController::OnCreate() {
  FarmHand::OnCreate();
  controller = GetNode().Get<host::CharacterController>();
  inventory = GetNode().Get<Orvallo::Inventory>();
  skinRenderer = GetNode().FindInChildren<host::SkinnedRenderer>();
  // Kept so that SetVisible can put them back after a fade.
  _originalMaterials = skinRenderer->Materials();
}

void PlayerController::OnDestroy() {
  OnCollectProductStart().Clear();
  OnCollectProductFinish().Clear();
}

void PlayerController::OnUpdate() {
  const float seconds = host::DeltaTime();
  isGrounded = controller->IsGrounded();
  // Otherwise the fall speed would build up while standing, and the next ledge would start with a
  // plunge.
  if (isGrounded && velocity.y < 0) velocity.y = 0;

  Steer();
  // Closes a tenth of the gap each frame, so the pace changes smoothly. When work starts at full
  // pace, the factor goes 1, 0.95, 0.905 and on towards 0.5.
  speedFactor += ((IsWorking() ? 0.5F : 1) - speedFactor) * 0.1F;
  controller->Move(movement * moveSpeed * speedFactor * seconds);

  const bool isMoving = movement != host::kZero;
  // A zero vector has no heading, so a player at rest keeps the last one.
  if (isMoving) {
    const host::Quat heading = host::LookRotation(movement);
    GetNode().SetRotation(host::RotateTowards(GetNode().Rotation(), heading, turnSpeed * seconds));
  }

  // Added on the ground too, so each frame still presses the player down a little. A frame of 0.02
  // seconds gives a speed of about -0.2 and a step of about -0.004.
  velocity.y += seconds * gravityValue;
  controller->Move(velocity * seconds);

  animator->SetBool(IsMoving, isMoving);
  animator->SetFloat(Speed, IsWorking() ? 0 : 1);
}

// The joystick wins over a scripted walk. With neither, movement is cleared, or the player would
// walk on in the last direction; during a scripted walk it is left as SetDestination wrote it.
void PlayerController::Steer() {
  using host::Joystick;
  if (IsControllable) {
    movement =
        host::Normalized(host::Vec3(Joystick::Axis("Horizontal"), 0, Joystick::Axis("Vertical")));
  } else if (!hasDestination) {
    movement = host::kZero;
  }
}

// Only sets the direction; OnUpdate does the walking. At 3.5 units per second, five seconds cover
// at most 17.5 units, and slower when working. Arriving and giving up end alike, so a caller who
// needs the exact spot must check the position.
host::Routine PlayerController::SetDestination(host::Vec3 destination) {
  hasDestination = true;
  float timeLeft = 5;
  while (host::Distance(GetNode().Position(), destination) > 0.1F) {
    movement = host::Normalized(destination - GetNode().Position());
    timeLeft -= host::DeltaTime();
    if (timeLeft <= 0) break;

    // The caller runs this routine, and may outlive the player.
    const host::Ref<PlayerController> self = this;
    co_await host::NextFrame();
    if (!self) co_return;
  }
  hasDestination = false;
}

void PlayerController::Teleport(const host::Vec3& destination) {
  // Off during the jump, so that the position is set outright and not as a move of the controller.
  controller->SetEnabled(false);
  GetNode().SetPosition(destination);
  GetNode().SetRotation(host::kNoRotation);
  controller->SetEnabled(true);
}

void PlayerController::SetWorking(host::Ref<Farm> farm) {
  this->farm = farm;
  BlendWorkLayer(IsWorking());
  if (!farm) return TakeToolFor(std::nullopt);

  // After a short break the last round of watering is still waiting, and would carry on.
  Stop(watering);
  // A stopped routine never reaches its own StopPouring.
  StopPouring();
  TakeToolFor(farm->GetState());
  // Only watering runs on a timer. Sowing and reaping happen when the animation calls OnPlant and
  // OnHarvest.
  if (farm->GetState() == Farm::State::Planted) watering = Start(WaterPlants());
}

host::Routine PlayerController::WaterPlants() {
  StartPouring();
  // The farm may be gone after any wait, so it is tested before each use. Once work stops, the
  // loop can linger for up to half a second.
  while (IsWorking()) {
    farm->WaterPlants(GetNode());
    co_await host::Seconds(0.5F);
  }
  StopPouring();
}

void PlayerController::OnStep(const host::AnimationEvent& animationEvent) {
  if (!Counts(animationEvent)) return;
  const auto island = IslandManager::Instance()->GetCurrentIsland(GetNode().Position());
  if (!island) return;
  const auto& footsteps = island->IsBridge ? bridgeFootsteps : islandFootsteps;
  if (!footsteps.empty()) audioSource->PlayOneShot(footsteps[host::Rng().Index(footsteps.size())]);
}

void PlayerController::OnPlant(const host::AnimationEvent& animationEvent) {
  if (Counts(animationEvent) && farm) Sow(*farm);
}

void PlayerController::OnHarvest(const host::AnimationEvent& animationEvent) {
  // The farm is tested because an animation can still call after work has stopped. Reap comes
  // last, so it runs only for an event that counts, and its result decides the buzz.
  if (Counts(animationEvent) && farm && Reap(*farm)) Vibration::Vibrate(Vibration::Buzz);
}

void PlayerController::SetVisible(bool visible) {
  if (!visible) skinRenderer->SetMaterials({transparentMaterial});
  // An earlier fade in must not finish now: its callback would put the original materials back on
  // a body that is being hidden.
  fade.Kill();
  fade = host::tween::Fade(*skinRenderer, visible ? 1 : 0, 1);
  // The originals return only once the body is opaque again, since the fade is shown on the
  // transparent material.
  if (visible) fade.OnComplete(*this, [this] { skinRenderer->SetMaterials(_originalMaterials); });

  IsControllable = visible;
  for (const auto& part : ExtraBodyParts) part->SetActive(visible);
}

void PlayerController::SetAnimatorBool(const host::ParameterId& parameter, bool value) {
  animator->SetBool(parameter, value);
}

void PlayerController::SetAnimatorInt(const host::ParameterId& parameter, int value) {
  animator->SetInt(parameter, value);
}

void PlayerController::SetIK(host::Ref<host::Node> leftHandTarget,
                             host::Ref<host::Node> rightHandTarget, float weight) {
  this->leftHandTarget = leftHandTarget;
  this->rightHandTarget = rightHandTarget;
  // Only the weight is eased, from its present value; the targets have changed already. A hand
  // whose target is cleared is therefore let go at once, whatever the weight.
  host::tween::Number(*this, ik_weight, weight, 0.5F, [this](float now) { ik_weight = now; });
}

void PlayerController::OnPlaceHands(host::HandGoal& left, host::HandGoal& right) {
  const auto goalAt = [this](const host::Node& target) {
    return host::HandGoal{target.Position(), ik_weight, target.Rotation(), ik_weight};
  };
  // A hand without a target keeps the goal that was passed in.
  if (leftHandTarget) left = goalAt(*leftHandTarget);
  if (rightHandTarget) right = goalAt(*rightHandTarget);
}

}  // namespace Halvenmoor::Orvallo
