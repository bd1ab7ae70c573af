/*
 * Pins down the save format as text and then the saving and restoring of variables around it. The
 * SaveFileTest cases call WriteSaveFile and ReadSaveFile directly, on whole, damaged and random
 * input. The SaveTest cases run a scene with an AutomaticSaveLoad, where the first frame restores
 * the variables and a pause or a quit writes them. Both halves share one sample file, which Edited
 * varies one spot at a time.
 */
#include <cmath>

#include "host/storage/files.h"
#include "kit/data/save_file.h"
#include "kit/data/save_manager.h"
#include "kit_test.h"
#include "support/mishaps.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using namespace Data;

// The exact bytes expected for 120 coins and the tools 0 and 2, with no newline at the end.
// Objects are numbered by $id in order of appearance, and a $type gives its own number and name
// when first used. A boxed value such as 120 stands without a key, so this is not strict JSON.
const std::string kCoinsAndTools = R"({
    "$id": 0,
    "$type": "0|Tindermark.LumoraEngine.Data.SaveData, Lumora",
    "Version": 0,
    "Saves": {
        "$id": 1,
        "$type": "1|Values.Dictionary, Host",
        "comparer": {
            "$id": 2,
            "$type": "2|Values.TextComparer, Host"
        },
        "$rlength": 2,
        "$rcontent": [
            {
                "$k": "coins",
                "$v": {
                    "$id": 3,
                    "$type": "3|Values.Int, Host",
                    120
                }
            },
            {
                "$k": "tools",
                "$v": {
                    "$id": 4,
                    "$type": "4|Values.IntList, Host",
                    "$rlength": 2,
                    "$rcontent": [
                        0,
                        2
                    ]
                }
            }
        ]
    }
})";

// Changes the first occurrence alone: for the $rlength it is the one of the dictionary, not of the
// tool list. If the text to replace is missing, replace throws std::out_of_range, so an edit
// cannot silently do nothing.
std::string Edited(std::string_view from, std::string_view to) {
  std::string text = kCoinsAndTools;
  return text.replace(text.find(from), from.size(), to);
}

// The first key mixes characters that need escapes with some outside ASCII. Two bools are present
// so that the second one has to refer back to a type already named.
SaveData EveryKind() {
  return {.Saves = {{"a\"\\\n\x01é😀", true},
                    {"flag", false},
                    {"least", INT_MIN},
                    {"big", Symbols::SymbolicFloat(7, 0.1F, 3)},
                    {"none", std::vector<int>{}},
                    {"flags", std::vector{true, false}},
                    {"null", {}}}};
}

