/*
 * Covers the life of items: lending from pools, lookups of owned tools, slot positions, stacking
 * in an inventory, tweens and counting. Items come from a pool through Kind or Stock, move between
 * inventories and nodes, and go back with ReleaseToPool. Ref variables follow items that may be
 * destroyed and are tested for that. Errors and warnings that a test provokes are taken from the
 * log and compared.
 */
#include "host/scene/scenes.h"
#include "kit/gathering/gathering_tool_database.h"
#include "kit/helpers/tween_feedbacks.h"
#include "kit/helpers/tween_helper.h"
#include "kit/storage/lumora_helper.h"
#include "kit_test.h"

namespace test {
namespace {

using ItemsTest = KitTest;

TEST_F(ItemsTest, APoolKeepsOneMoreThanItsSizeAndLendsTheOldestFirst) {
  Play();
  auto& pool = *Kind("Wood").Pool;
  std::vector<Ref<Item>> items;
  for (int i = 0; i < 6; ++i) items.emplace_back(pool.Get());
  for (const auto& item : items) item->ReleaseToPool();
  items[1]->ReleaseToPool();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("released twice")));
  Step();
  EXPECT_EQ(ItemsOut("Wood"), 0);
  // Four of the six are kept and the last two released are destroyed. The second release of
  // items[1] is refused, so it is not queued twice.
  EXPECT_FALSE(items[4] || items[5]);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(&pool.Get(), items[i].Get());
  pool.Get();
  // The four kept items are out again, so the fifth Get has to make a new one.
  EXPECT_EQ(ItemsOut("Wood"), 5);
}

TEST_F(ItemsTest, APoolStartsAfreshInANewSceneButADelayedCallStillComes) {
  Play();
  Kind("Wood").Pool->Get().ReleaseToPool();
  bool called = false;
  Helpers::TweenHelper::DelayedCall(1, [&] { called = true; });
  host::LoadScene("Test");
  // The call still comes with game time stopped, so its delay does not follow the time scale.
  host::SetTimeScale(0);
  RunFor(1.1F);
  EXPECT_TRUE(called);
  // The item released earlier went with the old scene; the pool must make a new one and not lend
  // the dead one.
  Kind("Wood").Pool->Get();
  EXPECT_EQ(ItemsOut("Wood"), 1);
  EXPECT_THAT(host::SceneRoot().FindAllInChildren<Pools::PoolInformer>(), SizeIs(1));
}

TEST_F(ItemsTest, ALookupFollowsTheSavedIdsAndSkipsThoseOutOfRange) {
  Play();
  const auto owned = [] {
    Lines names;
    auto& lookup = host::LoadAsset<Data::Database::GatheringToolDefinitionLookup>("OwnedTools");
    for (const auto& tool : lookup.AvailableObjects()) names.push_back(tool ? tool->Name() : "gap");
    return names;
  };
  Tools().AddElement(2);
  EXPECT_THAT(owned(), ElementsAre("Saw"));
  Tools().AddElement(0);
  Tools().AddElement(2);
  EXPECT_THAT(owned(), ElementsAre("Saw", "Axe"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("You are trying to add element 2 twice into the Tools list"));

  Tools().SetRuntimeValue({5, 1, -1, 4});
  // 5 and -1 are out of range and are skipped with a warning each. Id 1 is in range but has no
  // tool, so it stays in the result as a gap.
  EXPECT_THAT(owned(), ElementsAre("gap", "Pick"));
  EXPECT_THAT(TakeWarnings(), SizeIs(2));
}

TEST(SlotsTest, FillColumnsThenRowsThenLayers) {
  using Helpers::LumoraHelper::GetPoint;
  // Three columns along x and two rows along z are centred on the origin, so slot 6 opens the
  // second layer. Slot 12 lies beyond the two layers given and simply goes higher.
  const std::pair<int, Vec3> slots[] = {{0, {-0.5F, 0, -0.25F}},    {1, {0, 0, -0.25F}},
                                        {2, {0.5F, 0, -0.25F}},     {3, {-0.5F, 0, 0.25F}},
                                        {6, {-0.5F, 0.5F, -0.25F}}, {12, {-0.5F, 1, -0.25F}}};
  for (const auto& [slot, point] : slots) {
    EXPECT_EQ(GetPoint(slot, {2, 3, 2, 0.5F, 0.5F, 0.5F}), point) << slot;
  }
  // Counts of 0 must not divide by zero. The slots run on along x: 3 - (0 - 1) / 2 = 3.5.
  EXPECT_EQ(GetPoint(3, {0, 0, 0, 1, 1, 1}), Vec3(3.5F, 0, 0.5F));
}

TEST_F(ItemsTest, AStackClosesItsGapAndTheCountedPartShrinksItsItems) {
  Play(R"({"template": "Crate", "position": [4, 0, 0]})");
  auto& crate = At<Inventory>("Crate");
  std::vector<int> counts;
  crate.ItemAdded.Add(crate, [&](Item&, int count) { counts.push_back(count); });
  crate.ItemRemoved.Add(crate, [&](Item&, int count) { counts.push_back(-count); });
  for (const char* kind : {"Wood", "Stone", "Wood", "Gem"}) Stock("Crate", kind);
  RunFor(0.4F);

  Ref<Item> item;
  ASSERT_TRUE(crate.TryRemove(Kind("Stone"), item));
  EXPECT_EQ(item->GetNode().Parent(), nullptr);
  // Gem reports 1 because it is counted apart from the three stacked items. The removal reports
  // the 2 that are left in the stack.
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 1, -2));
  RunFor(0.15F);
  ASSERT_TRUE(crate.Contains(Kind("Wood"), item));
  // The second Wood has moved into the place the Stone left.
  EXPECT_TRUE(Near(item->GetNode().Position(), {4, 0, -0.25F}));
  EXPECT_FALSE(crate.TryRemove(Kind("Stone"), item));
  // A failed removal also clears the reference passed in.
  EXPECT_FALSE(item);

  ASSERT_TRUE(crate.TryRemoveLastInvisibleItem(item));
  // The item is shrunk to the smallest positive float, not to zero, and gets its own scale back on
  // release.
  EXPECT_EQ(item->GetNode().LocalScale(), Vec3(std::numeric_limits<float>::denorm_min()));
  item->ReleaseToPool();
  EXPECT_EQ(item->GetNode().LocalScale(), Vec3(0.5F));
}

