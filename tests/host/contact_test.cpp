/*
 * Checks which pairs of colliders report contacts, and what overlap, ray and navigation queries
 * find. Listeners write a line for each enter and exit into one shared list, with + for entering
 * and - for leaving. Hear runs a few frames and then takes that list, so a test changes the scene,
 * calls Hear and compares both the lines and their order. Each Hear also clears the way for the
 * next one.
 */
#include "host/graphics/mesh.h"
#include "host/navigation/nav_agent.h"
#include "host/navigation/nav_surface.h"
#include "host/physics/queries.h"
#include "yard.h"

namespace test {
namespace {

using namespace host;

class Listener final : public Component {
 public:
  // Set by Listen right after the component is added. The handlers use it without a check, so it
  // must be set before the first contact.
  Lines* heard = nullptr;
  std::function<void()> whenEntered;

 private:
  void OnEntered(Node& other) override {
    // Runs before the line is written, so an exit delivered from inside the callback would show up
    // ahead of its own enter.
    if (whenEntered) whenEntered();
    heard->push_back(GetNode().Name() + " +" + other.Name());
  }
  void OnExited(Node& other) override { heard->push_back(GetNode().Name() + " -" + other.Name()); }
};

class ContactTest : public YardTest {
 protected:
  // Quits here because heard is destroyed before the base class destructor runs, while listeners
  // still point to it.
  ~ContactTest() override { Quit(); }

  Listener& Listen(const Component& beside) {
    auto& listener = beside.GetNode().Add<Listener>();
    listener.heard = &heard;
    return listener;
  }

  BoxCollider& AddZone(const std::string& name, const Vec3& centre = kUp) {
    auto& zone = AddBox(name, centre, {2, 2, 2});
    zone.SetTrigger(true);
    Listen(zone);
    return zone;
  }

  Lines Hear() {
    // Four frames last 0.067 seconds, enough for physics steps of 0.02 to notice a change.
    RunFrames(4);
    return std::exchange(heard, {});
  }

