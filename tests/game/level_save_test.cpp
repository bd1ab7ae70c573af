/*
 * Plays a two-island level across restarts and checks what its save file keeps. A save is written
 * in the first frame, so `Saved` can be read straight after `Reopen`. Some tests put a file in
 * place before the game starts, either through `PlayFrom` or by writing it directly, to see how
 * loading deals with it.
 */
#include "game/save/save_system.h"
#include "game_test.h"
#include "host/storage/files.h"
#include "support/mishaps.h"

namespace test {
namespace {

namespace fs = std::filesystem;

/// Adds to its inventory before that has started.
struct EarlyAdder final : host::Component {
  // Listed before `Inventory` on its node, so that its start comes first.
  void OnStart() override { GetNode().Get<Inventory>().AddItem("Apple", 1); }
};

class LevelSaveTest : public GameTest {
 protected:
  // Only adds the scene. The tests start it themselves, some after changing `level` or the file.
  LevelSaveTest() { AddLevel("Level01", level); }

  static GameData Saved() { return SaveSystem::LoadData("Level01").value(); }

  // `SaveData` needs a running host, so the game is started once before the save is written and
  // then again to load it.
  void PlayFrom(const GameData& data) {
    StartWith();
    SaveSystem::SaveData(data, "Level01");
    Reopen();
  }

  // "East" is locked, which gives the flags {true, false} and one purchaser.
  Level level{.islands = {{"Home"}, {"East", 1, 0, false}}};
  const fs::path file = environment.dataFolder / "Level01.dat";
};

TEST_F(LevelSaveTest, IsWrittenInTheFirstFrameAndOnEveryPause) {
  Reopen();
  EXPECT_EQ(Saved().Coin, 500);
  EXPECT_THAT(Saved().UnlockedIslands, ElementsAre(true, false));
  EXPECT_EQ(Saved().Purchasers.at(0)->Price, 110);
  for (const bool paused : {true, false}) {
    World().AddCoins(1);
    runtime->SetPaused(paused);
    EXPECT_EQ(Saved().Coin, World().Coin());
  }
  EXPECT_EQ(Saved().InventoryDatabase.at(0)->InventoryId, "Player ");
}

// "Early" adds one apple in each of three sessions, so a count of 3 means that starting merges the
// saved items with those already added. "Late" stays off for the whole second session, so its 7
// tomatoes must pass through that session's saves unread.
TEST_F(LevelSaveTest, InventoriesKeepTheirItemsWheneverTheyStart) {
  types.Add<EarlyAdder>();
  level.nodes = R"({"name": "Early", "components": {"EarlyAdder": {}, "Inventory": {}}},
                   {"name": "Late", "active": false, "components": {"Inventory": {}}})";
  Play(level);
  NodeAt("Late").SetActive(true);
  At<Inventory>("Late").AddItem("Tomato", 7);
  Reopen();
  Reopen();
  EXPECT_EQ(At<Inventory>("Early").CountItem("Apple"), 3);
  NodeAt("Late").SetActive(true);
  EXPECT_EQ(At<Inventory>("Late").CountItem("Tomato"), 7);
}

// The bad file is moved aside under a new name with its content intact, which leaves the old name
// free for the new game's save.
TEST_F(LevelSaveTest, ADamagedFileIsKeptAsideAndANewGameBegins) {
  host::ReplaceFile(file, "rubbish");
  Reopen();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level01.dat.damaged")));
  EXPECT_EQ(host::ReadFile(file.string() + ".damaged"), "rubbish");
  EXPECT_EQ(Saved().Coin, 500);
}

TEST_F(LevelSaveTest, AFileThatCannotBeOpenedIsNeverOverwritten) {
  // Nobody can open a link to itself, yet a save could replace it.
  fs::create_symlink(file, file);
  Reopen();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Level01.dat")));
  EXPECT_EQ(World().Coin(), 500);
  // Quitting is one more chance for a save to replace the link.
  Quit();
  EXPECT_TRUE(fs::is_symlink(file));
}

TEST_F(LevelSaveTest, SurvivesKillsAndABadDisk) {
  Play(level);
  const auto save = [this](int coins) {
    World().SetCoin(coins);
    World().SaveGameData();
    Step();
  };
  // Gives the shared checks a way to save a number and one to read it back; the coins serve as
  // that number.
  const Saver saver{environment.dataFolder, save, [] { return Saved().Coin; }};
  ExpectSavesToSurviveKills(saver);
  ExpectSavesToSurviveABadDisk(saver);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too large"), HasSubstr("Permission denied")));
}

// The misfits are the third island flag and three of the purchasers: x = 80 has no island, x = 0
// is already unlocked, and the second x = 8 repeats the first. The single animal level is filled
// up with zeros.
TEST_F(LevelSaveTest, WhatDoesNotFitTheLevelIsIgnored) {
  GameData data(7, {true, false, true});
  data.AnimalLevels = {4};
  for (const int x : {80, 0, 8, 8}) {
    data.Purchasers.push_back(std::make_shared<PurchaserData>(Vec3Int(x, 0, 0), 1500));
  }
  PlayFrom(data);
  EXPECT_THAT(TakeWarnings(), SizeIs(4));
  EXPECT_EQ(World().Coin(), 7);
  EXPECT_THAT(World().AnimalLevels(), ElementsAre(4, 0, 0));
  EXPECT_THAT(World().Purchasers(), SizeIs(1));
  EXPECT_THAT(TextsOf(NodeAt("Purchaser")), ElementsAre("1.5k"));
}

// No flags at all must not lock "Home": the scene's own values stay and are written back.
TEST_F(LevelSaveTest, IslandsThatTheSaveLacksStayAsTheSceneHasThem) {
  PlayFrom(GameData(7, {}));
  EXPECT_THAT(Saved().UnlockedIslands, ElementsAre(true, false));
}

}  // namespace

}  // namespace test