TEST(SaveFileTest, EveryKindOfValueIsSpelledOutAndReadBack) {
  const std::string bytes = WriteSaveFile(EveryKind());
  EXPECT_THAT(bytes, HasSubstr(R"("$k": "a\"\\\n\u0001\u00E9\uD83D\uDE00",)"));
  // The type was introduced by the first entry as number 3, so here the bare number is enough.
  // Objects 0 to 2 are the save data, the dictionary and its comparer, which makes this second
  // entry object 4.
  EXPECT_THAT(bytes, HasSubstr(R"(
                    "$id": 4,
                    "$type": 3,
                    false
)"));
  EXPECT_THAT(bytes, HasSubstr(R"(
                    "$type": "5|Tindermark.LumoraEngine.Data.Symbols.SymbolicFloat, Lumora",
                    "_number": 0.1,
                    "_symbol": 7,
                    "_digits": 3
)"));
  EXPECT_THAT(bytes, HasSubstr(R"(
                    "$rlength": 0,
                    "$rcontent": [
                    ]
)"));
  const SaveData read = ReadSaveFile(bytes);
  EXPECT_EQ(read.Saves.at(0).first, EveryKind().Saves[0].first);
  // Writing the result again and comparing bytes covers every value at once, including the null
  // and the empty list.
  EXPECT_EQ(WriteSaveFile(read), bytes);
}

TEST(SaveFileTest, FloatsKeepTheirValuesInTheShortestText) {
  using Limits = std::numeric_limits<float>;
  const std::pair<float, std::string> cases[] = {{0.1F, "0.1"},
                                                 {-0.0F, "-0"},
                                                 {120, "120"},
                                                 {1e20F, "1E+20"},
                                                 {Limits::max(), "3.4028235E+38"},
                                                 {Limits::denorm_min(), "1E-45"},
                                                 {Limits::infinity(), "Infinity"},
                                                 {-Limits::infinity(), "-Infinity"},
                                                 {Limits::quiet_NaN(), "NaN"}};
  for (const auto& [value, text] : cases) {
    const std::string bytes = WriteSaveFile({.Saves = {{"x", value}}});
    // The space and the newline enclose the number, so a longer spelling that merely contains it
    // does not match.
    EXPECT_THAT(bytes, HasSubstr(" " + text + "\n"));
    // std::get throws unless the value came back as a float, even for 120, which looks like an
    // int. The matcher accepts NaN for NaN, but also 0 for -0 and neighbours within 4 ULPs, so the
    // exact spelling rests on the check above.
    EXPECT_THAT(std::get<float>(ReadSaveFile(bytes).Saves.at(0).second),
                ::testing::NanSensitiveFloatEq(value));
  }
}

TEST(SaveFileTest, HostileBytesAreRefused) {
  std::string flood = "[";
  for (int i = 0; i < 600'000; ++i) flood += "0,";
  // Besides wrong shapes, the cases cover deep nesting, 600,001 list elements, 17 MiB of trailing
  // spaces, lengths that do not match the content, a number for a type never introduced, an id
  // beyond 64 bits, a cut-off escape and a byte that is not UTF-8.
  const std::string cases[] = {"null",
                               "{}",
                               std::string(100'000, '['),
                               flood + "0]",
                               kCoinsAndTools + "}",
                               kCoinsAndTools + std::string(17 << 20, ' '),
                               Edited("Data.SaveData", "Data.SaveManager"),
                               Edited("Values.Dictionary", "Values.Int"),
                               Edited(R"("$rlength": 2)", R"("$rlength": 2147483647)"),
                               Edited(R"("$rlength": 2)", R"("$rlength": -1)"),
                               Edited(R"("3|Values.Int, Host")", "9"),
                               Edited("3|", "99999999999999999999|"),
                               Edited(R"("coins")", "5"),
                               Edited("coins", "\\u12"),
                               Edited("coins", "\xFF")};
  for (const std::string& bytes : cases) {
    // The type matters: a std::bad_alloc or std::out_of_range escaping from the reader would fail
    // the test. The message is cut to 500 bytes because some cases are megabytes long.
    EXPECT_THROW(ReadSaveFile(bytes), host::Failure) << bytes.substr(0, 500);
  }
  // Covers each proper prefix, from the empty text to the one that lacks just the closing brace.
  for (std::size_t size = 0; size < kCoinsAndTools.size(); ++size) {
    EXPECT_THROW(ReadSaveFile(kCoinsAndTools.substr(0, size)), host::Failure) << size;
  }
}

TEST(SaveFileTest, WhateverIsReadFromAGarbledFileCanBeWrittenAndReadAgain) {
  const std::string sound = WriteSaveFile(EveryKind());
  // Replacements come from signs that the format itself uses, so some garbled files still parse.
  // The fixed seed makes a failing round repeatable.
  const std::string_view signs = "{}[]\",:|\\u-09E.D\n";
  host::Random random(1);
  int accepted = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string bytes = sound;
    for (int i = 0; i < 2; ++i) {
      bytes[random.Index(bytes.size())] = signs[random.Index(signs.size())];
    }
    try {
      // The first rewrite brings an accepted file into the writer's own form, which need not equal
      // the garbled input. From then on, reading and writing must change nothing. The second pass
      // is outside the try block, so a Failure there fails the test.
      bytes = WriteSaveFile(ReadSaveFile(bytes));
    } catch (const host::Failure&) {
      continue;
    }
    ++accepted;
    ASSERT_EQ(WriteSaveFile(ReadSaveFile(bytes)), bytes);
  }
  // Guards against a run in which every file was refused and nothing was compared.
  EXPECT_GT(accepted, 0);
}

class SaveTest : public KitTest {
 protected:
  SaveTest() {
    // An initial value of 5 lets the tests tell a fresh variable from a restored one.
    WriteAsset("Money", R"({"type": "IntVariable", "_saveId": "coins", "_initialValue": 5})");
    AddScene("Boot", R"([{"name": "Keeper",
      "components": {"AutomaticSaveLoad": {"_saveManager": "Saves"}}}])");
  }

  // Starts the game anew and checks that one restore completes. The listener has to be added
  // between Restart and Step, because the restore happens in the first frame. Restart also ends a
  // run in progress, which saves its values first.
  void Boot() {
    Restart();
    int completions = 0;
    Saves().RestoreCompleted.Add(Saves(), [&] { ++completions; });
    Step();
    // The listener refers to a local variable, so it must go before this function returns.
    Saves().RestoreCompleted.Clear();
    EXPECT_EQ(completions, 1);
  }

  static SaveManager& Saves() { return host::LoadAsset<SaveManager>("Saves"); }

  const fs::path file = environment.dataFolder / "gamedata.json";
};

TEST_F(SaveTest, APauseWritesTheFileByteForByte) {
  Boot();
  EXPECT_EQ(Money(), 5);
  Counter("Money").SetRuntimeValue(120);
  Tools().AddElement(0);
  Tools().AddElement(2);
  runtime->SetPaused(true);
  EXPECT_EQ(host::ReadFile(file), kCoinsAndTools);
}

TEST_F(SaveTest, NothingIsSavedBeforeTheRestoreOrWhenSwitchedOff) {
  host::ReplaceFile(file, kCoinsAndTools);
  // No Step follows, so the pause comes before the restore. A save at this point would put the
  // initial 5 in place of 120.
  Start();
  runtime->SetPaused(true);
  Quit();
  EXPECT_EQ(host::ReadFile(file), kCoinsAndTools);

  Play(R"({"components": {"AutomaticSaveLoad": {"_saveManager": "Saves",
                                                "_saveAutomatically": false}}})");
  EXPECT_EQ(Money(), 120);
  EXPECT_THAT(Tools().RuntimeValue(), ElementsAre(0, 2));
  // Makes the value 121, so a save on quitting would show in the file.
  Counter("Money").Add(1);
  Quit();
  EXPECT_EQ(host::ReadFile(file), kCoinsAndTools);
}

TEST_F(SaveTest, AFailedWriteLeavesTheOldFileWhole) {
  host::ReplaceFile(file, kCoinsAndTools);
  // A directory that occupies the temporary file's name makes the write fail.
  fs::create_directory(file.string() + ".tmp");
  Boot();
  Counter("Money").Add(1);
  Quit();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot write")));
  EXPECT_EQ(host::ReadFile(file), kCoinsAndTools);
}

TEST_F(SaveTest, SurvivesKillsAndABadDisk) {
  Boot();
  // Pausing triggers the save; resuming lets the next call pause again.
  const auto save = [this](int coins) {
    Counter("Money").SetRuntimeValue(coins);
    runtime->SetPaused(true);
    runtime->SetPaused(false);
  };
  const auto load = [] {
    // A value that is never saved, so a restore that does nothing cannot pass for a good one.
    Counter("Money").SetRuntimeValue(-1);
    Saves().RestoreAll();
    return Money();
  };
  const Saver saver{environment.dataFolder, save, load};
  ExpectSavesToSurviveKills(saver);
  ExpectSavesToSurviveABadDisk(saver);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too large"), HasSubstr("Permission denied")));
}

TEST_F(SaveTest, ADamagedFileIsKeptAside) {
  const std::string half = kCoinsAndTools.substr(0, 600);
  host::ReplaceFile(file, half);
  Boot();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gamedata.json.damaged")));
  EXPECT_EQ(Money(), 5);
  Counter("Money").Add(1);
  // The restart saves 5 + 1 = 6 to a new file, while the damaged one keeps its bytes.
  Boot();
  EXPECT_EQ(Money(), 6);
  EXPECT_EQ(host::ReadFile(file.string() + ".damaged"), half);
}

TEST_F(SaveTest, AFileThatCannotBeOpenedIsNeverOverwritten) {
  // A link to itself exists but cannot be opened, whatever the user's permissions.
  fs::create_symlink(file, file);
  Boot();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot open")));
  Quit();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not overwritten")));
  EXPECT_TRUE(fs::is_symlink(file));
}

TEST_F(SaveTest, AnEntryThatDoesNotFitCostsOnlyItself) {
  // In turn: a type that does not fit an IntVariable, an unknown type, and 2^32, which overflows
  // an int and would wrap to 0. The comma in the search text keeps Values.IntList out of it.
  for (const std::string& bytes :
       {Edited("Values.Int,", "Values.Float,"), Edited("Values.Int,", "Shell.Command,"),
        Edited("120", "4294967296")}) {
    host::ReplaceFile(file, bytes);
    Boot();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"coins\"")));
    EXPECT_EQ(Money(), 5);
    EXPECT_THAT(Tools().RuntimeValue(), ElementsAre(0, 2));
    // A run left open would save over the next variant when Boot restarts.
    Quit();
  }
}

