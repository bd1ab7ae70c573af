#pragma once

#include <string>

#include "host/audio/audio_clip.h"
#include "host/ui/button.h"
#include "telemetry/sdk_managers.h"

namespace Halvenmoor::Orvallo {

/// The title screen. It starts the outside services, and its button goes on with the level that was
/// saved last.
class MainMenu final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnCreate() override { Start(StartServices()); }
  void OnStart() override;

  host::Routine StartServices();
  void FinishOpeningFade();
  void InitializeStartButton();
  host::Routine LoadSceneAsync(std::string sceneName) const;

  host::Ref<host::Button> startButton;
  host::Ref<host::Image> screenFader;  ///< Opaque in scene data.
  host::Ref<host::AudioClip> titleSong;
  host::Ref<Merrowvale::AnalyticsSdkManager> AnalyticsSdkManager;
  host::Ref<Merrowvale::AttributionSdkManager> AttributionSdkManager;
  host::Ref<Merrowvale::SocialSdkManager> SocialSdkManager;

  bool hasFadeEnded = false;
};

}  // namespace Halvenmoor::Orvallo
