/*
 * Tests the ways of getting about: the minimap, boat rides between docks, the helicopter to the
 * next scene, the level buttons and the title menu. TravelTest writes the templates and helpers,
 * and TitleTest builds a menu scene on top of them. Most checks depend on timing, so waits such as
 * RunFor and Reaches also move the game on to the moment that the next check is about. Levels and
 * scenes have to be added before Start, and their order decides which one follows.
 */
#include <filesystem>

#include "game/save/save_system.h"
#include "game/travel/atc_tower.h"
#include "game/travel/dock.h"
#include "game_test.h"
#include "host/scene/scenes.h"

namespace test {
namespace {

using host::Image;
using host::Vec2;

// Holds small templates with just the parts that the travel code refers to by name. The trigger
// radius of 0.6 keeps docks and towers quiet until the player stands right on them.
class TravelTest : public GameTest {
 protected:
  TravelTest() {
    WriteAsset("View", R"({"active": false, "components": {"VirtualCamera": {}}})");
    WriteAsset("Dock", R"({"position": [0, 0, -3],
      "components": {"SphereCollider": {"radius": 0.6, "isTrigger": true},
                     "Dock": {"skipper": "Skipper", "virtualCamera": "View"}},
      "children": [{"name": "Skipper"}, {"template": "View"}]})");
    WriteAsset("Helicopter", R"({
      "components": {"Helicopter": {"mainPropeler": "Main", "rearPropeler": "Rear"}},
      "children": [{"name": "Main"}, {"name": "Rear"}]})");
    WriteAsset("Tower", R"({"position": [0, 0, 2],
      "components": {"SphereCollider": {"radius": 0.6, "isTrigger": true},
        "ATCTower": {"helicopterPrefab": "Helicopter", "helipadTransform": ".",
                     "virtualCamera": "View"}},
      "children": [{"template": "View"}]})");

    for (const char* sprite : {"Tile.png", "Prop.png", "Boat.png", "Coin.png", "Lock.png"}) {
      WriteSprite(sprite);
    }
    // Of the nine prop sprites the eighth alone is the boat, so Icons() can tell a dock from other
    // props. The Close button calls Hide on its parent, the map itself.
    WriteAsset("Minimap", R"({"active": false,
      "components": {"Rect": {"anchors": [0, 0, 1, 1]}, "Image": {}, "Minimap": {
        "islandColor": "#00FF00", "bridgeColor": "#FF0000", "minimapContent": "Content",
        "playerIcon": "Content/You", "travelMessage": "Hint", "_purchaserIcon": "Coin.png",
        "propSprites": ["Tile.png", "Prop.png", "Prop.png", "Prop.png", "Prop.png", "Prop.png",
                        "Prop.png", "Boat.png", "Prop.png"]}},
      "children": [
        {"name": "Content", "components": {"Rect": {}},
         "children": [{"name": "You", "components": {"Rect": {}}}]},
        {"name": "Hint", "components": {"Label": {}}},
        {"template": "Button", "name": "Close", "components": {"Rect": {"anchors": [0.1, 0.9]},
           "Button": {"onClick": [{"target": "..", "method": "Hide"}]}}}]})");
    WriteAsset("Choice", R"({"template": "Button",
      "components": {"LevelSelect": {"levelIcon": "Icon", "lockSprite": "Lock.png"}}})");
  }

  // Islands are numbered in the order given here, so the locked North is number 3. The fade has to
  // be over before a test clicks, because the fader covers the screen.
  void PlayWithMap() {
    Play({.islands = {{.name = "Home", .props = R"({"template": "Dock"})"},
                      {.name = "Bridge", .east = 1, .fields = R"("IsBridge": true)"},
                      {.name = "Port", .east = 2, .props = R"({"template": "Dock"})"},
                      {"North", 0, 1, false, R"({"template": "Stall"})"}},
          .hud = R"("minimap": "Canvas/Minimap")",
          .widgets = R"({"template": "Minimap"})"});
    AwaitFade();
  }

  /// Each icon's name, sprite and place, from the lowest to the one drawn on top.
  static Lines Icons() {
    // Children are drawn in order, so the order of this list is itself under test: the player's
    // marker must come last to stay visible.
    Lines icons;
    for (const auto& icon : Widget("Minimap/Content").Children()) {
      // The player's marker has no image, which is why Find may give null here and a dash stands
      // for the sprite.
      const auto* image = icon->Find<Image>();
      const Vec3Int at = host::RoundToInt(Vec3(icon->Get<host::Rect>().AnchoredPosition(), 0));
      // Purchaser icons are recognised by the start of their name and cut down to one word, so the
      // expectations need not repeat the rest.
      const std::string name = icon->Name().starts_with("Purchaser Icon") ? "Sale" : icon->Name();
      icons.push_back(host::Format("{}: {} at {} {}", name,
                                   image != nullptr ? image->GetSprite()->Name() : "-", at.x,
                                   at.y));
    }
    return icons;
  }

  // What holds whenever no ride or map is in progress: the player has control, the coins are
  // shown, the map is closed and no virtual camera is live.
  void ExpectFreedom() {
    EXPECT_TRUE(Player().IsControllable && Widget("Coins").IsActive());
    EXPECT_FALSE(Widget("Minimap").IsActive() || host::LiveCamera());
  }

  // Returns false once the limit in seconds has run out. An expected false therefore also lets
  // that much time go by.
  [[nodiscard]] bool Reaches(const std::string& scene, float limit) {
    return RunUntil([&] { return host::ActiveSceneName() == scene; }, limit);
  }

  // The save holds 7 coins, by which a test can recognise it once loaded. The file's time is set
  // back by hand because the title menu compares saves by age, and files written in the same
  // moment could not be told apart.
  static void WriteSave(const std::string& name, int hoursAgo = 0) {
    SaveSystem::SaveData(GameData(7, {true}), name);
    const auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(SaveSystem::PathOf(name), now - std::chrono::hours(hoursAgo));
  }

  // The name holds the grid cell on the water side, 8 south of the Port at 2 * 8 = 16, and not the
  // dock's own place at (16, 0, -3).
  static constexpr const char* kPortIcon = "Minimap/Content/Dock (16, 0, -8)";
};