TEST_F(ItemsTest, TheStockJumpsLandInASlotOrInsideTheirNewParent) {
  Play(R"({"name": "Shelf", "position": [4, 0, 0], "rotation": 90})");
  Item& shelved = Kind("Wood").Pool->Get();
  Node& swallowed = Kind("Wood").Pool->Get().GetNode();
  int landings = 0;
  Helpers::TweenHelper::JumpOrganized(shelved, NodeAt("Shelf"), {1, 3, 1, 1, 1, 1}, 2, 0.3F, 5,
                                      [&] { ++landings; });
  Helpers::TweenHelper::SetParentAndJump(swallowed, NodeAt("Shelf"), [&] { ++landings; });
  RunFor(0.5F);
  EXPECT_EQ(landings, 2);
  // Slot 5 in rows of three is column 2, layer 1, so 1, 1, 0 on the shelf. The shelf's turn of 90
  // degrees takes x to -z, which gives 4, 1, -1.
  EXPECT_TRUE(Near(shelved.GetNode().Position(), {4, 1, -1}));
  EXPECT_TRUE(Near(swallowed.Position(), {4, 0, 0}));
  EXPECT_FALSE(swallowed.IsActive());
}

TEST_F(ItemsTest, AFeedbackFinishesTheRunningOneBeforeItStarts) {
  WriteAsset("Punch", R"({"type": "PunchScaleFeedback", "_targetScale": 0.5})");
  Play(R"({"name": "Rock"})");
  auto& punch = host::LoadAsset<TweenFeedbacks::PunchScaleFeedback>("Punch");
  Node& rock = NodeAt("Rock");
  punch.Play(rock);
  RunFor(0.1F);
  ASSERT_GT(rock.LocalScale().x, 1.1F);
  punch.Play(rock);
  // The second Play first completes the running punch, so the scale is back at 1 at once. Starting
  // from the stretched scale would leave the rock too large.
  EXPECT_EQ(rock.LocalScale(), host::kOne);
  RunFor(0.6F);
  EXPECT_EQ(rock.LocalScale(), host::kOne);
}

TEST_F(ItemsTest, ARegistererMissesOnlyTheRandomRemovals) {
  Play(R"({"template": "Player"}, {"template": "WoodItem",
    "components": {"FeedInventoryOneTime": {"_inventory": "Player", "_item": "."}}})");
  auto& bag = At<Inventory>("Player");
  Stock("Player", "Wood", 2);
  Stock("Player", "Gem", 2);
  Ref<Item> item;
  bag.TryRemoveLastVisibleItem(item);
  int taken = 0;
  while (bag.TryRemoveRandomItem(item)) ++taken;
  // Two Wood, two Gem and the one fed in make 5, and the removal above leaves 4.
  EXPECT_EQ(taken, 4);
  EXPECT_TRUE(bag.IsEmpty());
  // The count went from 3 to 2 with the visible removal and did not follow the random ones, though
  // the bag is empty.
  EXPECT_EQ(Counter("WoodCount").RuntimeValue(), 2);
}

}  // namespace
}  // namespace test
