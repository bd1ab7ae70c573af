/*
 * Tests animation graphs on a small rig with one arm, and the constraint that turns popups. Each
 * graph is written as JSON, loaded by an Animator on the node "A" and stepped by hand, so that
 * poses and events can be worked out on paper. The Actor beside the animator receives the events,
 * keeps their weights and gives the goal for the hand. Poses are read from joints, from baked
 * meshes and from nodes that follow a joint, which have to agree.
 */
#include "host/animation/animation_graph.h"
#include "host/animation/animator.h"
#include "host/animation/constraints.h"
#include "host/graphics/skinned_renderer.h"
#include "support/host_test.h"
#include "support/test_model.h"

namespace test {
namespace {

using namespace host;
using ::testing::AllOf;
using ::testing::FloatNear;

struct Actor final : Component, HandGuide {
  void Describe(Fields& fields) override {
    fields.Method("OnStep", &Actor::OnStep);
    fields.Method("Hide", &Actor::Hide);
  }

  // Keeps the weight alone, so one list shows how many events came, in which order and how
  // strongly.
  void OnStep(const AnimationEvent& event) { steps.push_back(event.weight); }
  void Hide() { GetNode().SetActive(false); }
  // Only the right goal is set; the left one stays as the animator passed it in.
  void OnPlaceHands(HandGoal& /*left*/, HandGoal& right) override { right = goal; }

  std::vector<float> steps;
  HandGoal goal;
};

class AnimationTest : public HostTest {
 protected:
  AnimationTest() {
    types.Add<Actor>();
    // Positions are relative to the parent, so at rest the shoulder is at (0, 2, 0), the elbow at
    // (1, 2, 0) and the hand at (2, 2, 0). The glove's second vertex, at (3, 2, 0), serves as the
    // fingertip.
    TestModel rig{
        .joints = {{"Hips", "", kUp},
                   {"Shoulder", "Hips", kUp},
                   {"Elbow", "Shoulder", kRight},
                   {"Hand", "Elbow", kRight}},
        .meshes = {{"Glove", {{2, 2, 0}, {3, 2, 0}, {2, 3, 0}}, {0, 1, 2}, {}, "Hand"},
                   Ball("Belly", 1, {3})},
        .clips = {{"Rise", 2, {{"Hips", {kUp, {0, 3, 0}}}, {"Belly", {}, {}, {0, 1}}}},
                  {"Point", 1, {{"Hips", {{9, 9, 9}}}, {"Shoulder", {}, {Euler(0, -90, 0)}}}}}};
    WriteAsset("rig.glb", Glb(rig));
    // A joint in front moves the index of every other one. A mesh from this twin follows the first
    // rig only if joints are matched by name.
    rig.joints.insert(rig.joints.begin(), {"Hat"});
    rig.clips.clear();
    WriteAsset("twin.glb", Glb(rig));
  }

  /// `graph` is the asset's fields.
  Animator& Play(const std::string& graph, const std::string& children = "[]") {
    WriteAsset("Graph", R"({"type": "AnimationGraph", )" + graph + "}");
    StartWith(R"([{"name": "A", "components": {"Animator": {"graph": "Graph"}, "Actor": {}},
                   "children": )" +
              children + "}]");
    return At<Animator>("A");
  }

  // Empties the list as well, so each check sees just the events since the last one.
  std::vector<float> TakeSteps() { return std::exchange(At<Actor>("A").steps, {}); }
};

TEST_F(AnimationTest, AnEventComesOncePerLoopHoweverLongTheFrames) {
  // Two seconds hold 20 loops of 0.1. An event at 0 comes on entering the state too, and so once
  // more. At three frames a second a single frame spans more than three loops, and none of their
  // events may be lost.
  for (const auto& [at, expected] : {std::pair{"0", 21U}, {"0.5", 20U}, {"1", 20U}}) {
    for (const int framesPerSecond : {60, 10, 3}) {
      Play(R"("layers": [{"states": {"Walk": {"length": 0.1, "events": {"OnStep": )" +
           std::string(at) + "}}}}]");
      for (int frame = 0; frame < 2 * framesPerSecond; ++frame) Step(1.0F / float(framesPerSecond));
      EXPECT_EQ(TakeSteps(), std::vector<float>(expected, 1)) << at << " " << framesPerSecond;
      Quit();
    }
  }
}

TEST_F(AnimationTest, AnEventCarriesTheWeightOfItsStateAndLayer) {
  // The moments of "In" are listed out of order on purpose, since they have to come by time.
  Animator& animator = Play(R"("parameters": {"Go": "Bool"}, "layers": [{"weight": 0,
    "states": {"Out": {"length": 1, "events": {"OnStep": 0.25}},
               "In": {"length": 1, "loop": false, "events": {"OnStep": [1, 0.5]}}},
    "transitions": [{"to": "In", "when": "Go", "fade": 1}]}])");
  RunFor(1);
  // A layer without weight sends no events at all.
  EXPECT_THAT(TakeSteps(), IsEmpty());
  animator.SetLayerWeight(0, 0.8F);
  animator.SetBool("Go", true);
  RunFor(5);
  // "Out" plays on while it fades. A quarter into the fade it sends 0.75 * 0.8 = 0.6, halfway "In"
  // sends 0.5 * 0.8 = 0.4, and at its end, fully faded in, 0.8. It does not loop, so nothing
  // follows.
  EXPECT_THAT(TakeSteps(), ElementsAre(FloatNear(0.6F, 1e-3F), FloatNear(0.4F, 1e-3F), 0.8F));
}

