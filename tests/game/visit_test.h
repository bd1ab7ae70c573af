#pragma once

#include "game_test.h"

namespace test {

/// For the places that take over the screen while the player is there. Its levels have a camera to
/// come back to, and the two upgrade panels, "SiloPanel" and "BarnPanel".
class VisitTest : public GameTest {
 protected:
  VisitTest();

  /// Plays the level and waits for the fade.
  void Arrive(Level level);

  /// The name of the node through which the game is seen.
  static std::string View() { return host::LiveCamera()->GetNode().Name(); }

  /// Empty while the progress bar is hidden.
  static std::string Prompt();
  static float Progress() { return Widget("ProgressBar/Fill").Get<host::Image>().Fill(); }

  /// A panel's row as "title | detail | caption | price", with a "!" if it can be bought.
  static std::string RowText(Node& row);

  /// The player, the HUD, the joystick and the camera are as a level begins with them.
  void ExpectAllAsItWas();
};

}  // namespace test
