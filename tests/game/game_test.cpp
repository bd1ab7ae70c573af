/*
 * Turns a `Level` into a scene and drives the running game through its joystick and buttons. The
 * constructor registers the types and writes the assets that the scenes refer to; `AddLevel` then
 * fills in the scene's JSON, and `Play` or `Reopen` starts it and runs one frame. The other
 * helpers need a level that is already running.
 */
#include "game_test.h"

#include "game/types.h"
#include "game/world/extensions.h"
#include "telemetry/sdk_managers.h"

namespace test {
namespace {

/// Does for a level what the title screen would have done.
struct AnalyticsStarter final : host::Component {
  void OnCreate() override { Start(GetNode().Get<Merrowvale::AnalyticsSdkManager>().Init()); }
};

// Lets an optional piece follow fields that are already there: nothing stays nothing, so no stray
// comma is left behind.
std::string AfterComma(const std::string& json) { return json.empty() ? "" : ", " + json; }

// Islands are 8 units apart, the width of the `Island` template. A tile "East" with `east` = 1
// lands at [8, 0, 0], edge to edge with one at the origin.
std::string NodeOf(const Tile& tile) {
  return host::Format(
      R"({"template": "Island", "name": "{}", "position": [{}, 0, {}], "rotation": {},
          "components": {"Island": {"IsUnlocked": {} {} }}, "children": [{}]})",
      tile.name, 8 * tile.east, 8 * tile.north, tile.yaw,
      std::string(tile.unlocked ? "true" : "false"), AfterComma(tile.fields), tile.props);
}

}  // namespace

GameTest::GameTest() {
  // Comes before `Add`, since this assignment replaces the whole set of types.
  types = GameTypes();
  types.Add<AnalyticsStarter>();
  WriteItems();
  WriteWorld();
  WritePlayer();
  WriteHud();
  WriteAudio();
}

void GameTest::AddLevel(const std::string& name, const Level& level) {
  std::string islands;
  for (const Tile& tile : level.islands) islands += (islands.empty() ? "" : ",") + NodeOf(tile);
  // From a height of 20 and 20 units back, the camera's pitch of 45 degrees aims it at the origin.
  AddScene(name, host::Format(R"([
    {"name": "Services", "components": {"AnalyticsSdkManager": { }, "AnalyticsStarter": { }}},
    {"template": "World", "components": {"IslandManager": { {} }}, "children": [{}]},
    {"template": "Player"},
    {"template": "HUD", "components": {"UIManager": { {} }},
     "overrides": {"Canvas": {"children": [{}]}}},
    {"name": "Pools", "components": {"PoolManager": { }}},
    {"name": "Stalls", "components": {"StallManager": { {} }}},
    {"name": "Camera", "position": [0, 20, -20], "rotation": [45, 0, 0],
     "components": {"Camera": { }}},
    {"template": "Audio"} {}])",
                              level.manager, islands, level.hud, level.widgets, level.stalls,
                              AfterComma(level.nodes)));
}

void GameTest::Play(const Level& level) {
  AddLevel("Level01", level);
  Restart("Level01");
  Step();
}

void GameTest::Reopen() {
  Restart();
  Step();
}

void GameTest::AwaitFade() {
  EXPECT_TRUE(RunUntil([] { return !Widget("Fader").IsActive(); }, 3));
}

void GameTest::PutPlayerAt(const Vec3& position) {
  Player().Teleport(position);
  RunFrames(2);
}

bool GameTest::WalkTo(const Vec3& position, float limit) {
  // The direction is worked out anew on each check, so the stick keeps pointing at the target.
  // Height is ignored, and arrival means closer than 0.15 units.
  const bool arrived = RunUntil(
      [&] {
        const Vec3 way = Vector3Extensions::Flatten(position - Player().GetNode().Position());
        PushJoystick(host::Normalized(host::Vec2(way.x, way.z)));
        return host::Length(way) < 0.15F;
      },
      limit);
  // Needed after an arrival as well as a timeout, because even the last check pushes the stick.
  Release();
  RunFrames(kGestureFrames);
  return arrived;
}

void GameTest::Click(const std::string& button) {
  Tap(Widget(button));
  RunFrames(kGestureFrames);
}

Lines GameTest::TextsOf(Node& node) {
  Lines texts;
  for (const auto& label : node.FindAllInChildren<host::Label>()) texts.push_back(label->Text());
  return texts;
}

// Relies on drops staying children of "Pools" while lent, and on returned ones being switched off.
int GameTest::DropsOut(std::string_view name) {
  int count = 0;
  for (const auto& drop : NodeAt("Pools").Children()) {
    if (drop->IsActive() && drop->Name() == name) ++count;
  }
  return count;
}

}  // namespace test
