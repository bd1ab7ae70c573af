/*
 * Has the player shake a fruit tree with the joystick and follows the fruit from the branch to the
 * bag and back to regrowth. Open starts the level and notes the bag's total at each arrival. Grab
 * walks to the tree and begins the shaking, and Wiggle then swings the stick until the prompt goes
 * away. After that the tests let time pass and check drops, bag and branches.
 */
#include "game/farming/fruit_tree.h"

#include "support/test_model.h"
#include "visit_test.h"

namespace test {
namespace {

using ::testing::Each;

// At 0.9 from the tree's centre this is inside the sphere of radius 1 and outside the trunk of
// radius 0.3.
const Vec3 kUnderTheTree{1.1F, 0, 2};

class FruitTreeTest : public VisitTest {
 protected:
  FruitTreeTest() {
    WriteSound("Rustle.wav");
    WriteSound("Bounce.wav");
    WriteAsset("Fruit", R"({"position": [-0.5, 3, 0], "components": {"MeshRenderer": {}}})");
    // One of the four fruits is inactive, so a full tree shows three. A regrowTime of 6 then
    // brings one back every 2 seconds.
    WriteAsset("Tree", R"({"position": [2, 0, 2],
      "components": {
        "SphereCollider": {"radius": 1}, "CapsuleCollider": {"radius": 0.3, "center": [0, 1, 0]},
        "FruitTree": {
          "fruitItem": "Items/Apple", "shakeRequired": 19.5, "regrowTime": 6,
          "cameraTarget": "Lookout", "fruitsContainer": "Fruits", "leavesParticle": "Splash",
          "rustleSound": "Rustle.wav", "bouncingSound": "Bounce.wav", "handTargetsParent": "Grip",
          "leftHandTarget": "Grip", "rightHandTarget": "Grip"}},
      "children": [
        {"name": "Lookout", "position": [0, 3, -5]}, {"name": "Grip"},
        {"name": "Fruits", "children": [{"template": "Fruit"}, {"template": "Fruit"},
                                        {"template": "Fruit", "active": false}, {"template": "Fruit"}]}]})");
  }

  void Open(const std::string& props) {
    Arrive({.islands = {{.name = "Home", .props = props}}});
    // Noting the total at each call shows the order as well: 1, 2, 3 means that each fruit is in
    // the bag by the time its event is raised.
    Tree().OnFinishDropFruits.Add(World(), [this] { heldOnArrival.push_back(Bag().SumItems()); });
  }

  static FruitTree& Tree() { return At<FruitTree>("World/Home/Tree"); }

  static std::size_t Hanging() {
    return NodeAt("World/Home/Tree/Fruits").FindAllInChildren<host::MeshRenderer>().size();
  }

  void Grab() {
    ASSERT_TRUE(WalkTo(kUnderTheTree));
    Click("Activity");
    ASSERT_TRUE(RunUntil([] { return Prompt() == "Shake the tree!"; }, 0.4F));
  }

  /// Swings the stick that far to each side in turn.
  void Wiggle(float reach, int frames) {
    // The prompt empties when the shaking is done, so `frames` is an upper bound and the stick is
    // not pushed on into free walking.
    for (int i = 0; i < frames && !Prompt().empty(); ++i) {
      PushJoystick({0, i % 2 == 0 ? reach : -reach});
      Step();
    }
  }