  Lines heard;
};

TEST_F(ContactTest, EveryEndingGivesOneExitToEachSideThatIsLeft) {
  // The rows below capture these two by reference, so each row acts on the zone and player made
  // for its own turn of the loop.
  Ref<Collider> zone;
  Ref<CharacterController> player;
  const Lines both{"Zone -Player", "Player -Zone"};
  const auto teleport = [&](const Vec3& position) {
    player->SetEnabled(false);
    player->GetNode().SetPosition(position);
    player->SetEnabled(true);
  };
  const std::vector<std::pair<std::function<void()>, Lines>> endings{
      {[&] {
         player->Move({5, 0, 0});
       },
       both},
      {[&] {
         teleport({5, 0, 0});
       },
       both},
      {[&] { teleport(kZero); }, {both[0], both[1], "Zone +Player", "Player +Zone"}},
      {[&] {
         zone->GetNode().SetPosition({5, 0, 0});
       },
       both},
      {[&] { zone->GetNode().SetLocalScale(kZero); }, both},
      {[&] { zone->SetTrigger(false); }, both},
      {[&] { zone->SetEnabled(false); }, both},
      {[&] { Destroy(*zone); }, both},
      {[&] { zone->GetNode().SetActive(false); }, {both[1]}},
      {[&] { Destroy(zone->GetNode()); }, {both[1]}},
      {[&] { Destroy(player->GetNode(), 0.01F); }, {both[0]}},
  };
  int row = 0;
  for (const auto& [end, expected] : endings) {
    SCOPED_TRACE(row++);
    zone = AddZone("Zone");
    player = AddFigure("Player", kZero);
    Listen(*player);
    EXPECT_THAT(Hear(), ElementsAre("Zone +Player", "Player +Zone"));
    player->Move({0.1F, 0, 0});
    // Moving about inside the zone must not repeat the enter.
    EXPECT_THAT(Hear(), IsEmpty());
    end();
    EXPECT_EQ(Hear(), expected);
    for (const auto& node : SceneRoot().Children()) Destroy(*node);
    // Both sides go at once here, so neither is left to hear an exit.
    EXPECT_THAT(Hear(), IsEmpty());
  }
}

TEST_F(ContactTest, AHandlerMaySwitchTriggersOffWithoutBeingInterrupted) {
  AddFigure("Player", kZero);
  auto& first = AddZone("First");
  auto& second = AddZone("Second");
  At<Listener>("First").whenEntered = [&] {
    first.SetEnabled(false);
    second.SetEnabled(false);
  };
  // The exit follows the complete enter although the handler caused it. Second was switched off
  // before its turn, so it reports neither an enter nor an exit.
  EXPECT_THAT(Hear(), ElementsAre("First +Player", "First -Player"));
  second.SetEnabled(true);
  EXPECT_THAT(Hear(), ElementsAre("Second +Player"));
}

TEST_F(ContactTest, NeedsATriggerASolidAndACharacter) {
  AddBox("Rock", kUp, kOne).GetNode().SetRotation(Euler(0, 45, 0));
  AddZone("Idle");
  auto& animal = AddZone("Animal");
  // The rock lies inside both zones, but nothing here has a character, an agent or a body.
  EXPECT_THAT(Hear(), IsEmpty());
  animal.GetNode().Add<NavAgent>();
  // The agent makes Animal count as a character. Idle also overlaps it, but two triggers do not
  // meet.
  EXPECT_THAT(Hear(), ElementsAre("Animal +Rock"));

  // The turned rock's bounds still reach the trigger here; the rock itself does not.
  animal.GetNode().SetPosition({1.5F, 1, 1.5F});
  // The zone's nearest corner is at x = z = 0.5, a sum of 1, while the turned rock ends where x +
  // z is 0.707.
  EXPECT_THAT(Hear(), ElementsAre("Animal -Rock"));
  AddFigure<CapsuleCollider>("Farmer", {0.8F, 0, 0.8F}).GetNode().Add<NavAgent>();
  EXPECT_THAT(Hear(), ElementsAre("Idle +Farmer", "Animal +Farmer"));
}

TEST_F(ContactTest, ATriggerBelowABodyMeetsStandingSolidsButNotItsOwn) {
  AddFloor(0);
  AddBox("Tree", {0, 1, 2}, kOne);
  Node& runner = AddFigure<CapsuleCollider>("Runner", {-3, 0, 0.8F}).GetNode();
  // Spans z from -0.2 to 1.8 and so brushes the tree, which begins at 1.5, while the runner itself
  // reaches only 1.3 and passes by. Its bottom at 0.5 keeps it off the floor.
  AddZone("Reach", {-3, 1.5F, 0.8F}).GetNode().SetParent(&runner);
  runner.Add<Body>().SetVelocity({6, 0, 0});
  RunFor(1);
  EXPECT_THAT(Hear(), ElementsAre("Reach +Tree", "Reach -Tree"));
}

TEST_F(ContactTest, QueriesGoByLayerAndSeeThisFramesMoves) {
  const Layer soil = LayerNamed("Soil");
  auto& cell = AddZone("Cell", {20, 0, 0});
  auto& ball = AddNode("Ball", {0, 0, -3}).Add<SphereCollider>();
  Step();
  // No step follows these changes, so the queries must pick up the new layer and position by
  // themselves.
  cell.GetNode().SetLayer(soil);
  cell.GetNode().SetPosition(kZero);
  EXPECT_THAT(OverlapSphere({0, 0, -2}, 1.1F, MaskOf(soil)), ElementsAre(Ref<Collider>(cell)));
  EXPECT_EQ(OverlapSphere({0, 0, -2}, 1.1F).size(), 2);
  // The sphere's bounds reach into the cell, but its centre is 1.41 from the nearest edge, more
  // than the radius of 1.1.
  EXPECT_THAT(OverlapSphere({2, 0, 2}, 1.1F), IsEmpty());

  const Ray ray{{0.3F, 0, -10}, kForward};
  const RayHit hit = Raycast(ray, 100).value();
  EXPECT_EQ(hit.collider, Ref<Collider>(ball));
  // On a ball of radius 0.5, x = 0.3 puts the surface 0.4 before the centre at z = -3. The normal
  // is (0.3, 0, -0.4) / 0.5.
  EXPECT_TRUE(Near(hit.point, {0.3F, 0, -3.4F}, 0.002F));
  EXPECT_TRUE(Near(hit.normal, {0.6F, 0, -0.8F}, 0.002F));
  EXPECT_TRUE(Near(Raycast(ray, 100, MaskOf(soil)).value().normal, -kForward));
  // The ball is first met after 6.6 units.
  EXPECT_FALSE(Raycast(ray, 6));
}

TEST_F(ContactTest, AMeshIsMetByRaysFromEitherSideAndByNothingElse) {
  // Two parallel triangles with the same winding. Scaled by 2 and moved, they lie at z = 5 and z =
  // 7 with legs of length 2.
  Mesh mesh({.positions = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
             .indices = {0, 1, 2, 3, 4, 5}});
  auto& wool = AddNode("Wool", {0, 0, 5}).Add<MeshCollider>();
  wool.SetMesh(mesh);
  wool.GetNode().SetLocalScale(Vec3(2));
  const RayHit front = Raycast({{0.9F, 0.9F, 0}, kForward}, 100).value();
  EXPECT_TRUE(Near(front.point, {0.9F, 0.9F, 5}));
  // Both normals face the ray that hit, though one of the rays meets its triangle from behind.
  EXPECT_TRUE(Near(front.normal, -kForward));
  const RayHit back = Raycast({{0.9F, 0.9F, 10}, -kForward}, 100).value();
  EXPECT_TRUE(Near(back.point, {0.9F, 0.9F, 7}));
  EXPECT_TRUE(Near(back.normal, kForward));
  // The slanted edge runs along x + y = 2: 1.8 hits above, 2.2 misses here.
  EXPECT_FALSE(Raycast({{1.1F, 1.1F, 0}, kForward}, 100));

  AddZone("Animal", {0, 0, 5}).GetNode().Add<NavAgent>();
  auto& player = AddFigure("Player", {1, 0, 8});
  player.Move({0, 0, -1.2F});
  EXPECT_TRUE(Near(player.GetNode().Position(), {1, 0, 6.8F}));
  EXPECT_THAT(Hear(), IsEmpty());
}

TEST_F(ContactTest, AVolumeOnlyForNavigationKeepsAgentsOutAndNothingElseMeetsIt) {
  WriteAsset("Fence", R"({"components": {"BoxCollider": {"isNavigationOnly": true}}})");
  const auto lay = [](const Vec3& centre, const Vec3& size) {
    Instantiate(LoadTemplate<BoxCollider>("Fence"), centre, kNoRotation).SetSize(size);
    return Bounds::Around(centre, size / 2.0F);
  };
  AddFloor(0);
  auto& floor = AddFloor(8);
  // A wall with a way round its north end, and a mat lower than what is taken for ground.
  const Bounds wall = lay({4, 1, -1}, {2, 2, 6});
  const Bounds mat = lay({8, 0.05F, -2}, {2, 0.1F, 2});
  auto& hen = AddFigure("Hen", {10, 0, -2});
  Node::Create("Surface").Add<NavSurface>().Build();

  EXPECT_FALSE(SampleNavMesh({4, 0, -1}, 1));
  EXPECT_FALSE(SampleNavMesh({8, 0.1F, -2}, 1));
  EXPECT_THAT(OverlapSphere({4, 1, -3}, 0.5F), IsEmpty());
  EXPECT_THAT(OverlapSphere({8, 0.1F, -2.5F}, 0.2F), ElementsAre(Ref<Collider>(floor)));
  // The ray crosses the wall from x = 3 to 5 and goes on to the hen behind it.
  EXPECT_EQ(Raycast({{0, 1, -2}, kRight}, 20).value().collider, Ref<Collider>(hen));
  EXPECT_TRUE(Near(Raycast({{8, 1, -2.5F}, -kUp}, 5).value().point, {8, 0, -2.5F}));

  Node& animal = AddFigure<CapsuleCollider>("Animal", {-3, 0, -1}).GetNode();
  auto& agent = animal.Add<NavAgent>();
  // The middle of the mat, which cannot be reached, so the agent must arrive beside it.
  agent.SetDestination({8, 0, -2});
  float farthestNorth = 0;
  ASSERT_TRUE(RunUntil([&] {
    farthestNorth = std::max(farthestNorth, animal.Position().z);
    EXPECT_FALSE(wall.Contains(animal.Position()));
    return agent.HasArrived();
  }));
  // The wall ends at z = 2, so the agent went round its north end.
  EXPECT_GT(farthestNorth, 2);
  EXPECT_FALSE(mat.Contains(animal.Position()));
  // The mat's edge is 1 away from its middle, and the rest is the room that the agent keeps.
  EXPECT_GT(Distance(animal.Position(), {8, 0, -2}), 1.3F);
  Destroy(animal);

  // The player carries a trigger, which meets the hen but neither volume.
  auto& player = AddFigure("Player", {2, 0, -2.5F});
  // Its bottom at 0.05 clears the floor, which would otherwise be heard as well.
  AddZone("Reach", {2, 1.05F, -2.5F}).GetNode().SetParent(&player.GetNode());
  EXPECT_THAT(Hear(), IsEmpty());
  for (const float x : {4.0F, 8.0F, 9.5F}) {
    player.Move({x - player.GetNode().Position().x, 0, 0});
    EXPECT_TRUE(Near(player.GetNode().Position(), {x, 0, -2.5F}));
    // At x = 8 the trigger reaches to 9, short of the hen's side at 9.5. At 9.5 it reaches to
    // 10.5.
    EXPECT_EQ(Hear(), x < 9 ? Lines{} : Lines{"Reach +Hen"});
  }
}

}  // namespace
}  // namespace test
