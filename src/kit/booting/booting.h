#pragma once

#include <string>

#include "host/host.h"
#include "host/ui/image.h"
#include "kit/data/save_manager.h"

namespace Tindermark::LumoraEngine::Booting {

class FrameRateUnlocker final : public host::Component {
 public:
  void Describe(host::Fields& fields) override { fields("_targetFrameRate", _targetFrameRate); }

 private:
  void OnCreate() override { host::Pacing().targetFrameRate = _targetFrameRate; }

  int _targetFrameRate = 60;
};

/// Loads the playable scene once the save is restored. Something else must start that restore:
/// usually an `AutomaticSaveLoad` in the same scene.
class GameBooter final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  std::string LoadingLevelName;

 private:
  void OnEnable() override;
  void OnStart() override { Start(Boot()); }
  void OnDisable() override;
  host::Routine Boot();

  host::Ref<Data::SaveManager> _saveManager;
  host::Ref<host::Image> _progressBarImage;
  bool _saveFileRestored = false;
};

/// Makes its node crouch, jump and land, over and over.
class LoadingScreenTween final : public host::Component {
 private:
  void OnStart() override;
  void OnDestroy() override { _sequence.Kill(); }

  host::Tween _sequence;
};

}  // namespace Tindermark::LumoraEngine::Booting
