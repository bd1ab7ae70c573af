/*
 * Runs a tree through shaking, dropping and regrowing. Entering the trigger offers a button that
 * starts ShakeTree, which holds the player, sums the joystick's movement in shakeAmount, waits for
 * DropFruits and then starts Regrow. The hanging fruits are not destroyed: each is switched off as
 * its drop falls and on again later, so the list built in OnCreate serves every round.
 */
#include "game/farming/fruit_tree.h"

#include "game/audio/audio_manager.h"
#include "game/items/drops.h"
#include "game/player/close_up.h"
#include "game/player/player_controller.h"
#include "game/player/vibration.h"
#include "game/ui/ui_manager.h"
#include "game/world/extensions.h"
#include "game/world/tags.h"

namespace Halvenmoor::Orvallo {
namespace {

namespace tween = host::tween;

constexpr host::ParameterId IsShaking = "IsShaking";

// Seconds.
constexpr float DropTime = 1;
constexpr float CollectTime = 0.3F;

}  // namespace

void FruitTree::Describe(host::Fields& fields) {
  fields("fruitItem", fruitItem);
  fields("shakeThreshold", shakeThreshold);
  fields("shakeRequired", shakeRequired);
  fields("regrowTime", regrowTime);
  fields("cameraTarget", cameraTarget);
  fields("fruitsContainer", fruitsContainer);
  fields("duration", duration);
  fields("strength", strength);
  fields("vibrato", vibrato);
  fields("randomness", randomness);
  fields("fadeOut", fadeOut);
  fields("leavesParticle", leavesParticle);
  fields("rustleSound", rustleSound);
  fields("bouncingSound", bouncingSound);
  fields("handTargetsParent", handTargetsParent);
  fields("leftHandTarget", leftHandTarget);
  fields("rightHandTarget", rightHandTarget);
  fields("OnFinishDropFruits", OnFinishDropFruits);
  fields.Method("UpdateFruitMesh", &FruitTree::UpdateFruitMesh);
}

void FruitTree::OnCreate() {
  treeTrigger = GetNode().Get<host::SphereCollider>();
  treeTrigger->SetTrigger(true);
  treeCollider = GetNode().Get<host::CapsuleCollider>();
  CreateVirtualCamera();
  GetNode().SetLocalScale(host::kZero);
  GetNode().SetLayer(host::LayerNamed("Obstacle"));

  if (!fruitsContainer) return;
  fruits = fruitsContainer->Children();
  // Children that are switched off at the start leave the list for good, so Regrow cannot switch
  // on a fruit that was meant to stay hidden.
  std::erase_if(fruits, [](const auto& fruit) { return !fruit->IsActiveSelf(); });
}

void FruitTree::CreateVirtualCamera() {
  // Beside the tree, not below it, so that the view does not shake along.
  host::Node& view = host::Node::Create("Fruit Tree vCam", GetNode().Parent());
  // The camera stays off until the activity button is pressed, and ShakeTree switches it off again
  // once the fruit is collected.
  view.SetActive(false);
  view.SetPosition(cameraTarget->Position());
  view.SetRotation(cameraTarget->Rotation());
  virtualCamera = view.Add<host::VirtualCamera>();
  virtualCamera->lens = {.fieldOfView = 60, .farClip = 500};
}

void FruitTree::Animate(bool instant, Action onFinished) {
  PopIn(GetNode(), instant, std::move(onFinished));
}

void FruitTree::UpdateFruitMesh() {
  const host::Ref<host::Mesh> mesh = fruitItem->Drop()->Get<host::MeshRenderer>().GetMesh();
  for (const auto& fruit : fruits) fruit->Get<host::MeshRenderer>().SetMesh(mesh);
}

void FruitTree::OnEntered(host::Node& other) {
  if (!other.HasTag(PlayerTag)) return;
  const host::Ref<PlayerController> player = other.Get<PlayerController>();
  // The callback runs later, when the button is pressed, so it carries its own references to the
  // tree and the player.
  UIManager::Instance()->ToggleActivityButton(fruitItem->Icon(), [self = host::Ref(*this), player] {
    self->virtualCamera->GetNode().SetActive(true);
    self->Start(self->ShakeTree(player));
  });
}

void FruitTree::OnExited(host::Node& other) {
  if (!other.HasTag(PlayerTag)) return;
  shakeAmount = 0;
  UIManager::Instance()->ToggleActivityButton(nullptr, nullptr);
}

host::Routine FruitTree::ShakeTree(host::Ref<PlayerController> player) {
  // The trunk's collider comes back as soon as the fruit is collected, but the trigger only at the
  // end of Regrow, so a tree that is still bare is not offered.
  treeTrigger->SetEnabled(false);
  treeCollider->SetEnabled(false);
  const host::Ref<UIManager> hud = UIManager::Instance();
  hud->ToggleActivityButton(nullptr, nullptr);
  hud->ReleaseJoystick();
  hud->ToggleHUD(false);
  player->IsControllable = false;
  player->SetAnimatorBool(IsShaking, true);
  co_await GripTrunk(*player);

  CloseUp::ShowPrompt("Shake the tree!");
  // One pass a frame. With a threshold of 0.3 and 50 required, a steady intensity of 2 takes 25
  // frames; a frame at 0.3 or less adds nothing, but takes nothing away either.
  while (shakeAmount < shakeRequired) {
    CountShaking();
    co_await host::NextFrame();
  }
  // Left at its full value, the sum would end the next round's loop before it began, and the fruit
  // would fall unshaken.
  shakeAmount = 0;
  CloseUp::HidePrompt();
  player->SetAnimatorBool(IsShaking, false);
  player->SetIK(nullptr, nullptr, 0);
  co_await DropFruits(player);

  player->IsControllable = true;
  virtualCamera->GetNode().SetActive(false);
  treeCollider->SetEnabled(true);
  Start(Regrow());
}

host::Tween FruitTree::GripTrunk(PlayerController& player) {
  const host::Vec3 feet = player.GetNode().Position();
  const host::Quat facing = host::LookRotation(host::Normalized(GetNode().Position() - feet));
  handTargetsParent->SetPosition(feet);
  handTargetsParent->SetRotation(facing);
  // The hand targets already have the final heading, while the player needs 0.3 seconds to turn to
  // it. The turn is returned so that ShakeTree can wait for it.
  player.SetIK(leftHandTarget, rightHandTarget, 1);
  return tween::Rotate(player.GetNode(), facing, 0.3F);
}

void FruitTree::CountShaking() {
  const float intensity = UIManager::Instance()->GetJoystickShakeIntensity();
  if (intensity <= shakeThreshold) return;
  shakeAmount += intensity;
  CloseUp::ShowProgress(shakeAmount / shakeRequired);
  // Movement counts in every frame, but the crown, leaves, sound and vibration start again only
  // when no tween runs on this node. With a duration of 0.3 that is about three times a second.
  if (!tween::IsTweening(GetNode())) ShakeCrown();
}

void FruitTree::ShakeCrown() {
  tween::ShakeRotation(GetNode(), strength, duration,
                       {.vibrato = vibrato, .randomness = randomness, .fadeOut = fadeOut});
  host::Instantiate(leavesParticle, GetNode().Position(), host::kNoRotation);
  PlaySound(rustleSound);
  Vibration::Vibrate(Vibration::Buzz);
}

host::Routine FruitTree::DropFruits(host::Ref<PlayerController> player) {
  // Taken once, before the fall. It stays right because ShakeTree returns control to the player
  // only after this routine has ended.
  const host::Vec3 collectPoint = player->GetNode().ToWorld({0, 2, 0});
  std::vector<host::Ref<host::Node>> drops;
  drops.reserve(fruits.size());
  for (const auto& fruit : fruits) drops.push_back(DropFruit(*fruit));

  // The bounce is heard halfway through the fall. Both halves together last as long as the tweens
  // in DropFruit, so collecting starts when the drops have landed.
  co_await host::Seconds(DropTime / 2);
  AudioManager::Instance()->PlaySFX(bouncingSound, /*pauseBGM=*/false, 1,
                                    /*waitForCooldown=*/false);
  co_await host::Seconds(DropTime / 2);

  for (const auto& drop : drops) {
    // Only the flight depends on a drop. The delayed call stands outside this check, so the player
    // gets one item for each fruit even where DropFruit returned null.
    if (drop) {
      const host::Tween flight = tween::Move(*drop, collectPoint, CollectTime);
      ReturnDropAfter(*drop, flight.Ease(host::Ease::InQuad));
    }
    tween::DelayedCall(*this, CollectTime, [this, player] {
      player->Inventory().AddItem(fruitItem->ItemId(), 1);
      OnFinishDropFruits.Raise();
    });
  }
  co_await host::Seconds(CollectTime);
}

host::Ref<host::Node> FruitTree::DropFruit(host::Node& fruit) {
  fruit.SetActive(false);
  host::Random& random = host::Rng();
  // Up to 0.3 units either way on x and z. The same offset shifts the drop's starting point and
  // bends its way outward, so neighbouring fruits spread out.
  const host::Vec3 stray =
      host::Vec3{random.Range(-1.0F, 1.0F), 0, random.Range(-1.0F, 1.0F)} * 0.3F;
  const auto drop = BorrowDrop(*fruitItem, fruit.Position() + stray);
  if (!drop) return nullptr;

  const host::Vec3 ground = Vector3Extensions::Flatten(fruit.Position());
  // Normalized, so the drop lands 1.1 units from the flattened position of its fruit, however far
  // from the trunk it hung.
  const host::Vec3 outward = host::Normalized(ground - GetNode().Position() + stray);
  drop->SetRotation(fruit.Rotation());
  tween::Jump(*drop, ground + outward * 1.1F, random.Range(1.0F, 3.0F), 1, DropTime)
      .Ease(host::Ease::OutBounce);
  tween::Rotate(*drop, host::kNoRotation, DropTime);
  return drop;
}

host::Routine FruitTree::Regrow() {
  for (const auto& fruit : fruits) {
    // Each fruit waits for an equal share: 5 fruits with a regrowTime of 10 return 2 seconds
    // apart. Without fruits the loop body, and with it the division, is not reached, and the
    // trigger opens at once.
    co_await host::Seconds(regrowTime / static_cast<float>(fruits.size()));
    fruit->SetActive(true);
  }
  treeTrigger->SetEnabled(true);
}

}  // namespace Halvenmoor::Orvallo
