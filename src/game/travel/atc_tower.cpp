/*
 * Plays the end of a level as one chain of routines: the helicopter lands, the player boards, it
 * flies off and the next scene loads. Both the tower's unlock animation and the player's arrival
 * start the same routine, and a flag lets just one run through. Each stage awaits the one before
 * it.
 */
#include "game/travel/atc_tower.h"

#include "game/player/player_controller.h"
#include "game/travel/scene_change.h"
#include "game/ui/ui_manager.h"
#include "game/world/extensions.h"
#include "game/world/tags.h"
#include "host/scene/scenes.h"

namespace Halvenmoor::Orvallo {
namespace {

constexpr float FlyingSpeed = 5;  ///< Units per second.

void KeepSpinning(host::Node& propeller, const host::Vec3& axis) {
  host::tween::Spin(propeller, axis, 180, 0.15F)
      .Ease(host::Ease::Linear)
      .Forever(host::Loop::Incremental);
}

}  // namespace

void Helicopter::Describe(host::Fields& fields) {
  fields("mainPropeler", mainPropeler);
  fields("rearPropeler", rearPropeler);
}

void Helicopter::OnStart() {
  KeepSpinning(*mainPropeler, host::kUp);
  KeepSpinning(*rearPropeler, host::kRight);
}

void ATCTower::Describe(host::Fields& fields) {
  fields("helicopterPrefab", helicopterPrefab);
  fields("helipadTransform", helipadTransform);
  fields("entryOffset", entryOffset);
  fields("destinationOffset", destinationOffset);
  fields("virtualCamera", virtualCamera);
}

PlayerController& ATCTower::player() {
  // Needed when the unlock animation starts the flight, since no entering node has then supplied
  // the player.
  if (!_player) _player = host::FindInScene<PlayerController>();
  return *_player;
}

void ATCTower::Animate(bool instant, Action onFinished) {
  PopIn(GetNode(), instant, [self = host::Ref(*this), instant, onFinished = std::move(onFinished)] {
    RunIfGiven(onFinished);
    // An instant appearance runs the callback but calls no helicopter; the player must then walk
    // up to the tower.
    if (!instant) self->Start(self->Fly());
  });
}

void ATCTower::OnEntered(host::Node& other) {
  if (!other.HasTag(PlayerTag)) return;
  _player = other.Get<PlayerController>();
  Start(Fly());
}

host::Routine ATCTower::Fly() {
  // The exchange sets the flag and tests its old value in one step. Nothing resets it, so a player
  // who enters during the flight starts a routine that ends here.
  if (std::exchange(isFlying, true)) co_return;
  player().IsControllable = false;
  UIManager::Instance()->ToggleHUD(false);
  UIManager::Instance()->SetActiveJoystick(false);

  const float flyingHeight = destinationOffset.y;
  const host::Vec3 overhead = helipadTransform->Position() + host::kUp * flyingHeight;
  const host::Ref helicopter(
      host::Instantiate(helicopterPrefab, overhead, host::Euler(0, 180, 0)).GetNode());
  virtualCamera->lookAt = helicopter;
  virtualCamera->GetNode().SetActive(true);
  co_await host::Seconds(1);
  co_await host::tween::MoveY(*helicopter, 0, 5);

  // The walk must end before the player is hidden, or the figure would vanish on the way to the
  // door.
  co_await player().SetDestination(helipadTransform->Position() + entryOffset);
  player().SetVisible(false);
  co_await host::Seconds(1);

  co_await host::tween::MoveY(*helicopter, flyingHeight, 5);
  co_await FlyAway(helicopter);
  co_await GoToNextScene();
}

host::Routine ATCTower::FlyAway(host::Ref<host::Node> helicopter) const {
  const host::Vec3 flyingDestination = helipadTransform->Position() + destinationOffset;
  const host::Vec3 direction = host::Normalized(Vector3Extensions::Flatten(destinationOffset));
  co_await host::tween::Rotate(*helicopter, host::LookRotation(direction), 2);

  // Built from the rotation reached by the finished turn. Multiplying on the right tilts about the
  // helicopter's own axis, whatever its heading.
  const host::Quat noseDown = helicopter->Rotation() * host::AngleAxis(15, host::kRight);
  // Not awaited, so the nose dips while the flight below is already under way.
  host::tween::Rotate(*helicopter, noseDown, 1);
  // SpeedBased makes the last argument a speed, not a duration. With the default offset and a pad
  // at height 0, the 80 units left take 16 seconds.
  co_await host::tween::Move(*helicopter, flyingDestination, FlyingSpeed).SpeedBased();
}

host::Routine ATCTower::GoToNextScene() const {
  const auto& scenes = host::SceneNames();
  int next = host::ActiveSceneIndex() + 1;
  // With four scenes, leaving index 3 gives 4, which is past the end and becomes 0.
  if (next >= std::ssize(scenes)) {
    host::LogError("no scene follows this one; going back to the title", this);
    next = 0;
  }
  co_await FadeThenLoad(UIManager::Instance()->FadeInScreen(), scenes.at(next));
}

}  // namespace Halvenmoor::Orvallo