TEST_F(TravelTest, TheMapShowsTheGridAndGrowsWithIt) {
  PlayWithMap();
  PutPlayerAt({2, 0, -1});
  // The second round shows that opening the map again does not add the icons twice. One cell of 8
  // units is 100 on the map, so the player at (2, -1) is drawn at 25 and -12.5, which rounds to
  // -12.
  for (int showing = 0; showing < 2; ++showing) {
    Click("Map");
    EXPECT_THAT(Icons(), ElementsAre("Home Tile: Tile at 0 0", "Bridge Tile: Tile at 100 0",
                                     "Port Tile: Tile at 200 0", "Dock (0, 0, -8): Boat at 0 -100",
                                     "Dock (16, 0, -8): Boat at 200 -100", "Sale: Coin at 0 100",
                                     "You: - at 25 -12"));
    EXPECT_FALSE(Player().IsControllable);
    Click("Minimap/Close");
    ExpectFreedom();
  }
  // The island colour is pure green and the bridge colour pure red, so the green channel is enough
  // to tell them apart.
  EXPECT_EQ(Widget("Minimap/Content/Home Tile").Get<Image>().Tint().g, 1);
  EXPECT_EQ(Widget("Minimap/Content/Bridge Tile").Get<Image>().Tint().g, 0);
  EXPECT_EQ(Widget(kPortIcon).Get<host::Rect>().Size(), Vec2(80));

  // Standing at the northern edge of Home pays for the island beyond it.
  ASSERT_TRUE(WalkTo({0, 0, 3.2F}));
  ASSERT_TRUE(RunUntil([] { return World().IsIslandUnlocked(3); }));
  Click("Map");
  const Lines icons = Icons();
  EXPECT_THAT(
      Lines(icons.begin() + 5, icons.end()),
      ElementsAre("North Tile: Tile at 0 100", "Stall (0, 0, 8): Prop at 0 100", HasSubstr("You")));
}

