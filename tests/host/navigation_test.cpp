/*
 * Builds navigation meshes over floors and boxes and walks an agent across them to see where it
 * goes, stops or waits. The fixture creates one surface and one agent at x = -3; a test lays out
 * the yard, calls Build and then looks at the mesh or the agent's way. Changes to the yard count
 * only from the next Build.
 */
#include "host/navigation/nav_agent.h"
#include "host/navigation/nav_surface.h"
#include "yard.h"

namespace test {
namespace {

using namespace host;

class NavigationTest : public YardTest {
 protected:
  bool Arrives() {
    return RunUntil([&] { return agent.HasArrived(); });
  }

  NavSurface& surface = Node::Create("Surface").Add<NavSurface>();
  Node& node = AddFigure<CapsuleCollider>("Agent", {-3, 0, 0}).GetNode();
  NavAgent& agent = node.Add<NavAgent>();
};

TEST_F(NavigationTest, WalksStraightOverOpenGroundTurningAtItsOwnSpeed) {
  for (const float x : {0.0F, 8.0F, 16.0F}) {
    for (const float z : {0.0F, 8.0F}) AddFloor(x, z);
  }
  surface.Build();
  agent.SetSpeed(5);
  agent.SetTurningSpeed(60);
  agent.SetStoppingDistance(1);
  agent.SetBaseOffset(0.25F);
  agent.SetDestination({9, 0, 9});
  EXPECT_NEAR(agent.RemainingDistance(), 15, 1e-3);
  RunFrames(30);
  // The way is 12 by 9, so 15 long, and speed 5 splits into 4 and 3. Thirty frames are half a
  // second, which at 60 degrees a second turns 30 of the 53 degrees needed; walking does not wait
  // for the turn.
  EXPECT_TRUE(Near(agent.Velocity(), {4, 0, 3}));
  EXPECT_NEAR(EulerAngles(node.Rotation()).y, 30, 0.5);

  ASSERT_TRUE(Arrives());
  // One unit short of the goal along (0.8, 0, 0.6), raised by the base offset.
  EXPECT_TRUE(Near(node.Position(), {8.2F, 0.25F, 8.4F}));
  EXPECT_TRUE(Near(node.Forward(), {0.8F, 0, 0.6F}, 0.01F));
  EXPECT_EQ(agent.Velocity(), kZero);
  EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavigationTest, RoundsObstaclesAlsoOneThatARebuildPutsInItsWay) {
  AddFloor(0);
  AddFloor(8);
  AddBox("First", kUp, {2, 2, 2});
  surface.Build();
  agent.SetDestination({11, 0, 0});
  EXPECT_GT(agent.RemainingDistance(), 14.3F);
  RunFrames(10);
  AddBox("Second", {8, 1, 0}, {2, 2, 5});
  surface.Build();

  ASSERT_TRUE(RunUntil([&] {
    // The bounds are the boxes' half sizes grown by 0.2 to the sides. The agent gets no new
    // destination after the second Build, so it has to find the new way by itself.
    EXPECT_FALSE(Bounds::Around(kZero, Vec3(1.2F)).Contains(node.Position()));
    EXPECT_FALSE(Bounds::Around({8, 0, 0}, {1.2F, 1, 2.7F}).Contains(node.Position()));
    return !agent.HasPath();
  }));
  EXPECT_TRUE(Near(node.Position(), {11, 0, 0}));
}

TEST_F(NavigationTest, GetsAsNearAsItCanToWhatItCannotReach) {
  AddFloor(0);
  AddFloor(8);
  auto& wall = AddBox("Wall", {4, 1, 0}, {0.02F, 2, 8});
  surface.Build();
  const auto reach = [&](const Vec3& destination) {
    agent.SetDestination(destination);
    EXPECT_TRUE(Arrives());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    return node.Position();
  };
  // The way ends about 0.5 before the thin wall at x = 4, and the next about 0.4 before the
  // floor's edge. Having got as near as possible counts as having arrived, with nothing remaining.
  EXPECT_TRUE(Near(reach({8, 0, 2}), {3.5F, 0, 2}, 0.15F));
  EXPECT_TRUE(Near(reach({-1, 0, -90}), {-1, 0, -3.6F}, 0.25F));
  EXPECT_TRUE(Near(reach({1, 30, 1}), {1, 0, 1}));
  wall.SetEnabled(false);
  surface.Build();
  EXPECT_TRUE(Near(reach({8, 0, 2}), {8, 0, 2}));
}

TEST_F(NavigationTest, WaitsOnNewLandUntilABuildHasSeenIt) {
  AddFloor(0);
  surface.Build();
  AddFloor(8);
  node.SetPosition({6, 0, 0});
  agent.SetDestination(kZero);
  RunFor(1);
  EXPECT_FALSE(agent.HasPath());
  EXPECT_FALSE(agent.HasArrived());
  // Without a path the distance is the straight line from x = 6. The agent sets off after the
  // Build below without being told again.
  EXPECT_EQ(agent.RemainingDistance(), 6);
  surface.Build();
  ASSERT_TRUE(Arrives());
  EXPECT_TRUE(Near(node.Position(), kZero));
}

TEST_F(NavigationTest, LeavesNoGroundInOrOnPropsAndIgnoresCharactersAndTriggers) {
  AddFloor(0);
  AddFloor(8);
  AddBox("Barn", {0, 1.5F, 0}, {4, 3, 4});
  AddBox("Crate", {8, 0.25F, 0}, {3, 0.5F, 3});
  AddBox("Zone", {4, 1, 0}, {2, 2, 2}).SetTrigger(true);
  AddFigure("Player", {4, 0, 0});
  surface.Build();
  for (const Vec3& point : {kZero, Vec3{0, 3, 0}, Vec3{8, 0.5F, 0}}) {
    // The search radius of 1 is shorter than the way from the centre to a prop's side, 2 for the
    // barn and 1.5 for the crate, so the ground beside them cannot be what is found.
    EXPECT_FALSE(SampleNavMesh(point, 1));
  }
  EXPECT_TRUE(Near(SampleNavMesh({4, 0.5F, 0}, 1).value(), {4, 0, 0}));
  EXPECT_TRUE(Near(SampleNavMesh({-3, 0, 0}, 1).value(), {-3, 0, 0}));

  node.SetPosition({0, 0, 0.5F});
  Step();
  EXPECT_TRUE(Near(node.Position(), {0, 0, 2.5F}, 0.25F));
}

TEST_F(NavigationTest, ABuildRedoesOnlyTheTilesThatChanged) {
  for (const float x : {0.0F, 8.0F, 16.0F}) AddFloor(x);
  auto& far = AddFloor(80);
  // Eight tiles belong to the three touching floors and four to the far one; those four are redone
  // when it shrinks to nothing.
  EXPECT_EQ(surface.Build(), 12);
  EXPECT_EQ(surface.Build(), 0);
  AddBox("Crate", {3, 0, 3}, kOne);
  EXPECT_EQ(surface.Build(), 1);
  far.GetNode().SetLocalScale(kZero);
  EXPECT_EQ(surface.Build(), 4);
  EXPECT_FALSE(SampleNavMesh({80, 0, 0}, 1));

  Destroy(surface);
  Step();
  EXPECT_FALSE(SampleNavMesh(kZero, 1));
}

}  // namespace
}  // namespace test