TEST_F(AnimationTest, AnEventMaySwitchItsNodeOffAndOneThatNobodyTakesIsAnError) {
  Play(R"("layers": [{"states": {"Only": {"length": 0.1,
    "events": {"OnStep": [0.1, 0.9], "Hide": 0.5, "Sing": 0.2}, "loop": false}}}])");
  // One frame passes the whole state. "Hide" at 0.5 switches the node off, so the step at 0.9 must
  // not come, even though it falls within the same frame.
  Step(0.2F);
  RunFor(1);
  EXPECT_THAT(TakeSteps(), ElementsAre(1));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("animation event \"Sing\"")));
}

TEST_F(AnimationTest, ParametersDriveTheStates) {
  Animator& animator = Play(R"(
    "parameters": {"Eat": "Trigger", "Tool": ["Int", -1], "Pace": ["Float", 1], "Tired": "Bool"},
    "layers": [{
      "states": {"Idle": {"length": 1}, "Eat": {"length": 3, "speed": 2, "loop": false},
                 "Chop": {"length": 1, "speedParameter": "Pace", "events": {"OnStep": 0.5}}},
      "transitions": [{"to": "Chop", "when": ["Tool == 0", "!Tired", "Pace >= 0.1"], "fade": 0},
                      {"from": "Chop", "to": "Idle", "when": "Tool < 0"},
                      {"from": "Idle", "to": "Eat", "when": "Eat"},
                      {"from": "Eat", "to": "Idle"}]}])");
  animator.SetTrigger("Eat");
  Step();
  // The length is in real time: 3 seconds at speed 2. The way back to "Idle" has no condition and
  // is taken when the state has played out.
  EXPECT_EQ(animator.CurrentStateLength(), 1.5F);
  RunFor(1.4F);
  EXPECT_EQ(animator.CurrentState(), "Eat");
  RunFor(0.2F);
  EXPECT_EQ(animator.CurrentState(), "Idle");

  animator.SetInt("Tool", 0);
  animator.SetBool("Tired", true);
  Step();
  // All conditions of a transition have to hold, and being tired forbids this one.
  EXPECT_EQ(animator.CurrentState(), "Idle");
  animator.SetBool("Tired", false);
  animator.SetFloat("Pace", 4);
  RunFor(1);
  // At pace 4 the second holds four loops, and without a fade the first begins at once.
  EXPECT_EQ(TakeSteps().size(), 4U);

  // Nothing leads from "Chop" to "Eat", so the trigger stays set. When the tool is put away, the
  // animator goes to "Idle" and from there uses it up.
  animator.SetTrigger("Eat");
  RunFor(1);
  animator.SetInt("Tool", -1);
  RunFrames(2);
  EXPECT_EQ(animator.CurrentState(), "Eat");

  // Each call has its own Guard, so that one refusal does not keep the next from being tried.
  // "Tool" does exist, but as an Int, and the type has to match too.
  Guard(nullptr, [&] { animator.SetBool("Sleepy", true); });
  Guard(nullptr, [&] { animator.SetBool("Tool", true); });
  Guard(nullptr, [&] { animator.SetFloat("Pace", INFINITY); });
  Guard(nullptr, [&] { animator.SetLayerWeight(1, 1); });
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no Bool parameter \"Sleepy\""),
                                        HasSubstr("no Bool parameter \"Tool\""),
                                        HasSubstr("finite"), HasSubstr("no layer 1")));
}