TEST_F(TravelTest, OnlyABoatRideLetsThePlayerTravel) {
  PlayWithMap();
  // Opened from the button, the map is just for looking: a click on a dock must not move the
  // player, close the map, show the hint or tint the icons.
  const auto browse = [&] {
    const Vec3 before = Player().GetNode().Position();
    Click("Map");
    Click("Minimap/Content/Dock (0, 0, -8)");
    EXPECT_TRUE(Widget("Minimap").IsActive());
    EXPECT_FALSE(Widget("Minimap/Hint").IsActive());
    EXPECT_EQ(Widget(kPortIcon).Get<Image>().Tint(), host::kWhite);
    EXPECT_TRUE(Near(Player().GetNode().Position(), before, 0.1F));
    Click("Minimap/Close");
  };
  browse();

  // The walk is expected to fail, because the dock takes control away as soon as the player enters
  // its trigger.
  EXPECT_FALSE(WalkTo({0, 0, -3}, 1.2F));
  EXPECT_TRUE(host::LiveCamera());
  EXPECT_FALSE(Widget("Coins").IsActive() || Widget("Minimap").IsActive());
  // The camera moves first and the map follows within a second, this time with the hint that a
  // destination can be chosen.
  ASSERT_TRUE(RunUntil([] { return Widget("Minimap/Hint").IsActive(); }, 1));
  RunFor(0.25F);
  // The destination's icon pulses away from white, so a quarter of a second later hardly any blue
  // is left.
  EXPECT_LT(Widget(kPortIcon).Get<Image>().Tint().b, 0.1F);
  Click(kPortIcon);
  // The boat sets the player down in the middle of the Port's island, clear of the dock's trigger,
  // so no new ride begins.
  EXPECT_TRUE(Near(Player().GetNode().Position(), {16, 0, 0}, 0.1F));
  ExpectFreedom();
  // After the ride the map must be back to looking only. From here a trip to Home would show as a
  // move of 16 units.
  browse();

  PutPlayerAt({16, 0, -3});
  RunFor(1.1F);
  Click("Minimap/Close");
  // Closing the map declines the ride. The player still stands on the dock, and two more seconds
  // show that it does not start over.
  RunFor(2);
  EXPECT_TRUE(Near(Player().GetNode().Position(), {16, 0, -3}, 0.1F));
  ExpectFreedom();
}

TEST_F(TravelTest, ANewDockReportsOnceItsSkipperIsThere) {
  Play({.nodes = R"({"template": "Dock"})"});
  int reports = 0;
  At<Dock>("Dock").Animate(/*instant=*/false, [&] { ++reports; });
  // The dock grows first and the skipper after it. After 1 second the dock has its full size and
  // the skipper none; at 1.55 seconds both are there and the callback has run once.
  RunFor(1);
  EXPECT_EQ(NodeAt("Dock").LocalScale(), host::kOne);
  EXPECT_EQ(NodeAt("Dock/Skipper").LocalScale(), host::kZero);
  EXPECT_EQ(reports, 0);
  RunFor(0.55F);
  EXPECT_EQ(NodeAt("Dock/Skipper").LocalScale(), host::kOne);
  EXPECT_EQ(reports, 1);
}

