/*
 * Plays a tree, a player and a list of owned tool ids, and checks what is thrown, which tool is in
 * hand and when the tree returns. Approach starts the scene, sets the ids and then puts the player
 * beside the tree, after which the swings run on time alone. Wood out of its pool counts the items
 * thrown; the animator's Tool is -1 while no swing is under way.
 */
#include "host/animation/animator.h"
#include "kit/gathering/gatherer.h"
#include "kit_test.h"

namespace test {
namespace {

using Gathering::GatherableSource;

const Vec3 kByTheTree{0, 0, -1.5F};

class GatheringTest : public KitTest {
 protected:
  void Approach(const std::vector<int>& tools,
                const std::string& tree = R"({"template": "Tree"})") {
    Play(R"({"template": "Player"}, )" + tree);
    Tools().SetRuntimeValue(tools);
    Put("Player", kByTheTree);
  }

  static std::string ToolInHand() {
    const Node& hand = NodeAt("Player/Hand");
    return hand.ChildCount() > 0 ? hand.Child(0).Name() : "";
  }

  static host::Animator& Animator() { return At<host::Animator>("Player"); }
};

TEST_F(GatheringTest, AHitGivesTheItemsOfEveryThresholdThatItCrosses) {
  Play(R"({"template": "Tree"})");
  auto& tree = At<GatherableSource>("Tree");
  const auto& thresholds = tree.GatherableDefinition->HitPoints;
  for (const auto [from, to, items] :
       {std::array{20, 70, 3}, {60, 100, 3}, {0, 29, 0}, {0, 100, 6}}) {
    EXPECT_EQ(thresholds.GetOutputCount(from, to), items) << from << " to " << to;
  }
  tree.TakeHit(90);
  tree.TakeHit(25);
  tree.TakeHit(25);
  // The hits add up to 140, but the tree pays out no more than the 6 items of a full 0 to 100.
  EXPECT_EQ(ItemsOut("Wood"), 6);
  RunFor(0.4F);
  EXPECT_NEAR(host::Length(NodeAt("WoodItem").Position()), 2, 1e-3);
  host::Destroy(tree.GetNode());
  RunFrames(2);
  EXPECT_EQ(ItemsOut("Wood"), 0);
}

TEST_F(GatheringTest, ATreeIsFelledInTenSwingsAndGrowsBack) {
  Approach({0});
  std::vector<int> thrown;
  // The offset keeps the samples below clear of the moments when a swing lands.
  RunFor(0.2F);
  for (int swing = 0; swing < 10; ++swing) {
    RunFor(1);
    thrown.push_back(ItemsOut("Wood"));
  }
  // Thresholds are crossed at the third, sixth and tenth swing, giving 1, 2 and 3 items.
  EXPECT_THAT(thrown, ElementsAre(0, 0, 1, 1, 1, 3, 3, 3, 3, 6));
  EXPECT_EQ(Animator().GetInt("Tool"), -1);
  RunFor(0.4F);
  EXPECT_EQ(Held("Player", "Wood"), 3);
  EXPECT_FALSE(NodeAt("Tree/Crown").IsActive());
  RunFor(0.2F);
  EXPECT_EQ(Held("Player", "Wood"), 6);

  RunFor(3.5F);
  // At 0.4 + 0.2 + 3.5 = 4.1 seconds after the last sample the tree is still depleted; by 4.5 it
  // is full-sized and being cut again.
  EXPECT_TRUE(At<GatherableSource>("Tree").Depleted());
  RunFor(0.4F);
  EXPECT_EQ(NodeAt("Tree/Crown").LocalScale(), host::kOne);
  EXPECT_EQ(Animator().GetInt("Tool"), 4);
}

TEST_F(GatheringTest, TheHighestFittingTierIsTakenAndTheEarlierOfEquals) {
  // Saw and Hatchet share a tier, so whichever id comes first in the list wins. Id 4 does not fit
  // this tree, and owning it alone leaves the hand empty.
  const std::pair<std::vector<int>, std::string> cases[] = {
      {{0, 2, 3}, "SawTool"}, {{3, 2}, "HatchetTool"}, {{4, 1, 0}, "AxeTool"}, {{4}, ""}};
  for (const auto& [owned, tool] : cases) {
    Approach(owned);
    EXPECT_EQ(ToolInHand(), tool);
    Put("Player", kAway);
    EXPECT_EQ(ToolInHand(), "");
    Quit();
  }
}

TEST_F(GatheringTest, MovingHoldsTheSwingWhereItIs) {
  Approach({2});
  RunFor(1.3F);
  EXPECT_EQ(Animator().GetFloat("Swing"), 2);
  Steer({0.1F, 0});
  RunFor(1);
  EXPECT_EQ(ItemsOut("Wood"), 0);
  EXPECT_EQ(Animator().GetInt("Tool"), -1);
  Steer({0, 0});
  // No item had come after 1.3 seconds of swinging. It comes 0.3 after stopping, so the swing went
  // on from where it was held.
  RunFor(0.3F);
  EXPECT_EQ(ItemsOut("Wood"), 1);
}

TEST_F(GatheringTest, ADestroyedSourceCountsAsLeftAndAToolMayHaveNoInterval) {
  WriteTool("Axe", R"("_gatherables": ["Oak"], "_useInterval": 0)");
  Approach({},
           R"({"template": "Tree", "name": "Sapling"}, {"template": "Tree", "position": [1, 0, 0],
    "components": {"GatherableSource": {"_destroyAfterGathered": true}}})");
  // The sapling goes while it is within reach and no tool is owned, so the tool added next has to
  // find the remaining tree.
  host::Destroy(NodeAt("Sapling"));
  Step();
  Tools().AddElement(0);
  Step();
  EXPECT_EQ(ToolInHand(), "AxeTool");
  RunFor(1);
  EXPECT_EQ(host::SceneRoot().FindChild("Tree"), nullptr);
  EXPECT_EQ(ToolInHand(), "");
  EXPECT_EQ(Animator().GetInt("Tool"), -1);
}

}  // namespace
}  // namespace test