TEST_F(SaveTest, AnUnclaimedEntryIsDroppedAndANewVariableKeepsItsInitialValue) {
  host::ReplaceFile(file, Edited("coins", "shells"));
  Boot();
  Quit();
  // The shells entry is gone, and coins is written with the initial 5.
  EXPECT_EQ(host::ReadFile(file), Edited("120", "5"));
}

TEST_F(SaveTest, OfTwoVariablesWithOneIdTheLaterIsSavedAndTheDataCheckNamesBoth) {
  WriteAsset("Bonus", R"({"type": "IntVariable", "_saveId": "coins", "_initialValue": 9})");
  WriteAsset("Saves", R"({"type": "SaveManager", "_saveables": ["Money", "Tools", "Bonus"]})");
  Boot();
  // The first run saves Bonus's 9 under the shared id, since it comes last in _saveables. This run
  // restores that 9 into Money as well. Neither run reports an error; the later CheckData does.
  Boot();
  EXPECT_EQ(Money(), 9);
  runtime->CheckData();
  EXPECT_THAT(TakeErrors(),
              ElementsAre("<color=#00FF00>Duplicate Save Ids found in the Save Manager: </color>"
                          "\n save id: coins in this object: Money"
                          "\n save id: coins in this object: Bonus"));
}

TEST_F(SaveTest, EveryKindOfVariableComesBack) {
  WriteAsset("Flag", R"({"type": "BoolVariable", "_saveId": "flag"})");
  WriteAsset("Rate", R"({"type": "FloatVariable", "_saveId": "rate"})");
  WriteAsset("Big", R"({"type": "SymbolicFloatVariable", "_saveId": "big"})");
  WriteAsset("Flags",
             R"({"type": "BoolListVariable", "_saveId": "flags", "_initialValue": [true]})");
  WriteAsset("Ids", R"({"type": "IntListVariable", "_saveId": "ids", "_initialValue": [7]})");
  WriteAsset("Saves", R"({"type": "SaveManager",
    "_saveables": ["Flag", "Rate", "Big", "Flags", "Ids"]})");
  // Under this culture -0.1 would be spelled ~0,1, so the file must not depend on it.
  environment.culture = {.decimalSeparator = ",", .groupSeparator = ".", .negativeSign = "~"};
  using namespace Variables;
  using host::LoadAsset;
  Boot();
  LoadAsset<BoolVariable>("Flag").SetRuntimeValue(true);
  LoadAsset<FloatVariable>("Rate").SetRuntimeValue(-0.1F);
  LoadAsset<SymbolicFloatVariable>("Big").SetRuntimeValue({4, 1500, 3});
  LoadAsset<BoolListVariable>("Flags").AddElement(false);
  LoadAsset<IntListVariable>("Ids").AddElement(7);
  Boot();
  EXPECT_TRUE(LoadAsset<BoolVariable>("Flag").RuntimeValue());
  EXPECT_EQ(LoadAsset<FloatVariable>("Rate").RuntimeValue(), -0.1F);
  const auto big = LoadAsset<SymbolicFloatVariable>("Big").RuntimeValue();
  EXPECT_EQ(std::tuple(big.Symbol(), big.Number(), big.Digits()), std::tuple(4, 1500, 3));
  // The list starts as [true], so a restore that appended instead of replacing would leave more
  // than two elements.
  EXPECT_THAT(LoadAsset<BoolListVariable>("Flags").RuntimeValue(), ElementsAre(true, false));
  EXPECT_THAT(LoadAsset<IntListVariable>("Ids").RuntimeValue(), ElementsAre(7, 7));
}

}  // namespace
}  // namespace test
