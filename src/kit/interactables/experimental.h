#pragma once

#include <string>
#include <string_view>

#include "host/host.h"
#include "host/input/input.h"
#include "host/scene/scenes.h"

namespace Tindermark::LumoraEngine::Experimental {

namespace EditorOnlyDebugger {

inline void Log(std::string_view logMsg) { host::LogInfo(logMsg); }

}  // namespace EditorOnlyDebugger

/// Only a marker so far.
class EnemyAI final : public host::Component {};

class SimpleLogger final : public host::Component {
 public:
  void Describe(host::Fields& fields) override { fields("_message", _message); }

 private:
  void OnStart() override { host::LogInfo(_message); }

  std::string _message;
};

/// Space loads the first scene after the boot scene.
class SceneRestart final : public host::Component {
 private:
  void OnUpdate() override {
    if (host::input::KeyPressed(host::input::Key::Space)) host::LoadScene(1);
  }
};

}  // namespace Tindermark::LumoraEngine::Experimental
