/*
 * Covers the screen and swaps scenes behind the cover: the new scene is held once loaded and
 * activated only after a pause.
 */
#include "game/travel/scene_change.h"

#include "host/scene/scenes.h"

namespace Halvenmoor::Orvallo {

host::Routine CoverScreen(host::Ref<host::Image> fader) {
  fader->GetNode().SetActive(true);
  co_await host::tween::Fade(*fader, 1, 1);
}

// The name is taken by value, so it stays alive in the routine across its waits.
host::Routine FadeThenLoad(host::Routine fade, std::string sceneName) {
  co_await fade;
  const auto load = host::LoadScene(sceneName, host::Activation::Held);
  while (load->Progress() < host::SceneLoad::kHeldProgress) co_await host::NextFrame();
  co_await host::Seconds(1);
  load->AllowActivation();
}

}  // namespace Halvenmoor::Orvallo
