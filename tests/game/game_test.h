#pragma once

#include <string>
#include <vector>

#include "game/player/player_controller.h"
#include "game/ui/ui_manager.h"
#include "game/world/island_manager.h"
#include "host/ui/label.h"
#include "support/controls.h"
#include "support/host_test.h"

namespace test {

using namespace Halvenmoor::Orvallo;
using host::Node;
using host::Ref;
using host::Vec3;
using host::Vec3Int;
using ::testing::SizeIs;

/// An island, at "World/<name>". Here and in `Level`, JSON is given without its outer brackets.
struct Tile {
  std::string name;
  int east = 0;  ///< In islands from the origin.
  int north = 0;
  bool unlocked = true;
  std::string props;   ///< Child nodes.
  std::string fields;  ///< Of its `Island`.
  int yaw = 0;
};

/// A scene with "World", "Player" (at the origin), "HUD", "Pools", "Stalls", "Audio" and "Camera".
struct Level {
  std::vector<Tile> islands{{"Home"}};
  std::string manager;  ///< Fields of the `IslandManager`.
  std::string hud;      ///< Fields of the `UIManager`.
  std::string stalls;   ///< Fields of the `StallManager`.
  std::string widgets;  ///< More nodes under "HUD/Canvas", above the controls.
  std::string nodes;    ///< More top-level nodes.
};

/// A small game without art; "game_assets.cpp" has its items, sounds and templates.
class GameTest : public HostTest {
 protected:
  GameTest();

  void AddLevel(const std::string& name, const Level& level);

  /// Starts it as "Level01", and runs its first frame.
  void Play(const Level& level = {});

  /// Quits, starts the first scene again and runs its first frame.
  void Reopen();

  /// Until the opening fade is over and the HUD takes the finger.
  void AwaitFade();

  /// Writes the item, its icon "<id>.png" and its drop. `crop` adds a plant with two crops.
  void WriteItem(const std::string& id, int price, bool crop = false);

  /// Teleports the player, and waits for the triggers to notice.
  void PutPlayerAt(const Vec3& position);

  /// By the joystick, in a straight line. False when the player has not arrived after `limit` s.
  [[nodiscard]] bool WalkTo(const Vec3& position, float limit = 15);

  /// Taps the HUD's button of that name, such as "Farming" or "Activity".
  void Click(const std::string& button);

  static IslandManager& World() { return *IslandManager::Instance(); }
  static UIManager& Hud() { return *UIManager::Instance(); }
  static PlayerController& Player() { return At<PlayerController>("Player"); }
  static Inventory& Bag() { return Player().Inventory(); }
  static Node& Widget(const std::string& path) { return NodeAt("HUD/Canvas/" + path); }

  /// The texts of the labels on and below a node, but for those switched off below it.
  static Lines TextsOf(Node& node);

  /// How many drops of that name are out of their pool.
  static int DropsOut(std::string_view name);

  Lines TakeEvents() { return std::exchange(analytics->events, {}); }

 private:
  void WriteItems();
  void WriteWorld();
  void WritePlayer();
  void WriteHud();
  void WriteAudio();
};

}  // namespace test
