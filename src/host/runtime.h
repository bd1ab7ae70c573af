#pragma once

#include <functional>
#include <string_view>

#include "host/data/types.h"
#include "host/environment.h"

namespace host {

/// One run of a program, from start-up to quit. There is one at a time, and the host's free
/// functions speak to it.
class Runtime {
 public:
  /// The host adds its own types to `types`.
  Runtime(Environment environment, Types types);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// Quits: sends `OnQuit`, tears the scene down and saves the preferences.
  ~Runtime();

  /// Loads a scene at once; with no name, the first of the build. False when its data was refused.
  bool Open(std::string_view scene = {});

  /// One frame that took `seconds`. `draw` is called when the scene is ready to be drawn.
  void Step(float seconds, const std::function<void()>& draw = {});

  void SetPaused(bool paused);

  /// Loads every file of the assets folders and runs the `OnDataCheck` handlers. Faults go to the
  /// log.
  void CheckData();

 private:
  void StepPhysics();

  double physicsDebt_ = 0;  ///< Seconds of game time that no physics step has covered yet.
  bool paused_ = false;
};

}  // namespace host
