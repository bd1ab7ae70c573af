/*
 * Saves preferences, then restarts the host or spoils the disk to see that values come back and
 * that a file is not lost to a failed read or write. Changes are gathered in memory and written at
 * the end of a frame, on quitting or by SaveChanges, so several tests look at the file itself in
 * the data folder.
 */
#include "host/data/json.h"
#include "host/storage/files.h"
#include "host/storage/preferences.h"
#include "support/host_test.h"
#include "support/mishaps.h"

namespace test {
namespace {

using namespace host;
namespace fs = std::filesystem;

class StorageTest : public HostTest {
 protected:
  fs::path file = environment.dataFolder / "preferences.json";
};

TEST_F(StorageTest, PreferencesAreWrittenAtTheFramesEndAndComeBack) {
  StartWith();
  preferences::SetText("name", "a \"quoted\" é");
  preferences::SetInt("count", -3);
  preferences::SetInt("gone", 1);
  EXPECT_FALSE(fs::exists(file));
  Step();
  EXPECT_TRUE(fs::exists(file));
  preferences::Delete("gone");
  Restart();
  EXPECT_EQ(preferences::GetText("name"), "a \"quoted\" é");
  EXPECT_EQ(preferences::GetInt("count"), -3);
  EXPECT_EQ(preferences::GetText("count", "no text"), "no text");
  EXPECT_FALSE(preferences::Has("gone"));
}

TEST_F(StorageTest, DamagedPreferencesAreKeptAsideNeverOverAnEarlierCopy) {
  AddScene("Test", "[]");
  // The first text is cut off; the second is valid JSON with a value of a kind that is not
  // accepted. Either way the whole file is set aside, so a is gone too.
  for (const char* damaged : {"{\"a\": 1,", "{\"a\": 1, \"b\": []}"}) {
    ReplaceFile(file, damaged);
    Start();
    EXPECT_FALSE(preferences::Has("a"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json.damaged")));
    Quit();
  }
  EXPECT_EQ(ReadFile(file.string() + ".damaged"), "{\"a\": 1,");
  EXPECT_EQ(ReadFile(file.string() + ".damaged.2"), "{\"a\": 1, \"b\": []}");
}

TEST_F(StorageTest, PreferencesThatCannotBeOpenedAreNotOverwritten) {
  // A link to itself exists but cannot be opened, which must not be mistaken for a first start
  // without a file.
  fs::create_symlink(file, file);
  StartWith();
  preferences::SetInt("a", 1);
  Quit();
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot open")));
}

TEST_F(StorageTest, AFailedWriteLeavesTheOldFileAndIsTriedAgainOnQuit) {
  ReplaceFile(file, "{\"a\":1}");
  StartWith();
  // Saving goes through a .tmp file. Led to /dev/full, its writes fail for want of space, and the
  // three frames may report that only once.
  fs::create_symlink("/dev/full", file.string() + ".tmp");
  preferences::SetInt("a", 2);
  RunFrames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("No space left")));
  EXPECT_EQ(ReadFile(file), "{\"a\":1}");
  Restart();
  EXPECT_EQ(preferences::GetInt("a"), 2);
}

TEST_F(StorageTest, PreferencesSurviveKillsAndABadDisk) {
  StartWith();
  const auto save = [](int number) {
    preferences::SetInt("number", number);
    preferences::SaveChanges();
  };
  // Reads the disk directly, since the preferences in memory would show the number even if it had
  // not been saved.
  const auto load = [&] { return Json::Parse(ReadFile(file).value(), "").At("number").Int(); };
  ExpectSavesToSurviveKills({environment.dataFolder, save, load});
  ExpectSavesToSurviveABadDisk({environment.dataFolder, save, load});
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too large"), HasSubstr("Permission denied")));
}

}  // namespace
}  // namespace test
