#pragma once

#include "game/save/save_system.h"
#include "game/types.h"
#include "gamer/gamer.h"
#include "host/scene/scenes.h"
#include "support/host_test.h"

namespace test {

/// The game as it is shipped, and someone to play it.
class ShippedGame : public HostTest {
 protected:
  ShippedGame() {
    UseShippedAssets("orvallo");
    types = GameTypes();
  }

  /// Quits if need be, and comes in by the title screen.
  void Enter() {
    Restart();
    gamer.PressStart();
  }

  /// Starts the level from this save. The level that is open, if any, is left first, since
  /// leaving it saves it.
  void EnterWithSave(const std::string& level, const GameData& data) {
    Restart();
    SaveSystem::SaveData(data, level);
    Restart(level);
  }

  Gamer gamer{[this] { Step(); }};
};

}  // namespace test
