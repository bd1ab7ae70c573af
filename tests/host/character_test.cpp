/*
 * Drives a character controller, and later a physics body, against floors, walls and growing
 * props, and compares where they end with positions worked out from the sizes. Walk moves the
 * shared walker frame by frame and records how far it ever gets from height 0. That record is not
 * reset within a test, so a later check also covers the earlier walks.
 */
#include "yard.h"

namespace test {
namespace {

using namespace host;

class CharacterTest : public YardTest {
 protected:
  /// A step and then a fall in each frame, as the player does it.
  void Walk(const Vec3& velocity, float seconds, float frame = kFrame) {
    for (int i = 0; i < RoundToInt(seconds / frame); ++i) {
      // Gravity is added even after the reset, so a grounded walker is still pressed down a little
      // in each frame, which keeps it in touch with the floor.
      if (walker.IsGrounded()) fallSpeed = 0;
      fallSpeed += 9.81F * frame;
      walker.Move(velocity * frame);
      walker.Move(kUp * -fallSpeed * frame);
      Step(frame);
      farthestFromGround = std::max(farthestFromGround, std::abs(node.Position().y));
    }
  }

  // Must stay declared before node, which is initialized from it.
  CharacterController& walker = AddFigure("Walker", kZero);
  Node& node = walker.GetNode();
  float fallSpeed = 0;
  float farthestFromGround = 0;
};

TEST_F(CharacterTest, CrossesSeamsAndOtherCharactersAtFullSpeed) {
  for (const float x : {200.0F, 208.0F, 216.0F}) AddFloor(x).GetNode().SetRotation(Euler(0, 90, 0));
  AddFigure("Other", {206, 0, 0});
  node.SetPosition({200, 0, 0});
  Walk({3.5F, 0, 0}, 4);
  // 200 + 3.5 * 4 = 214: neither the seams nor the other character in the way at 206 cost any
  // distance.
  EXPECT_TRUE(Near(node.Position(), {214, 0, 0}, 0.01F));
  EXPECT_LT(farthestFromGround, 0.001F);
  EXPECT_TRUE(walker.IsGrounded());

  // Another 10.5 units would end at 224.5, beyond the last floor, so the walker has to fall.
  Walk({3.5F, 0, 0}, 3);
  EXPECT_FALSE(walker.IsGrounded());
  EXPECT_LT(node.Position().y, -1);
}

TEST_F(CharacterTest, SlidesAlongThinWallsIntoTheCornerAtAnyFrameRate) {
  AddFloor(0);
  AddBox("East 1", {3, 1, -1}, {0.02F, 2, 4});
  // Meets the first wall at z = 1, so the slide towards z = 2 has to cross a seam.
  AddBox("East 2", {3, 1, 3}, {0.02F, 2, 4});
  AddBox("North", {0, 1, 3}, {8, 2, 0.02F});
  for (const float frame : {kFrame, kLongestFrame}) {
    node.SetPosition(kZero);
    // At 60 frames a second this is 0.5 units a frame, 25 times the thickness of the wall, so
    // testing only the end position would miss it.
    Walk({30, 0, 2}, 1, frame);
    // The wall's face is at 3 - 0.01 = 2.99, and the walker's radius of 0.5 leaves 2.49.
    EXPECT_TRUE(Near(node.Position(), {2.49F, 0, 2}, 0.01F));
    Walk({30, 0, 30}, 1, frame);
    EXPECT_TRUE(Near(node.Position(), {2.49F, 0, 2.49F}, 0.01F));
  }
}

TEST_F(CharacterTest, StepsOverALowEdgeButClimbsNoCrate) {
  AddFloor(0);
  AddBox("Deck", {2.5F, 0, 0}, {3, 0.2F, 8});
  AddBox("Crate", {3, 0.25F, 0}, {1, 0.5F, 8});
  for (const float frame : {kFrame, kLongestFrame}) {
    node.SetPosition(kZero);
    Walk({6, 0, 0}, 2, frame);
    // The deck's top at 0.1 is climbed, but the crate rises 0.4 above it and stops the walker at
    // 2.5 - 0.5 = 2.
    EXPECT_TRUE(Near(node.Position(), {2, 0.1F, 0}, 0.02F));
  }
}

TEST_F(CharacterTest, StaysOnTheLandAndFreeWhenAPropGrowsAroundIt) {
  AddFloor(0);
  auto& wall = AddBox("Wall", {4, 1, 0}, {0.1F, 2, 8});
  auto& prop = AddBox("Prop", kZero, kOne);
  // Raises the box of height 2 so that its bottom stays at the node while the node's scale grows
  // from zero.
  prop.SetCenter(kUp);
  struct Case {
    Vec3 walker, prop, size;
    bool hasWall;
  };
  for (const Case& each :
       {Case{kZero, kZero, {2, 2, 2}, true}, Case{{3.2F, 0, 0}, {2.8F, 0, 0}, {2, 2, 2}, true},
        Case{{3.2F, 0, 0}, {2.8F, 0, 0}, {2, 2, 7.9F}, true},
        Case{{3.5F, 0, 0}, {3, 0, 0}, {2, 2, 7.9F}, false}}) {
    wall.SetEnabled(each.hasWall);
    node.SetPosition(each.walker);
    prop.SetSize(each.size);
    prop.GetNode().SetPosition(each.prop);
    prop.GetNode().SetLocalScale(kZero);
    tween::Scale(prop.GetNode(), kOne, 1).Ease(Ease::OutBounce);
    Walk(kZero, 1.5F);
    // With the wall, 3.95 less the radius is 3.45. Without it, the centre may go no further than
    // about x = 4.
    EXPECT_LT(node.Position().x, each.hasWall ? 3.46F : 4.01F);
    const Vec3 before = node.Position();
    Walk({-2, 0, 0}, 1);
    // Free movement would cover 2 units in this second. A walker that is stuck in the prop would
    // cover far less.
    EXPECT_GT(Distance(node.Position(), before), 1.9F);
    EXPECT_LT(farthestFromGround, 0.02F);
  }
}

TEST_F(CharacterTest, StandsItsGroundWhileAWalledIslandBouncesUpBesideIt) {
  AddFloor(0);
  AddBox("Own Wall", {4, 1, 0}, {0.2F, 2, 8});
  Node& island = AddNode("Island", {8, 0, 0});
  AddFloor(8).GetNode().SetParent(&island);
  AddBox("Thick Wall", {4, 1, 0}, {1, 2, 8}).GetNode().SetParent(&island);
  // Shrunk only after its floor and wall are attached, so that they grow back to the places given
  // above.
  island.SetLocalScale(kZero);
  tween::Jump(island, island.Position(), 2, 1, 1).Ease(Ease::OutBounce);
  tween::Scale(island, kOne, 1).Ease(Ease::OutBounce);
  node.SetPosition({3.4F, 0, 0});
  Walk({3, 0, 0}, 1.5F);
  // The thick wall's near face ends at x = 3.5 and pushes the walker from 3.4 back to 3, although
  // it keeps walking the other way.
  EXPECT_TRUE(Near(node.Position(), {3, 0, 0}, 0.01F));
  EXPECT_LT(farthestFromGround, 0.02F);
}

TEST_F(CharacterTest, IsFreedFromAFloorAndAWallThatItWasPutInto) {
  AddFloor(0);
  AddBox("Wall", {4, 1, 0}, {0.1F, 2, 8});
  node.SetPosition({3.8F, -0.7F, 0});
  Walk({3, 0, 0}, 1);
  EXPECT_TRUE(Near(node.Position(), {3.45F, 0, 0}, 0.01F));
}

TEST_F(CharacterTest, ABodyFallsGlidesStopsAtAWallAndCanBeTeleported) {
  AddFloor(0);
  AddBox("Wall", {3, 1, 0}, {1, 2, 8});
  Node& runner = AddFigure<CapsuleCollider>("Runner", {-3, 1, 0}).GetNode();
  auto& body = runner.Add<Body>();
  RunFor(1);
  EXPECT_TRUE(Near(runner.Position(), {-3, 0, 0}));
  EXPECT_EQ(body.Velocity(), kZero);

  body.SetVelocity({6, 0, 0});
  RunFrames(3);
  for (int i = 0; i < 12; ++i) {
    const Vec3 before = runner.Position();
    Step();
    // Physics steps last 0.02 seconds and frames 1/60, so raw steps would give uneven moves. An
    // equal 6 / 60 = 0.1 in each frame needs the shown position to be smoothed between steps.
    EXPECT_TRUE(Near(runner.Position() - before, {0.1F, 0, 0}));
  }
  RunFor(1);
  // The wall's face at 2.5 less the radius of 0.5.
  EXPECT_TRUE(Near(runner.Position(), {2, 0, 0}));

  body.SetVelocity(kZero);
  runner.SetPosition({-2, 0, 2});
  RunFrames(3);
  EXPECT_TRUE(Near(runner.Position(), {-2, 0, 2}));
  body.SetVelocity({2, 0, 0});
  RunFor(1);
  EXPECT_TRUE(Near(runner.Position(), {0, 0, 2}, 0.1F)) << "the teleport changed its speed";
}

}  // namespace
}  // namespace test
