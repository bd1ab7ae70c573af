/*
 * Goes from the restored save to the next scene behind an animated loading screen. GameBooter
 * learns of the restore through RestoreCompleted, and its routine then loads the scene while it
 * fills the progress bar. LoadingScreenTween runs apart from that and keeps its endless tween so
 * that OnDestroy can kill it.
 */
#include "kit/booting/booting.h"

#include "host/scene/scenes.h"

namespace Tindermark::LumoraEngine::Booting {

void GameBooter::Describe(host::Fields& fields) {
  fields("_saveManager", _saveManager);
  fields("_progressBarImage", _progressBarImage);
  fields("LoadingLevelName", LoadingLevelName);
}

void GameBooter::OnEnable() {
  // AutomaticSaveLoad restores in its OnStart, so this must be in place by then. The flag stays
  // set, so Boot may begin to wait after the event.
  _saveManager->RestoreCompleted.Add(*this, [this] { _saveFileRestored = true; });
}

void GameBooter::OnDisable() {
  if (_saveManager) _saveManager->RestoreCompleted.Remove(*this);
}

host::Routine GameBooter::Boot() {
  co_await host::Until([this] { return _saveFileRestored; });
  const auto load = host::LoadScene(LoadingLevelName, host::Activation::Held);
  while (!load->IsDone()) {
    _progressBarImage->SetFill(load->Progress());
    if (load->Progress() >= host::SceneLoad::kHeldProgress) load->AllowActivation();
    co_await host::NextFrame();
  }
}

void LoadingScreenTween::OnStart() {
  constexpr float CROUCH_DURATION = 1.2F;
  constexpr float RISE_DURATION = 0.6F;
  constexpr float HEIGHT = 150;
  host::Node& node = GetNode();
  // One round lasts 1.2 + 0.6 + 0.6 = 2.4 s. It ends at the height where it began, since +150 and
  // -150 cancel out, and at scale one, so a node that starts at that scale repeats without a jump.
  _sequence =
      host::tween::Sequence()
          .Append(
              host::tween::Scale(node, {1.3F, 0.8F, 1}, CROUCH_DURATION).Ease(host::Ease::InCubic))
          .Append(host::tween::LocalMoveY(node, HEIGHT, RISE_DURATION)
                      .Relative()
                      .Ease(host::Ease::OutCubic))
          .Join(host::tween::Scale(node, {0.7F, 2, 1}, RISE_DURATION).Ease(host::Ease::OutCubic))
          .Append(host::tween::LocalMoveY(node, -HEIGHT, RISE_DURATION)
                      .Relative()
                      .Ease(host::Ease::InCubic))
          .Join(host::tween::Scale(node, host::kOne, RISE_DURATION).Ease(host::Ease::InCubic))
          .Forever(host::Loop::Restart);
}

}  // namespace Tindermark::LumoraEngine::Booting