TEST_F(TravelTest, TheHelicopterTakesThePlayerToTheNextScene) {
  AddLevel("Level01", {.islands = {{.name = "Home", .props = R"({"template": "Tower"})"}}});
  AddLevel("Level02", {});
  Start();
  RunFor(5);
  ASSERT_TRUE(Player().IsControllable) << "a tower that was there already waits for the player";
  PutPlayerAt({0, 0, 2});
  // Leaving and coming back while the helicopter is on its way must not call a second one.
  PutPlayerAt({-2, 0, 0});
  PutPlayerAt({0, 0, 2});
  ASSERT_THAT(host::SceneRoot().FindAllInChildren<Helicopter>(), SizeIs(1));
  Node& helicopter = NodeAt("Helicopter");
  EXPECT_TRUE(Near(helicopter.Position(), {0, 20, 2}));
  EXPECT_TRUE(host::LiveCamera()->lookAt == helicopter);
  EXPECT_FALSE(Widget("Coins").IsActive() || Widget("Joystick").IsActive());

  for (int frame = 0; frame < 30; ++frame) {
    const host::Quat before = helicopter.Child(0).LocalRotation();
    Step();
    // The main rotor turns by 20 degrees each frame. Comparing neighbouring frames avoids trouble
    // with angles that wrap around.
    ASSERT_NEAR(host::AngleBetween(before, helicopter.Child(0).LocalRotation()), 20, 0.1);
  }

  // The hat disappears with the player on boarding, which makes it the sign that the helicopter
  // has landed and the player has got in.
  ASSERT_TRUE(RunUntil([] { return !NodeAt("Player/Hat").IsActive(); }, 7));
  EXPECT_TRUE(Near(helicopter.Position(), {0, 0, 2}));
  EXPECT_TRUE(Near(Player().GetNode().Position(), {1.5F, 0, 1.5F}, 0.2F));
  // Long enough to climb back to a height of 20 and turn towards +x, with the flight itself still
  // to come.
  RunFor(7.9F);
  EXPECT_TRUE(Near(helicopter.Position(), {0, 20, 2}));
  EXPECT_TRUE(Near(helicopter.Forward(), host::kRight, 0.01F));
  RunFor(8);
  // About half of the flight time covers 60 of the 80 units, and the last 20 take the other half.
  EXPECT_NEAR(helicopter.Position().x, 60, 1) << "it slows down as it nears the destination";
  RunFor(8.2F);
  EXPECT_TRUE(Near(helicopter.Position(), {80, 20, 2}));
  // It arrives with its nose 15 degrees down and still heading along +x.
  EXPECT_LT(host::AngleBetween(helicopter.Rotation(), host::Euler(15, 90, 0)), 0.2F);
  // The fade takes about two seconds. After 1.8 the old scene is still active behind an opaque
  // fader, and the change comes within the next 0.4.
  EXPECT_FALSE(Reaches("Level02", 1.8F));
  EXPECT_EQ(Widget("Fader").Get<Image>().Tint().a, 1);
  ASSERT_TRUE(Reaches("Level02", 0.4F));
  AwaitFade();
  EXPECT_TRUE(WalkTo({1, 0, 0}));
}

TEST_F(TravelTest, ANewTowerFliesAtOnceAndFromTheLastLevelToTheTitle) {
  // The title is added first, so the level played below is the last one and has no scene after it.
  AddScene("Title", "[]");
  Play({.islands = {{"Home"}, {"Field", 1, 0, false, R"({"template": "Tower"})"}}});
  // The player pays for the field from Home's edge and stays well away from the tower at (8, 0,
  // 2), so the flight cannot come from stepping into its trigger.
  PutPlayerAt({3.2F, 0, 0});
  ASSERT_TRUE(RunUntil([] { return World().IsIslandUnlocked(1); }));
  RunFor(1.1F);
  EXPECT_FALSE(Player().IsControllable);
  EXPECT_TRUE(Reaches("Title", 40));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene follows")));
}

TEST_F(TravelTest, LevelSelectOpensAnotherLevelThatHasASave) {
  const Level level{.widgets = R"({"name": "Levels", "active": false, "components": {"Row": {}},
    "children": [{"template": "Choice", "name": "1"}, {"template": "Choice", "name": "2"},
                 {"template": "Choice", "name": "3"}]})"};
  for (const char* name : {"Level01", "Level02", "Level03"}) AddLevel(name, level);
  Start();
  // The name differs from the scene's in its capital letter, so this save must not open level 2.
  WriteSave("level02");
  WriteSave("Level03");
  AwaitFade();
  // The saves are written before the buttons become active, and one step lets the buttons take up
  // their state.
  Widget("Levels").SetActive(true);
  Step();
  const auto isLocked = [](const std::string& choice) {
    // The icon gets a sprite only when the lock is put on it, so having one means that the level
    // is locked.
    return static_cast<bool>(Widget("Levels/" + choice + "/Icon").Get<Image>().GetSprite());
  };
  EXPECT_TRUE(!isLocked("1") && isLocked("2") && !isLocked("3"));

  // Level 1 is not locked but is the one being played, and level 2 is locked. Both are declined
  // without starting a fade.
  for (const char* refused : {"Levels/1", "Levels/2"}) {
    Click(refused);
    EXPECT_THAT(Sounding(), Contains("UI_Decline")) << refused;
    EXPECT_FALSE(Widget("Fader").IsActive()) << refused;
    RunFor(1);
  }
  Click("Levels/3");
  EXPECT_THAT(Sounding(), Contains("UI_Accept"));
  Widget("Levels").SetActive(false);  // Must not leave the player behind a covered screen.
  ASSERT_TRUE(Reaches("Level03", 2.2F));
  // The 7 coins come from WriteSave, which shows that the save was loaded along with the scene.
  EXPECT_EQ(World().Coin(), 7);
}

