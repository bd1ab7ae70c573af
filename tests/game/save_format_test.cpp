/*
 * Checks the save format against byte streams built by hand in the layout of .NET's binary
 * serialization. The small helpers each write one piece of a stream, and the tests join them into
 * whole ones: one that the encoder must match exactly, an unusual one that must still be read, and
 * many that must be refused. The last test turns to `SaveSystem` and its files. Since the helpers
 * share no code with the game, an error in the encoder cannot hide in the expected bytes.
 */
#include "game/save/save_format.h"

#include "game/save/save_system.h"
#include "host/storage/files.h"
#include "support/host_test.h"

namespace test {
namespace {

using namespace Halvenmoor::Orvallo;
using namespace std::string_literals;

// Records spelled out from the format's description, with none of the game's code.

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }
// Lowest byte first, each cut to 8 bits by `Byte`: 500 becomes F4 01 00 00, and -8 becomes F8 FF
// FF FF.
std::string Int(int value) {
  return Byte(value) + Byte(value >> 8) + Byte(value >> 16) + Byte(value >> 24);
}

// The length goes first, 7 bits to a byte, with the high bit set when another byte follows. A
// length of 5000 is 39 * 128 + 8, so it is written as 88 27. Two bytes are enough up to 16383.
std::string Text(const std::string& text) {
  const auto size = static_cast<int>(text.size());
  return (size < 128 ? Byte(size) : Byte(size | 128) + Byte(size >> 7)) + text;
}

const std::string kGame = "Orvallo, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kCore = "CoreLibrary, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kEnd = Byte(11);
const std::string kNull = Byte(10);

// Names the id of the root object, then gives the game's assembly the id 2. That is the `Int(2)`
// which ends the class descriptions in the helpers below, and why object ids in the sample skip 2.
std::string Header(int root) {
  return Byte(0) + Int(root) + Int(-1) + Int(1) + Int(0) + Byte(12) + Int(2) + Text(kGame);
}
// Stands in for an object that is written elsewhere in the stream, before or after.
std::string Ref(int id) { return Byte(9) + Int(id); }
std::string String(int id, const std::string& text) { return Byte(6) + Int(id) + Text(text); }
// Another object of the same class as `first`: its names and types are not repeated, only the
// values follow.
std::string Again(int id, int first) { return Byte(1) + Int(id) + Int(first); }

// Each element type is named with its assembly, which differs for the system's own types and the
// game's.
std::string ListName(const std::string& element) {
  const bool isCore = element.starts_with("System");
  return Text("System.Collections.Generic.List`1[[" +
              (isCore ? element + ", " + kCore : "Halvenmoor.Orvallo." + element + ", " + kGame) +
              "]]");
}

// Describes a class and leaves the values to the caller. `types` holds one byte per member,
// followed by whatever details those kinds need.
std::string Record(int id, const std::string& name, const Lines& members,
                   const std::string& types) {
  std::string bytes = Byte(5) + Int(id) + Text("Halvenmoor.Orvallo." + name) +
                      Int(static_cast<int>(members.size()));
  for (const std::string& member : members) bytes += Text("<" + member + ">k__BackingField");
  return bytes + types + Int(2);
}

// A list is written as an object with three members: a reference to its array, its size and its
// version. The array's kind depends on whether the elements are a `primitive`, 1 for booleans or 8
// for integers, or objects of a class. The closing "\10\10" is octal for 8 twice, as size and
// version are integers.
std::string List(int id, const std::string& element, int primitive = 0) {
  const std::string array = primitive != 0
                                ? "\7\0\0"s + Byte(primitive)
                                : "\4\0\0"s + Text("Halvenmoor.Orvallo." + element + "[]") + Int(2);
  return Byte(4) + Int(id) + ListName(element) + Int(3) + Text("_items") + Text("_size") +
         Text("_version") + array + "\10\10";
}

// Only the head of the array: `length` elements must follow, where a run of nulls counts as
// several.
std::string Array(int id, const std::string& element, int length) {
  return Byte(7) + Int(id) + Byte(0) + Int(1) + Int(length) + Byte(4) +
         Text("Halvenmoor.Orvallo." + element) + Int(2);
}

std::string Root(int id) {
  // One kind per member, then the details in the same order: an integer, four lists and an array
  // of integers. The `s` suffix is needed, as a plain literal would end at its first zero byte.
  return Record(id, "GameData",
                {"Coin", "UnlockedIslands", "Purchasers", "InventoryDatabase", "SiloDatabase",
                 "AnimalLevels"},
                "\0\3\3\3\3\7\10"s + ListName("System.Boolean") + ListName("PurchaserData") +
                    ListName("InventoryData") + ListName("SiloData") + "\10");
}

std::string Inventory(int id) {
  return Record(id, "InventoryData", {"InventoryId", "Items"}, "\1\3" + ListName("Item"));
}

// Covers a negative coordinate, a letter outside ASCII, one filled inventory and two empty ones.
GameData Sample() {
  GameData data(500, {true, false});
  data.Purchasers = {std::make_shared<PurchaserData>(host::Vec3Int(8, 0, -8), 70)};
  const auto tomatoes = std::make_shared<ItemList>(ItemList{std::make_shared<Item>("Tomato", 9)});
  data.InventoryDatabase = {std::make_shared<InventoryData>("Player ", tomatoes),
                            std::make_shared<InventoryData>("A", std::make_shared<ItemList>()),
                            std::make_shared<InventoryData>("B", std::make_shared<ItemList>())};
  data.SiloDatabase = {std::make_shared<SiloData>("Silö", 2, std::vector{3})};
  data.AnimalLevels = {0, 4, 0};
  return data;
}

TEST(SaveFormatTest, WritesTheStandardRecordsBreadthFirstAndReadsThemBack) {
  // Ids are handed out as objects are first mentioned, and the objects follow in that order: the
  // root's lists are 3 to 7, their arrays 8 to 11, and so on. An array has room for 4 once it
  // holds anything; the one purchaser is followed by a run of 3 nulls. Both empty inventories
  // share array 26, of length 0.
  const std::string expected =
      Header(1) + Root(1) + Int(500) + Ref(3) + Ref(4) + Ref(5) + Ref(6) + Ref(7) +            //
      List(3, "System.Boolean", 1) + Ref(8) + Int(2) + Int(2) +                                //
      List(4, "PurchaserData") + Ref(9) + Int(1) + Int(1) +                                    //
      List(5, "InventoryData") + Ref(10) + Int(3) + Int(3) +                                   //
      List(6, "SiloData") + Ref(11) + Int(1) + Int(1) +                                        //
      Byte(15) + Int(7) + Int(3) + Byte(8) + Int(0) + Int(4) + Int(0) +                        //
      Byte(15) + Int(8) + Int(4) + Byte(1) + "\1\0\0\0"s +                                     //
      Array(9, "PurchaserData", 4) + Ref(12) + Byte(13) + Byte(3) +                            //
      Array(10, "InventoryData", 4) + Ref(13) + Ref(14) + Ref(15) + kNull +                    //
      Array(11, "SiloData", 4) + Ref(16) + Byte(13) + Byte(3) +                                //
      Record(12, "PurchaserData", {"x", "y", "z", "Price"}, "\0\0\0\0\10\10\10\10"s) +         //
      Int(8) + Int(0) + Int(-8) + Int(70) +                                                    //
      Inventory(13) + String(17, "Player ") + Ref(18) +                                        //
      Again(14, 13) + String(19, "A") + Ref(20) + Again(15, 13) + String(21, "B") + Ref(22) +  //
      Record(16, "SiloData", {"SiloId", "SiloLevel", "FarmerLevels"},
             "\1\0\3\10"s + ListName("System.Int32")) +
      String(23, "Silö") + Int(2) + Ref(24) +                                                  //
      List(18, "Item") + Ref(25) + Int(1) + Int(1) +                                           //
      Again(20, 18) + Ref(26) + Int(0) + Int(0) + Again(22, 18) + Ref(26) + Int(0) + Int(0) +  //
      List(24, "System.Int32", 8) + Ref(27) + Int(1) + Int(1) +                                //
      Array(25, "Item", 4) + Ref(28) + Byte(13) + Byte(3) + Array(26, "Item", 0) +             //
      Byte(15) + Int(27) + Int(4) + Byte(8) + Int(3) + Int(0) + Int(0) + Int(0) +              //
      Record(28, "Item", {"ItemId", "Amount"}, "\1\0\10"s) + String(29, "Tomato") + Int(9) + kEnd;
  EXPECT_EQ(SaveFormat::Encode(Sample()), expected);
  // Decoding and encoding again must give the same bytes, which shows that nothing is lost on the
  // way.
  EXPECT_EQ(SaveFormat::Encode(SaveFormat::Decode(expected).value()), expected);
}

/// A root whose only content is the list of inventories with id 5.
std::string RootOfInventories(int id) {
  // The values in member order: 7 coins, a run of two nulls for islands and purchasers, the list,
  // and nulls for the last two.
  return Root(id) + Int(7) + Byte(13) + Byte(2) + Ref(5) + kNull + kNull;
}

TEST(SaveFormatTest, ReadsAnyOrderWithNestedSharedAndSpareContent) {
  // The root comes last, ids may be negative, objects sit inside others, and `Item` has its
  // members swapped. The array claims 2,000,000,000 elements, of which two are real and
  // 1,999,999,998 are one run of nulls, so memory must not be set aside by the claimed length.
  const std::string bytes =
      Header(900) + String(-4, "Twin") +                                                   //
      List(5, "InventoryData") + Array(6, "InventoryData", 2'000'000'000) +                //
      Inventory(7) + Ref(-4) + Ref(30) + Again(8, 7) + Ref(-4) + Ref(30) +                 //
      Byte(14) + Int(1'999'999'998) + Int(2) + Int(77) +                                   //
      List(30, "Item") + Array(31, "Item", 1) +                                            //
      Record(32, "Item", {"Amount", "ItemId"}, "\0\1\10"s) + Int(6) + String(33, "Egg") +  //
      Int(1) + Int(0) + RootOfInventories(900) + kEnd;
  const GameData data = SaveFormat::Decode(bytes).value();
  EXPECT_EQ(data.Coin, 7);
  ASSERT_EQ(data.InventoryDatabase.size(), 2U);
  EXPECT_EQ(data.InventoryDatabase[1]->InventoryId, "Twin");
  // Compares pointers: both inventories must share one list, not hold equal copies.
  EXPECT_EQ(data.InventoryDatabase[0]->Items, data.InventoryDatabase[1]->Items);
  EXPECT_EQ(data.InventoryDatabase[0]->Items->at(0)->ItemId, "Egg");
  EXPECT_EQ(data.InventoryDatabase[0]->Items->at(0)->Amount, 6);
  // A root id of 0 means no object, which gives an empty result instead of an error.
  EXPECT_FALSE(SaveFormat::Decode(Header(0) + kEnd));
}

TEST(SaveFormatTest, RefusesHostileStreams) {
  std::string nested;
  std::string repeats = String(9, std::string(5000, 'x')) + List(5, "InventoryData") +
                        Array(6, "InventoryData", 101) + Inventory(7) + Ref(9) + kNull;
  // Builds two streams at once. `nested` opens 100 arrays, each the only element of the one
  // before. `repeats` adds 100 inventories to the first, and all 101 point to one string of 5000
  // characters, so a short stream would unfold to 505,000.
  for (int id = 100; id < 200; ++id) {
    nested += Array(id, "Item", 1);
    repeats += Again(id, 7) + Ref(9) + kNull;
  }
  // Each case names part of its message, so a stream refused for another reason still fails the
  // test. The two "cut short" cases claim 2,000,000,000 integers and a text of 2,147,483,647 bytes
  // with nothing behind them.
  const std::vector<std::pair<std::string, std::string>> cases{
      {Record(1, "Launcher", {}, ""), "a class that no level save holds"},
      {Inventory(1) + kNull + kNull, "expected a Halvenmoor.Orvallo.GameData"},
      {Record(1, "GameData", {}, ""), "lacks <Coin>"},
      {RootOfInventories(1), "object 5 is missing"},
      {RootOfInventories(1) + String(5, "text"), "of the wrong kind"},
      {RootOfInventories(1) + List(5, "InventoryData") + Array(6, "InventoryData", 0) + Int(1) +
           Int(0),
       "does not fit its array"},
      {RootOfInventories(1) + repeats + Int(101) + Int(0), "repeats its content"},
      {Byte(15) + Int(1) + Int(2'000'000'000) + Byte(8), "cut short"},
      {Byte(6) + Int(1) + "\xFF\xFF\xFF\xFF\x07", "cut short"},
      {Array(1, "Item", 2) + Byte(13) + Byte(3), "run of nulls"},
      {String(1, "a") + String(1, "b"), "no id of its own"},
      {Again(1, 1), "before it is described"},
      {nested, "nested too deeply"},
  };
  for (const auto& [records, reason] : cases) {
    const std::string bytes = Header(1) + records + kEnd;
    EXPECT_THAT([&] { SaveFormat::Decode(bytes); },
                ::testing::ThrowsMessage<host::Failure>(HasSubstr(reason)));
  }
  // Every shorter beginning of a valid stream must be refused, even the one that lacks only the
  // closing byte.
  const std::string whole = SaveFormat::Encode(Sample());
  for (std::size_t size = 0; size < whole.size(); ++size) {
    ASSERT_THROW(SaveFormat::Decode(whole.substr(0, size)), host::Failure);
  }
}

using SaveSystemTest = HostTest;

// "level03" must not answer to "Level03", even where the file system ignores case, and a file set
// aside as damaged does not count as a save.
TEST_F(SaveSystemTest, FindsSavesByExactNameAndTheNewestByItsTime) {
  StartWith();
  EXPECT_FALSE(SaveSystem::GetLatestSaveFileName());
  EXPECT_FALSE(SaveSystem::LoadData("Level01"));
  for (const char* name : {"Level02", "level03", "Level01"}) SaveSystem::SaveData(Sample(), name);
  // Files written in quick succession can carry the same time, so one is moved an hour ahead to be
  // clearly the newest.
  const auto later = std::filesystem::file_time_type::clock::now() + std::chrono::hours(1);
  std::filesystem::last_write_time(SaveSystem::PathOf("Level02"), later);
  host::ReplaceFile(host::DataFolder() / "Level04.dat.damaged", "");

  EXPECT_EQ(SaveSystem::GetLatestSaveFileName(), "Level02");
  EXPECT_TRUE(SaveSystem::SaveFileExists("Level01"));
  EXPECT_FALSE(SaveSystem::SaveFileExists("Level03") || SaveSystem::SaveFileExists("Level04"));
  EXPECT_EQ(SaveSystem::LoadData("Level01")->Coin, 500);
  host::ReplaceFile(SaveSystem::PathOf("Level01"), "junk");
  EXPECT_THROW(SaveSystem::LoadData("Level01"), SaveSystem::DamagedSave);
}

}  // namespace
}  // namespace test
