/*
 * Adds the milking game to an animal. `MiniGame` stops the animal, hides the player and shows the
 * udder, then takes the teats one after the other: `Pull` waits until the finger has drawn a teat
 * down far enough, and `Squirt` plays the milk and raises the bucket's fill. A `Teat` turns the
 * pull into blend weights on its mesh. At the end everything shown is hidden again and the animal
 * walks on.
 */
#include "game/animals/dairy_animal.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/audio/audio_manager.h"
#include "game/player/close_up.h"
#include "host/input/input.h"

namespace Halvenmoor::Orvallo {
namespace {

namespace input = host::input;

constexpr float FullWeight = host::SkinnedRenderer::kFullWeight;
constexpr int FillShape = 0;

constexpr float RestingPull = 0.1F;
// `Pull` caps the pull at this same value, so that its loop can end.
constexpr float FullPull = 0.9F;

// Changes only the letters A to Z; other bytes stay as they are.
std::string LowerCase(std::string text) {
  for (char& letter : text) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return text;
}

}  // namespace

void Teat::OnCreate() {
  MilkParticle = GetNode().FindInChildren<host::ParticleSystem>();
  skinnedMeshRenderer = GetNode().Get<host::SkinnedRenderer>();
  blendShapeCount = skinnedMeshRenderer->GetMesh()->BlendShapeCount();
  endFrameIndex = blendShapeCount - 1;
}

void Teat::SetBlendShapes(float value) {
  // With five shapes and a start of 0, the span is 4. A value of 0.6 then lies at 2.4, so frame 2
  // gets 0.6 of the full weight, frame 3 gets 0.4 and the others none.
  const float span = static_cast<float>(endFrameIndex) - static_cast<float>(startFrameIndex);
  for (int frame = 0; frame < blendShapeCount; ++frame) {
    const float nearness = host::Clamp01(1 - std::abs(span * value - static_cast<float>(frame)));
    skinnedMeshRenderer->SetBlendWeight(frame, nearness * FullWeight);
  }
}

void DairyAnimal::Describe(host::Fields& fields) {
  Animal::Describe(fields);
  fields("leftVirtualCamera", leftVirtualCamera);
  fields("rightVirtualCamera", rightVirtualCamera);
  fields("milkBucket", milkBucket);
  fields("milkingSound", milkingSound);
}

void DairyAnimal::OnCreate() {
  Animal::OnCreate();
  // Teats already inactive in the scene must be found too, as `ShowUdder` is what switches them
  // on.
  teats = GetNode().FindAllInChildren<Teat>(host::Search::IncludeInactive);
  ShowUdder(false);
  minTeatSwipeDistance = 0.3F * input::ScreenSize().y;
}

void DairyAnimal::ShowUdder(bool shown) {
  for (const auto& teat : teats) teat->GetNode().SetActive(shown);
  milkBucket->GetNode().SetActive(shown);
}

host::VirtualCamera& DairyAnimal::SouthernCamera() const {
  const float left = leftVirtualCamera->GetNode().Position().z;
  const float right = rightVirtualCamera->GetNode().Position().z;
  // The camera with the smaller z wins; on a tie, the left one.
  return right < left ? *rightVirtualCamera : *leftVirtualCamera;
}

host::Routine DairyAnimal::MiniGame() {
  ShowUdder(true);
  for (const auto& teat : teats) teat->SetBlendShapes(RestingPull);
  milkBucket->SetBlendWeight(FillShape, 0);
  // Paired with `DecideNextAction` at the end, without which the animal would stand still for
  // good.
  controller->InteruptMovement();
  player->SetVisible(false);
  // Picked once and kept, so that the camera switched off at the end is the one switched on here.
  const host::Ref<host::Node> view = SouthernCamera().GetNode();
  view->SetActive(true);
  CloseUp::ShowPrompt("Milk the " + LowerCase(GetNode().Name()) + "!");
  co_await host::Seconds(1);

  for (std::size_t i = 0; i < teats.size(); ++i) {
    // Counts the teats up to this one: with four, 0.25, 0.5, 0.75 and 1.
    const float share = static_cast<float>(i + 1) / static_cast<float>(teats.size());
    co_await Pull(teats[i]);
    co_await Squirt(teats[i], share);
    CloseUp::ShowProgress(share);
    co_await host::NextFrame();
  }

  co_await host::Seconds(0.3F);
  CloseUp::HidePrompt();
  player->SetVisible(true);
  view->SetActive(false);
  ShowUdder(false);
  co_await host::Seconds(1);
  controller->DecideNextAction();
}

host::Routine DairyAnimal::Pull(host::Ref<Teat> teat) const {
  float pull = RestingPull;
  std::optional<float> pressHeight;  // Nothing until a finger takes hold of this teat.
  while (pull < FullPull) {
    // Only a press made during this loop counts. A finger still down from the teat before must
    // lift and press again.
    if (input::PointerPressed()) pressHeight = input::PointerPosition().y;
    if (pressHeight && input::PointerHeld()) {
      const float drag = *pressHeight - input::PointerPosition().y;
      // At a swipe distance of 300 pixels, a drag of 150 gives 0.5 + 0.1 = 0.6, and 240 is enough
      // for 0.9. Dragging above the press point leaves the pull as it was.
      if (drag > 0) pull = std::min(drag / minTeatSwipeDistance + RestingPull, FullPull);
    }
    if (input::PointerReleased()) pressHeight.reset();
    // Let go, the teat slackens by 1 per second: from 0.6 it is back at rest after half a second.
    if (!pressHeight) pull = host::MoveTowards(pull, RestingPull, host::DeltaTime());
    teat->SetBlendShapes(pull);
    co_await host::NextFrame();
  }
}

host::Routine DairyAnimal::Squirt(host::Ref<Teat> teat, float share) const {
  if (!teat->MilkParticle) co_return;
  teat->MilkParticle->Play();
  PlaySound(milkingSound);

  const float duration = teat->MilkParticle->Duration();
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += host::DeltaTime();
    const float fill = milkBucket->BlendWeight(FillShape);
    // Blends from the fill of the last frame, not from that at the start, so the rise is not even
    // over time.
    milkBucket->SetBlendWeight(FillShape, host::Lerp(fill, share * FullWeight, elapsed / duration));
    co_await host::NextFrame();
  }
}

}  // namespace Halvenmoor::Orvallo