  std::vector<int> heldOnArrival;
};

TEST_F(FruitTreeTest, IsShakenBareAndGrowsBack) {
  environment.platform = host::Platform::Android;
  Open(R"({"template": "Tree"}, {"template": "Stall"})");
  PutPlayerAt(kUnderTheTree);
  EXPECT_EQ(Widget("Activity/Icon").Get<host::Image>().GetSprite()->Name(), "Apple");
  PutPlayerAt({0, 0, 2});
  EXPECT_FALSE(Widget("Activity").IsActive());

  Grab();
  const Vec3 stand = Player().GetNode().Position();
  EXPECT_EQ(View(), "Fruit Tree vCam");
  // The tree's [2, 0, 2] and the Lookout's [0, 3, -5] add up to this point.
  EXPECT_TRUE(Near(host::LiveCamera()->GetNode().Position(), {2, 3, -3}));
  EXPECT_TRUE(Near(Player().GetNode().Forward(), host::kRight, 0.1F));
  EXPECT_TRUE(Near(NodeAt("World/Home/Tree/Grip").Position(), stand));
  EXPECT_FALSE(Widget("Coins").IsActive());
  Wiggle(0.14F, 30);
  EXPECT_EQ(Progress(), 0) << "too gentle";
  // From 0.5 to -0.5 the stick travels 1, so ten frames make about 10 of the 19.5 required, which
  // is close to half. The twelve frames that follow take it past the rest.
  Wiggle(0.5F, 10);
  EXPECT_NEAR(Progress(), 0.5, 0.03);
  EXPECT_THAT(phone->vibrations, ElementsAre(200)) << "one shake at a time";
  EXPECT_THAT(Sounding(), Contains("Rustle"));
  EXPECT_GT(host::AngleBetween(Tree().GetNode().Rotation(), host::kNoRotation), 0);

  Wiggle(0.5F, 12);
  Release();
  EXPECT_EQ(Hanging(), 0U);
  RunFor(0.9F);
  EXPECT_EQ(DropsOut("Apple"), 3);
  EXPECT_THAT(Sounding(), Contains("Bounce"));
  // At 0.9 seconds all three apples are still out as drops. They are credited one by one before
  // the player gets control back.
  EXPECT_THAT(heldOnArrival, IsEmpty());
  ASSERT_TRUE(RunUntil([] { return Player().IsControllable; }, 0.5F));
  EXPECT_THAT(heldOnArrival, ElementsAre(1, 2, 3));
  EXPECT_EQ(DropsOut("Apple"), 0);
  EXPECT_TRUE(Near(Player().GetNode().Position(), stand));

  RunFor(0.1F);
  // The tree is not offered while it is partly regrown, even with two fruits hanging. The third
  // makes it whole, and it can be shaken again.
  for (const std::size_t expected : {0U, 1U, 2U}) {
    EXPECT_EQ(Hanging(), expected);
    EXPECT_FALSE(Widget("Activity").IsActive());
    RunFor(2);
  }
  EXPECT_EQ(Hanging(), 3U);
  Grab();
  Wiggle(0.5F, 30);
  RunFor(1.4F);
  EXPECT_EQ(Bag().CountItem("Apple"), 6);
  EXPECT_FALSE(WalkTo({2, 0, 2}, 0.3F)) << "the trunk is solid again";
  ExpectAllAsItWas();
}

TEST_F(FruitTreeTest, FruitWithoutDropsArrivesAllTheSame) {
  Open(R"({"template": "Tree"})");
  Grab();
  Wiggle(1, 30);
  RunFor(1.2F);
  // There is no stall here and so no Apple pool. The fruits still take their time to arrive, and
  // are not credited at the moment they fall.
  EXPECT_THAT(heldOnArrival, IsEmpty());
  RunFor(0.15F);
  EXPECT_THAT(heldOnArrival, ElementsAre(1, 2, 3));
  EXPECT_THAT(TakeWarnings(), Each(HasSubstr("Pool with name Apple doesn't exist")));
  ExpectAllAsItWas();
}

TEST_F(FruitTreeTest, ABareTreeIsOfferedAgainAtOnce) {
  // Without a container there is nothing to drop and nothing to wait for, so the offer returns
  // without the 6 seconds of regrowth.
  Open(R"({"template": "Tree", "components": {"FruitTree": {"fruitsContainer": null}}})");
  Grab();
  Wiggle(1, 30);
  RunFor(1.4F);
  EXPECT_EQ(Bag().SumItems(), 0);
  EXPECT_TRUE(Widget("Activity").IsActive());
}

TEST_F(FruitTreeTest, TheHangingFruitsCanTakeTheDropsMesh) {
  WriteAsset("apple.glb", Glb({.meshes = {Ball("Pippin", 0.1F)}}));
  WriteAsset("drops/Apple", R"({"components": {"MeshRenderer": {"mesh": "apple.glb"}}})");
  Open(R"({"template": "Tree"})");
  // The Fruit asset has a renderer without a mesh, so a mesh found afterwards has to come from the
  // drop of the tree's item.
  Tree().UpdateFruitMesh();
  EXPECT_TRUE(At<host::MeshRenderer>("World/Home/Tree/Fruits/Fruit").GetMesh());
}

}  // namespace
}  // namespace test
