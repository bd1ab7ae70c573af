/*
 * Brings the dock and then its skipper into view, and runs the boat ride when the player steps on.
 * The ride locks the player, opens the minimap for travel and waits for control to come back
 * before it restores the camera and HUD.
 */
#include "game/travel/dock.h"

#include "game/player/player_controller.h"
#include "game/ui/ui_manager.h"
#include "game/world/tags.h"

namespace Halvenmoor::Orvallo {

void Dock::Describe(host::Fields& fields) {
  fields("skipper", skipper);
  fields("virtualCamera", virtualCamera);
}

void Dock::OnCreate() {
  GetNode().SetLocalScale(host::kZero);
  skipper->SetLocalScale(host::kZero);
}

void Dock::Animate(bool instant, Action onFinished) {
  PopIn(GetNode(), instant, [skipper = skipper, instant, onFinished = std::move(onFinished)] {
    // The callback goes to this second animation, so it waits for the skipper too.
    PopIn(*skipper, instant, onFinished, host::kOne, 0.5F);
  });
}

void Dock::OnEntered(host::Node& other) {
  if (other.HasTag(PlayerTag)) Start(RideBoat(other.Get<PlayerController>()));
}

host::Routine Dock::RideBoat(host::Ref<PlayerController> player) {
  const auto hud = UIManager::Instance();
  virtualCamera->GetNode().SetActive(true);
  player->IsControllable = false;
  hud->ToggleHUD(false);
  co_await host::Seconds(1);

  hud->Minimap().Show(/*allowTravel=*/true);
  // Minimap::Hide gives control back, both on a plain close and after a journey, so this flag
  // marks the end of either.
  co_await host::Until([&] { return player->IsControllable; });
  virtualCamera->GetNode().SetActive(false);
  hud->ToggleHUD(true);
}

}  // namespace Halvenmoor::Orvallo
