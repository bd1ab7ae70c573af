/*
 * Adds wool and the shearing game to an animal: the wool grows back with each batch, and
 * `MiniGame` holds the animal in a pose, with the player hidden and the joystick off, until
 * `Wool::Shear` is done.
 */
#include "game/animals/fiber_animal.h"

#include "game/ui/ui_manager.h"

namespace Halvenmoor::Orvallo {
namespace {

constexpr host::ParameterId IsPosing = "IsPosing";

/// Degrees per second.
constexpr float OrbitSpeed = 20;

}  // namespace

void FiberAnimal::Describe(host::Fields& fields) {
  Animal::Describe(fields);
  fields("virtualCamera", virtualCamera);
}

void FiberAnimal::OnCreate() {
  Animal::OnCreate();
  wool = GetNode().FindInChildren<Wool>();
}

host::Routine FiberAnimal::Produce() {
  // The base waits out the batch time first, so the wool returns together with the product.
  co_await Animal::Produce();
  wool->GrowWool();
}

host::Routine FiberAnimal::MiniGame() {
  controller->InteruptMovement();
  controller->SetAnimatorBool(IsPosing, true);
  player->SetVisible(false);
  UIManager::Instance()->SetActiveJoystick(false);
  virtualCamera->GetNode().SetActive(true);
  co_await host::Seconds(1);

  const host::Ref<host::Node> pivot = virtualCamera->GetNode().Parent();
  host::tween::Rotate(*pivot, host::Euler(0, 1, 0), OrbitSpeed)
      .SpeedBased()
      .Ease(host::Ease::Linear)
      .Forever(host::Loop::Incremental);
  co_await wool->Shear();

  // The rotation is endless and would go on turning the pivot after the shearing.
  host::tween::Kill(*pivot);
  player->SetVisible(true);
  virtualCamera->GetNode().SetActive(false);
  controller->SetAnimatorBool(IsPosing, false);
  co_await host::Seconds(1);
  UIManager::Instance()->SetActiveJoystick(true);
  controller->DecideNextAction();
}

}  // namespace Halvenmoor::Orvallo
