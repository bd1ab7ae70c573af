/*
 * Follows items from their definitions through the inventory and its HUD lines to the drops that
 * fly about the world. Definitions are looked up by id, and drops are borrowed from pools that
 * must be registered first. Mistakes such as an unknown id or a missing pool bring a warning
 * rather than a failure, so the tests collect the warnings along with the results.
 */
#include "game/items/drops.h"
#include "game/items/item_database.h"
#include "game/items/pool_manager.h"
#include "game_test.h"

namespace test {
namespace {

using ItemsTest = GameTest;

TEST_F(ItemsTest, TheFirstDefinitionOfAnIdStays) {
  // Claims an id that "Items/Apple" already has, with another price, so the price tells which
  // definition was kept.
  WriteAsset("Items/Zapple", R"({"type": "ItemData", "itemId": "Apple", "price": 1})");
  StartWith();
  EXPECT_EQ(ItemDatabase::GetItemDataById("Apple")->Price(), 1200);
  EXPECT_FALSE(Item("Pear", 1).Data());
  EXPECT_THAT(TakeWarnings(), ElementsAre("Duplicate item ID Apple found. Skipping...",
                                          "Item Data with ID: Pear not found."));
}

// Adding to a full `INT_MAX` must not overflow, neither in the entry nor in the sum, where 3
// tomatoes come on top. Taking 5 from 3 stops at 0, and the line stays in the HUD until a later
// call removes the entry.
TEST_F(ItemsTest, AmountsStayInRangeAndTheHudMirrorsThem) {
  Play();
  Bag().AddItem("Tomato", 3);
  Bag().AddItem("Apple", INT_MAX);
  Bag().AddItem("Apple", 1);
  EXPECT_EQ(Bag().SumItems(), INT_MAX);
  Bag().SubtractItem("Tomato", 5, true);
  Bag().SubtractItem("Tomato", 5, false);
  EXPECT_THAT(TextsOf(Widget("Items")), ElementsAre("0", "2.15b"));
  Bag().SubtractItem("Tomato", 5, true);
  Step();
  EXPECT_THAT(TextsOf(Widget("Items")), ElementsAre("2.15b"));
  EXPECT_EQ(Widget("Items/ItemInfo/Icon").Get<host::Image>().GetSprite()->Name(), "Apple");
  Bag().SubtractItem("Tomato", 1, true);
  EXPECT_THAT(TakeWarnings(), ElementsAre("Item with ID: Tomato not found in inventory."));
}

// The first round only creates the entries and reports nothing. In the second, adding 0 to an
// existing entry is enough. Four items give three events, because both fish share "first_fishing".
TEST_F(ItemsTest, AFirstTimeNeedsAnExistingEntryAndComesOncePerDevice) {
  Play();
  for (const char* id : {"Tomato", "Apple", "Goldfish", "Sunfish"}) Bag().AddItem(id, 1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  for (const char* id : {"Tomato", "Apple", "Sunfish", "Goldfish"}) Bag().AddItem(id, 0);
  EXPECT_THAT(TakeEvents(),
              ElementsAre("first_harvest_tomato", "first_harvest_apple", "first_fishing"));
  Reopen();
  Bag().AddItem("Tomato", 1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(ItemsTest, APoolGrowsWhenDryAndLendsInOrderOfReturn) {
  Play();
  PoolManager& pools = *PoolManager::Instance();
  pools.RegisterItem(*Item("Apple", 0).Data(), 1);
  // Has no effect on a pool that exists: with 50 more apples, the second spawn below would not
  // find it empty.
  pools.RegisterItem(*Item("Apple", 0).Data(), 50);
  const Ref<Node> first = pools.SpawnObject("Apple");
  const Ref<Node> second = pools.SpawnObject("Apple");
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Instantiating Apple because pool is empty!")));
  // Returned in reverse, so that the next two spawns show the queue's order: first back, first
  // out.
  pools.ReturnObject(*second);
  pools.ReturnObject(*first);
  EXPECT_EQ(DropsOut("Apple"), 0);
  EXPECT_EQ(pools.SpawnObject("Apple"), second);
  EXPECT_EQ(pools.SpawnObject("Apple"), first);
  pools.ReturnObject(Node::Create("Stray"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("No pool found for object: Stray"));
}

TEST_F(ItemsTest, AHopEndsOnTimeWithOrWithoutADrop) {
  Play();
  const Ref<Node> coin = BorrowCoin({0, 2, 0});
  // No stall has set up a pool for apples here, so this borrows nothing.
  const Ref<Node> none = BorrowDrop(*Item("Apple", 0).Data(), host::kZero);
  EXPECT_THAT(TakeWarnings(), ElementsAre("Pool with name Apple doesn't exist! Setup a Stall that "
                                          "accepts Apple first!"));
  int landed = 0;
  // The callback must come even without a drop, or whatever waits for the landing would wait
  // forever. Both hops end on the 60th frame, not before.
  for (const auto& drop : {coin, none}) HopDrop(drop, {3, 0, 0}, World(), [&] { ++landed; });
  RunFrames(59);
  EXPECT_EQ(landed, 0);
  Step();
  EXPECT_EQ(landed, 2);
  EXPECT_TRUE(Near(coin->Position(), {3, 0, 0}));
  EXPECT_FALSE(coin->IsActive());
}

}  // namespace

}  // namespace test
