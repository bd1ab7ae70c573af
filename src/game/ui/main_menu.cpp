/*
 * Runs the title screen. The services start in a routine from `OnCreate` while `OnStart` fades the
 * screen in and plays the song, so either may finish first, and `hasFadeEnded` tells the routine
 * which. Only after the fade does the start button get its action.
 */
#include "game/ui/main_menu.h"

#include <algorithm>

#include "game/audio/audio_manager.h"
#include "game/save/save_system.h"
#include "game/travel/scene_change.h"
#include "host/scene/scenes.h"
#include "telemetry/analytics_manager.h"

namespace Halvenmoor::Orvallo {
namespace {

// A save is named after its scene, so its name can be loaded directly if the project still has
// that scene. Otherwise entry 1 is used, since entry 0 is the title.
std::string SceneToResume() {
  const auto& scenes = host::SceneNames();
  std::string saved = SaveSystem::GetLatestSaveFileName().value_or("");
  if (!saved.empty()) {
    if (std::ranges::count(scenes, saved) > 0) return saved;
    host::LogWarning(
        host::Format("the newest save, \"{}\", is of no scene; starting the first level", saved));
  }
  if (scenes.size() < 2) throw host::Failure("project.json has no level after the title");
  return scenes[1];
}

}  // namespace

void MainMenu::Describe(host::Fields& fields) {
  fields("startButton", startButton);
  fields("screenFader", screenFader);
  fields("titleSong", titleSong);
  fields("AnalyticsSdkManager", AnalyticsSdkManager);
  fields("AttributionSdkManager", AttributionSdkManager);
  fields("SocialSdkManager", SocialSdkManager);
}

host::Routine MainMenu::StartServices() {
  co_await AnalyticsSdkManager->Init();
  AttributionSdkManager->Init();
  SocialSdkManager->Init();

  AnalyticsManager::LogEvent(AnalyticEventID::loading_start, {});
  // Once the fade has ended, hiding the button would leave it hidden, because nothing shows it a
  // second time.
  if (!hasFadeEnded) {
    startButton->GetNode().SetActive(false);
    screenFader->GetNode().SetActive(true);
  }
  AnalyticsManager::LogEvent(AnalyticEventID::loading_end, {});
}

void MainMenu::OnStart() {
  host::tween::Fade(*screenFader, 0, 1).OnComplete(*this, [this] { FinishOpeningFade(); });
  AudioManager::Instance()->PlayBGM(titleSong, /*loop=*/true, /*fade=*/true);
}

void MainMenu::FinishOpeningFade() {
  hasFadeEnded = true;
  screenFader->GetNode().SetActive(false);
  startButton->GetNode().SetActive(true);
  InitializeStartButton();
}

void MainMenu::InitializeStartButton() {
  // The scene is chosen when the button is set up, not when it is pressed.
  startButton->onClick.Add(*this, [this, sceneName = SceneToResume()] {
    Start(LoadSceneAsync(sceneName));
    PlaySound(AudioID::UI_Accept);
    // The pulse below repeats forever, so it has to be stopped here.
    host::tween::Kill(startButton->GetNode());
    AnalyticsManager::LogEvent(AnalyticEventID::login_init, {});
  });
  host::tween::Scale(startButton->GetNode(), host::Vec3(1.2F), 0.5F).Forever(host::Loop::Yoyo);
}

host::Routine MainMenu::LoadSceneAsync(std::string sceneName) const {
  return FadeThenLoad(CoverScreen(screenFader), std::move(sceneName));
}

}  // namespace Halvenmoor::Orvallo
