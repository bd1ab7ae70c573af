/*
 * Plays scenes with the joystick, the player and the workers, and checks the events and movement
 * that come out. Touches pass through the joystick to the InputChannel asset, where callbacks
 * record what arrives. The player test steers and reads position, facing, animator and inventory;
 * the worker test follows one worker between its two ends. An inventory's Interactable serves both
 * as the sign that its owner stands still enough to trade.
 */
#include "host/animation/animator.h"
#include "host/ui/canvas.h"
#include "kit/actors/input_channel.h"
#include "kit/workers/workers.h"
#include "kit_test.h"

namespace test {
namespace {

const Vec2 kTouch{300, 200};

class ActorsTest : public KitTest {
 protected:
  static Actors::InputChannel& Channel() { return host::LoadAsset<Actors::InputChannel>("Input"); }
};

TEST_F(ActorsTest, OnlyAShortTouchIsATap) {
  Play(R"({"template": "Joystick"})");
  std::string events;
  Channel().PointerDown.Add(Channel(), [&] { events += "down "; });
  Channel().JoystickUpdate.Add(Channel(), [&](Vec2) { events += "."; });
  Channel().PointerUp.Add(Channel(), [&] { events += " up "; });
  Channel().Tap.Add(Channel(), [&] { events += "tap "; });
  const auto touch = [&](int frames) {
    events.clear();
    Press(kTouch);
    RunFrames(frames);
    Release();
    RunFrames(2);
    return events;
  };
  // A dot is one JoystickUpdate, so there is one for each frame held and a last one after the
  // release. Held for 15 frames the touch is no tap; held for 3 it is, and Tap follows PointerUp.
  EXPECT_EQ(touch(15), "down ............... up .");
  EXPECT_EQ(touch(3), "down ... up tap .");
  Channel().OnSetActiveInput(false);
  EXPECT_EQ(touch(3), "");
  Channel().OnSetActiveInput(true);
  EXPECT_EQ(touch(1), "down . up tap .");
}

TEST_F(ActorsTest, TheJoystickMeasuresTheDragFromTheTouch) {
  struct Case {
    std::string fields;
    Vec2 drag, value, knob;
  };
  // The range is 50, so a drag of 30 gives 0.6 and one of 80 stops at 1. The vertical part is
  // dropped after limiting: 60, 80 first becomes 0.6, 0.8, and 0.6 is left, where 60 alone would
  // give 1. A range of 0 gives zero instead of a division by zero. With a dynamic centre the base
  // catches up with the finger.
  const Case cases[] = {{"", {30, 0}, {0.6F, 0}, {30, 0}},
                        {"", {80, 0}, {1, 0}, {50, 0}},
                        {"", {-60, 80}, {-0.6F, 0.8F}, {-30, 40}},
                        {R"("_verticalAxisEnabled": false)", {60, 80}, {0.6F, 0}, {30, 0}},
                        {R"("_maxRange": 0)", {60, 80}, {0, 0}, {0, 0}},
                        {R"("_isCenterDynamic": true)", {80, 0}, {0, 0}, {80, 0}}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.fields);
    Play(R"({"template": "Joystick", "components": {"UIJoystick": {)" + each.fields + "}}}");
    // The odd start value makes the check fail if no update arrives.
    Vec2 value{9};
    Channel().JoystickUpdate.Add(Channel(), [&](Vec2 now) { value = now; });
    Press(kTouch);
    Step();
    DragTo(kTouch + each.drag);
    RunFrames(3);
    EXPECT_TRUE(Near({value, 0}, {each.value, 0}));
    EXPECT_TRUE(Near(NodeAt("Joystick/Base/Knob").Position(), {kTouch + each.knob, 0}));
    EXPECT_EQ(At<host::OpacityGroup>("Joystick/Base").Opacity(), 0.5F);
    Release();
    Step();
    EXPECT_EQ(value, Vec2(0));
    EXPECT_TRUE(Near(NodeAt("Joystick/Base/Knob").Position(), NodeAt("Joystick/Base").Position()));
    EXPECT_EQ(At<host::OpacityGroup>("Joystick/Base").Opacity(), 0.2F);
    Quit();
  }
}

TEST_F(ActorsTest, ThePlayerWalksFacesAndTradesOnlyWhenNearlyStill) {
  Play(R"({"template": "Player"})");
  const Inventory& bag = At<Inventory>("Player");
  Steer({0.3F, 0});
  RunFor(1);
  // In one second 0.3 of full steering covers 1.5 units, so full speed is 5 units per second.
  EXPECT_TRUE(Near(NodeAt("Player").Position(), kAway + Vec3(1.5F, 0, 0), 0.05F));
  EXPECT_NEAR(At<host::Animator>("Player").GetFloat("Move"), 0.15F, 0.005F);
  EXPECT_FALSE(bag.Interactable());
  Steer({0.05F, 0});
  EXPECT_TRUE(bag.Interactable());

  Steer({-3, 4});
  Steer({0, 0});
  // The vertical input counts for 0.8 in the world, so 4 becomes 3.2. The facing stays when the
  // steering stops.
  EXPECT_TRUE(Near(NodeAt("Player").Forward(), host::Normalized(Vec3(-3, 0, 3.2F))));
  host::SetTimeScale(0);
  RunFrames(2);
}

TEST_F(ActorsTest, WorkersWaitAtEachEndAndAllThatAreLeftCanBeHalted) {
  Play(R"({"template": "Ground"}, {"name": "Job", "components": {"WorkerAssigner": {
    "_workerManager": "Staff", "_instantiatingPoint": ".", "_loadPoint": [4, 0, 0],
    "_unloadTarget": [-4, 0, 0], "_unloadTime": 1}}})");
  At<Workers::WorkerAssigner>("Job").Assign();
  // The first worker is gone by the time PauseAll and ResumeAll run, so both have to cope with a
  // destroyed one.
  host::Destroy(NodeAt("Worker"));
  Step();
  At<Workers::WorkerAssigner>("Job").Assign();
  const Inventory& load = At<Inventory>("Worker");
  const Node& worker = load.GetNode();
  // The wait is 2 seconds at the load point and 1 at the unload target. Looking 0.1 before and 0.1
  // after its end pins down the length.
  for (const auto& [east, wait] : {std::pair{4.0F, 2.0F}, {-4.0F, 1.0F}}) {
    ASSERT_TRUE(RunUntil([&] { return load.Interactable(); }));
    EXPECT_TRUE(Near(worker.Position(), {east, 0, 0}, 0.15F));
    RunFor(wait - 0.1F);
    EXPECT_TRUE(load.Interactable());
    RunFor(0.2F);
    EXPECT_FALSE(load.Interactable());
  }

  auto& staff = host::LoadAsset<Workers::WorkerManager>("Staff");
  staff.PauseAll();
  const Vec3 halted = worker.Position();
  RunFor(1);
  EXPECT_EQ(worker.Position(), halted);
  // A halted worker can be traded with wherever it stands. Once resumed it is closed again until
  // it reaches the load point.
  EXPECT_TRUE(load.Interactable());
  staff.ResumeAll();
  ASSERT_TRUE(RunUntil([&] { return load.Interactable(); }));
  EXPECT_TRUE(Near(worker.Position(), {4, 0, 0}, 0.15F));
}

}  // namespace
}  // namespace test