TEST_F(AnimationTest, AStutteringInputDoesNotRestartAWalk) {
  Animator& animator = Play(R"("parameters": {"Go": "Bool"}, "layers": [{
    "states": {"Idle": {"length": 1}, "Walk": {"length": 1, "events": {"OnStep": 0.5}}},
    "transitions": [{"to": "Walk", "when": "Go"}, {"to": "Idle", "when": "!Go"}]}])");
  for (int frame = 0; frame < 180; ++frame) {
    // The input drops out for one frame in four. If "Walk" began anew each time, it would never
    // get to its step at 0.5. Being wanted three frames in four, it settles at a weight of about
    // 0.75.
    animator.SetBool("Go", frame % 4 != 3);
    Step();
  }
  EXPECT_THAT(TakeSteps(), AllOf(::testing::SizeIs(3), ::testing::Each(FloatNear(0.75F, 0.1F))));
}

TEST_F(AnimationTest, MaskedLayersPoseMeshesAndFollowersAlike) {
  Animator& animator = Play(R"("model": "rig.glb", "layers": [{"states": {"Rise": {}}},
    {"weight": 0, "mask": "Shoulder", "states": {"Work": {"clip": "Point"}}}])",
                            R"([
    {"name": "Tool", "position": [1, 0, 0], "components": {"JointFollower": {"joint": "Hand"}}},
    {"name": "Glove", "components": {"SkinnedRenderer": {"mesh": "rig.glb"}}},
    {"name": "Twin", "components": {"SkinnedRenderer": {"mesh": "twin.glb"}}},
    {"name": "Belly", "components": {"SkinnedRenderer": {"mesh": "rig.glb#Belly"}}}])");
  // Moved away from the origin, so that a mix-up of model and world space shows. The baked mesh is
  // in model space, the tool and the bounds are in world space.
  NodeAt("A").SetPosition({10, 0, 0});
  const auto expectFingertipAt = [&](const Vec3& tip) {
    EXPECT_TRUE(Near(NodeAt("A/Tool").Position(), NodeAt("A").ToWorld(tip)));
    for (const char* path : {"A/Glove", "A/Twin"}) {
      EXPECT_TRUE(Near(At<SkinnedRenderer>(path).Bake()->Positions()[1], tip)) << path;
      const Bounds bounds = At<SkinnedRenderer>(path).WorldBounds();
      const Vec3 inWorld = NodeAt("A").ToWorld(tip);
      EXPECT_TRUE(Near(glm::clamp(inWorld, bounds.min, bounds.max), inWorld)) << path;
    }
  };

  RunFor(1);
  // Halfway through "Rise" the hips are at height 2, one above rest, and lift the arm with them,
  // so the tip goes from (3, 2, 0) to (3, 3, 0).
  expectFingertipAt({3, 3, 0});
  EXPECT_TRUE(Near(At<SkinnedRenderer>("A/Belly").Bake()->Positions()[0], {0, 2, 0}));
  animator.SetLayerWeight(1, 0.5F);
  RunFor(2);
  // Two seconds on, "Rise" is halfway again. At half weight the arm turns 45 of its 90 degrees,
  // and 3 * cos(45) = 2.1213. The 9s that "Point" has for the hips must not show, as the mask
  // begins at the shoulder.
  expectFingertipAt({2.1213F, 3, 2.1213F});
  animator.SetLayerWeight(1, 1);
  RunFor(0.5F);
  // "Rise" is now at 1.5 of 2 seconds, with the hips at 2.5, which puts the arm at 3.5.
  expectFingertipAt({0, 3.5F, 3});
  EXPECT_TRUE(Near(NodeAt("A/Tool").Right(), kForward));

  NodeAt("A").SetLocalScale(kZero);
  Step();
  // With no scale left everything falls together at the actor's position, and the follower must
  // still get finite numbers.
  EXPECT_TRUE(Near(NodeAt("A/Tool").Position(), {10, 0, 0}));
}

TEST_F(AnimationTest, ACrossFadeMixesThePoses) {
  Animator& animator = Play(R"("model": "rig.glb", "layers": [{
    "states": {"Rest": {"length": 1}, "Point": {}},
    "transitions": [{"to": "Point", "after": 0, "fade": 2}]}])");
  RunFor(0.5F);
  // After 0.5 of 2 seconds the fade is at a quarter. The hips go from (0, 1, 0) towards (9, 9, 9):
  // 0.25 * 9 = 2.25, and for the height 0.75 + 2.25 = 3.
  EXPECT_TRUE(Near(animator.PoseOf(animator.JointNamed("Hips")).position, {2.25F, 3, 2.25F}));
}