// Puts the menu and its three service managers on one node. The fader comes after the start button
// among the children, so it lies on top and catches taps once it is active.
class TitleTest : public TravelTest {
 protected:
  TitleTest() {
    WriteSound("Song.wav");
    AddScene("Title", R"([{"template": "Audio"},
      {"name": "Menu", "components": {"Canvas": {},
        "MainMenu": {"startButton": "Start", "screenFader": "Fader", "titleSong": "Song.wav",
                     "AnalyticsSdkManager": ".", "AttributionSdkManager": ".",
                     "SocialSdkManager": "."},
        "AnalyticsSdkManager": {}, "AttributionSdkManager": {}, "SocialSdkManager": {}},
       "children": [{"template": "Button", "name": "Start"},
         {"name": "Fader", "components": {"Rect": {"anchors": [0, 0, 1, 1]}, "Image": {}}}]}])");
    for (const char* name : {"Level01", "Level02", "Level03"}) AddLevel(name, {});
  }

  static Node& StartButton() { return NodeAt("Menu/Start"); }

  void PressStart() {
    Tap(StartButton());
    RunFrames(kGestureFrames);
  }
};

TEST_F(TitleTest, StartsTheServicesAndThenTheFirstLevel) {
  Start();
  // The services have finished loading by now, but the button is still held back. It appears later
  // and has grown to 1.2 at 1.5 seconds.
  RunFor(0.9F);
  EXPECT_FALSE(StartButton().IsActive());
  EXPECT_THAT(TakeEvents(), ElementsAre("loading_start", "loading_end"));
  EXPECT_THAT(social->events, ElementsAre("loading_start", "loading_end"));
  EXPECT_THAT(attribution->calls, Contains("start"));
  RunFor(0.6F);
  EXPECT_THAT(Sounding(), ElementsAre("Song"));
  EXPECT_NEAR(StartButton().LocalScale().x, 1.2, 0.01);

  PressStart();
  const Vec3 scale = StartButton().LocalScale();
  PressStart();  // The fader takes this one.
  EXPECT_EQ(StartButton().LocalScale(), scale);
  EXPECT_THAT(TakeEvents(), ElementsAre("login_init"));
  EXPECT_TRUE(Reaches("Level01", 2.1F));
}

TEST_F(TitleTest, GoesOnWithTheNewestSaveIfItsLevelExists) {
  Start();
  // Level02 is an hour younger than Level03, so age decides here and not the higher number.
  WriteSave("Level02", /*hoursAgo=*/1);
  WriteSave("Level03", /*hoursAgo=*/2);
  RunFor(1.1F);
  PressStart();
  EXPECT_TRUE(Reaches("Level02", 2.2F));

  Restart();
  WriteSave("Level02", /*hoursAgo=*/1);
  // This save is the newest but has no scene. The menu then warns and goes to the first level, not
  // to the next newest save, Level02.
  WriteSave("Level09");
  RunFor(1.1F);
  PressStart();
  EXPECT_TRUE(Reaches("Level01", 2.2F));
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Level09")));
}

TEST_F(TitleTest, ASlowServiceDoesNotTakeTheButtonAway) {
  // Without a status the analytics service has not answered yet. The old answer is kept so that it
  // can be given later.
  const auto status = std::exchange(analytics->status, std::nullopt);
  Start();
  // Longer than the button needs to appear, so the answer comes in while the button is already on
  // show.
  RunFor(2);
  analytics->status = status;
  RunFrames(2);
  EXPECT_THAT(TakeEvents(), ElementsAre("loading_start", "loading_end"));
  PressStart();
  EXPECT_TRUE(Reaches("Level01", 2.2F));
}

}  // namespace

}  // namespace test
