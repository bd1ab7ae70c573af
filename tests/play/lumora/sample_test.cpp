/*
 * Plays the sample along fixed courses and checks what each errand leaves behind. Every test
 * starts anew in town and relies on the inherited errands to fail by themselves when they get
 * stuck. The steps within a test build on each other: money, tools and the bridge from earlier
 * ones are needed later.
 */
#include "host/ui/label.h"
#include "kit/levelgen/pieces.h"
#include "shipped_sample.h"

namespace test {
namespace {

using LevelGeneration::Group;
using LevelGeneration::Portal;
using LevelGeneration::Tile;
using ::testing::SizeIs;

const Vec2 kNorth{0, 1};
const Vec2 kEast{1, 0};

class Sample : public ShippedSample {
 protected:
  Sample() {
    Start();
    AwaitTown();
  }

  static std::string TextAt(std::string_view path) { return At<host::Label>(path).Text(); }
};

TEST_F(Sample, IsPlayedThroughAndKeepsItsMoneyAndTool) {
  // Timed with the first axe, as the measure for the bought one below.
  const float slowly = Gather(NodeAt("Woods/Pine"));
  EXPECT_EQ(ToolInHand(), "Axe");
  Earn(140);
  const int earned = Money();
  BuyAxe();
  HireWorker();
  // The 140 earned covers both purchases, 60 and 80. More may have come in, so the check starts
  // from the real sum.
  EXPECT_EQ(Money(), earned - 60 - 80);

  EXPECT_LT(Gather(NodeAt("Woods/Pine")), slowly / 2.5F);
  EXPECT_EQ(ToolInHand(), "GoldenAxe");
  const int idle = Money();
  RunFor(30);
  EXPECT_GE(Money(), idle + 20) << "the worker sells apples";

  PayPlanks();
  // With only the planks paid, three seconds of pushing north must not get past z = 12.
  WalkTo({0, 0, 8});
  Push(kNorth, 3);
  EXPECT_LT(Here().z, 12) << "half of the bridge is paid for";
  PayStones();
  // Empties the player's inventory, so that the counts after plundering are the level's yield
  // alone.
  SellToTrader();

  EnterLevel();
  EXPECT_THAT(InLevel<Tile>(), SizeIs(6));
  EXPECT_THAT(InLevel<Group>(), SizeIs(4));
  Plunder();
  EXPECT_EQ(Carried("Ingot"), 2);
  EXPECT_GT(Carried("Gem"), 0);
  EXPECT_EQ(TextAt("Hud/Gems/Text"), std::to_string(Carried("Gem")));
  // Portals are sorted from south to north: the last leads to the middle of town, the first back
  // to where it stands.
  LeaveBy(InLevel<Portal>().back()->GetNode());
  EXPECT_TRUE(Near(Here(), host::kZero, 0.5F));
  EXPECT_THAT(InLevel<Tile>(), IsEmpty());
  SellToTrader();
  EXPECT_EQ(TextAt("Hud/Gems/Text"), "0");

  EnterLevel();
  // Read beforehand, as the portal is gone after leaving.
  const Vec3 back = InLevel<Portal>().front()->GetNode().Position();
  LeaveBy(InLevel<Portal>().front()->GetNode());
  RunFor(1);
  EXPECT_TRUE(Near(Here(), back, 1.2F));
  EXPECT_THAT(InLevel<Tile>(), IsEmpty());

  const int saved = Money();
  Restart();
  AwaitTown();
  EXPECT_EQ(TextAt("Hud/Money/Text"), std::to_string(saved));
  Gather(NodeAt("Woods/Pine"));
  EXPECT_EQ(ToolInHand(), "GoldenAxe");
  StandOn("Smithy/ToolShop/Mark");
  EXPECT_TRUE(NodeAt("Smithy/ToolShop/Popup/Canvas/Card/Owned").IsActive());
  EXPECT_FALSE(NodeAt("Smithy/ToolShop/Popup/Canvas/Card/Buy").IsActive());
}

TEST_F(Sample, TheChestTheQuarryAndTheOrchardPayToo) {
  // Tried with an empty purse: the tap must neither cost anything nor make the tool owned.
  BuyAxe();
  EXPECT_EQ(Money(), 0);
  EXPECT_FALSE(NodeAt("Smithy/ToolShop/Popup/Canvas/Card/Owned").IsActive());

  OpenChest(NodeAt("Square/Chest"), "Chest");
  Mine(3);
  EXPECT_EQ(ToolInHand(), "Pick");
  SellToTrader();
  // 20 from the chest and 4 for each of three stones make 32. Ten apples or more, at 2 each, then
  // bring at least 52.
  EXPECT_EQ(Money(), 20 + 3 * 4);
  SellApples();
  EXPECT_GE(Money(), 32 + 10 * 2);
}

TEST_F(Sample, TheLastIsletIsClosedBehindItsPortal) {
  PayPlanks();
  PayStones();
  EnterLevel();
  const Vec3 portal = InLevel<Portal>().back()->GetNode().Position();
  WalkTo(portal - host::kForward * 2.5F);
  // Goes round the portal: aside to the east, past it, back into line and on north. The player has
  // to be stopped about 3.35 beyond it.
  Push(kEast, 0.4F);
  Push(kNorth, 1);
  Push(-kEast, 0.4F);
  Push(kNorth, 2);
  EXPECT_TRUE(Near(Here(), portal + host::kForward * 3.35F, 0.5F));
}

}  // namespace
}  // namespace test
