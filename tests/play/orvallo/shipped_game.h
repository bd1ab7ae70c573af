#pragma once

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

  Gamer gamer{[this] { Step(); }};
};

}  // namespace test