TEST_F(AnimationTest, AHandComesAsNearToItsGoalAsTheArmAllows) {
  Animator& animator =
      Play(R"("model": "rig.glb", "hands": ["Hand", "Hand"])",
           R"([{"name": "Tool", "components": {"JointFollower": {"joint": "Hand"}}}])");
  // This puts the shoulder at the world's origin, with the resting hand at (0, 0, -2). Each part
  // of the arm is 1 long, so it reaches 2 at most.
  NodeAt("A").SetPosition({0, -2, 0});
  NodeAt("A").SetRotation(Euler(0, 90, 0));
  struct Case {
    Vec3 goal;
    float weight;
    Vec3 hand;
  };
  for (const auto& [goal, weight, hand] :
       {Case{{1, 0.5F, 0}, 1, {1, 0.5F, 0}}, Case{{0, 0, 1}, 1, {0, 0, 1}},
        Case{{0, 7, 0}, 1, {0, 2, 0}}, Case{{2, 0, 0}, 0.5F, {1, 0, -1}},
        Case{{2, 0, 0}, 0, {0, 0, -2}}}) {
    At<Actor>("A").goal = {goal, weight, Euler(0, 180, 0), weight};
    Step();
    EXPECT_TRUE(Near(NodeAt("A/Tool").Position(), hand));
    // The upper arm must keep its length, wherever the elbow goes. This is in model space, where
    // the shoulder is at (0, 2, 0).
    EXPECT_NEAR(Distance(animator.PoseOf(animator.JointNamed("Elbow")).position, {0, 2, 0}), 1,
                1e-3);
    // The goal's rotation is taken fully only at full weight, even when its position is out of
    // reach.
    EXPECT_EQ(bool(Near(NodeAt("A/Tool").Forward(), -kForward)), weight == 1);
  }
}

TEST_F(AnimationTest, ABadGraphIsRefusedByPlace) {
  const auto state = [](const std::string& fields) {
    return R"("layers": [{"states": {"S": {)" + fields + "}}}]";
  };
  const auto when = [](const std::string& test) {
    return R"("layers": [{"states": {"Rise": {}}, "transitions": [{"to": "Rise", "when": ")" +
           test + "\"}]}]";
  };
  const std::vector<std::pair<std::string, std::string>> cases{
      {state(""), "the model has no clip \"S\""},
      {state(R"("length": 0)"), "expected a number of at least"},
      {state(R"("length": 1, "looop": true)"), "a state has no \"looop\""},
      {state(R"("length": 1, "events": {"E": 2})"), "expected a number from 0 to 1"},
      {state(R"("length": 1, "speedParameter": "N")"), "a speed parameter must be a Float"},
      {when("M"), "there is no parameter \"M\""},
      {when("N"), "a number is tested as"},
      {when("N = 1"), "a number is tested as"},
      {R"("layers": [{"states": {}}])", "a layer needs a state"},
      {R"("layers": [{"states": {"Rise": {}}, "mask": "Tail"}])", "the model has no joint"},
      {R"("hands": ["Hand", "Shoulder"])", "a hand needs an elbow"},
  };
  for (const auto& [fields, message] : cases) {
    // The line break puts the case's fields on the second line, which is the one the message has
    // to name.
    WriteAsset("Graph",
               R"({"type": "AnimationGraph", "model": "rig.glb", "parameters": {"N": "Int"},
                           )" +
                   fields + "}");
    StartWith();
    Guard(nullptr, [] { LoadAsset<AnimationGraph>("Graph"); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Graph.json:2: " + message)));
    Quit();
  }
}

TEST_F(AnimationTest, APopupIsReadTheRightWayRoundFromItsSources) {
  StartWith(R"([{"name": "West", "position": [-3, 0, 0]}, {"name": "South", "position": [0, 0, -1]},
    {"name": "Popup", "components": {"LookAtConstraint": {}}}])");
  At<LookAtConstraint>("Popup").AddSource(NodeAt("West"));
  Step();
  // Forward points away from the source, so the popup looks east when the source is in the west.
  EXPECT_TRUE(Near(NodeAt("Popup").Forward(), kRight));
  At<LookAtConstraint>("Popup").AddSource(NodeAt("South"), 4);
  Step();
  // The target is the weighted mean of the positions: ((-3, 0, 0) + 4 * (0, 0, -1)) / 5 = (-0.6,
  // 0, -0.8), and the popup looks the opposite way.
  EXPECT_TRUE(Near(NodeAt("Popup").Forward(), {0.6F, 0, 0.8F}));
  Destroy(NodeAt("West"));
  Destroy(NodeAt("South"));
  RunFrames(2);
  // With all its sources gone the popup keeps its last direction.
  EXPECT_TRUE(Near(NodeAt("Popup").Forward(), {0.6F, 0, 0.8F}));
}

}  // namespace
}  // namespace test
