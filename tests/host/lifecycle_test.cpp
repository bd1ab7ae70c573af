/*
 * Checks the order in which components are created, started, updated and destroyed, and what
 * happens to timed calls, routines, tweens and listeners when their owners go. Probes record each
 * handler as a line, and script.actions lets a test run code inside a chosen handler. Most tests
 * start with one small family of nodes, step a counted number of frames and compare the lines
 * taken since the last look.
 */
#include "host/scene/scenes.h"
#include "probe.h"

namespace test {
namespace {

using namespace host;
using LifecycleTest = ProbeTest;

constexpr std::string_view kFamily = R"([
  {"name": "A", "components": {"Probe": {}}, "children": [
    {"name": "Asleep", "active": false, "components": {"Probe": {}}},
    {"name": "B", "components": {"Probe": {}}}]}])";

TEST_F(LifecycleTest, RunsParentsFirstAndWaitsForInactiveNodes) {
  StartWith(kFamily);
  EXPECT_THAT(TakeCalls(), ElementsAre("A Create", "A Enable", "B Create", "B Enable"));
  RunFrames(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("A Start", "B Start"));

  NodeAt("A/Asleep").SetActive(true);
  // Switched on and off between two frames, so the node is created and enabled but does not reach
  // its Start, which waits for the next frame.
  NodeAt("A/Asleep").SetActive(false);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("Asleep Create", "Asleep Enable", "Asleep Disable"));
  NodeAt("A/Asleep").SetActive(true);
  At<Probe>("A/B").SetEnabled(false);
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("Asleep Enable", "B Disable", "Asleep Start"));
  // Four frames have run. B missed the last, and Asleep was active only in the last.
  EXPECT_EQ(At<Probe>("A").updates, 4);
  EXPECT_EQ(At<Probe>("A/B").updates, 3);
  EXPECT_EQ(At<Probe>("A/Asleep").updates, 1);
}

TEST_F(LifecycleTest, ANodeThatHidesItselfOnCreationHoldsBackItsChildren) {
  script.actions["A Create"] = [](Probe& self) { self.GetNode().SetActive(false); };
  StartWith(kFamily);
  Step();
  // Hiding itself in Create holds back its own Enable as well as the whole of B.
  EXPECT_THAT(TakeCalls(), ElementsAre("A Create"));
  NodeAt("A").SetActive(true);
  // Create is not repeated for A.
  EXPECT_THAT(TakeCalls(), ElementsAre("A Enable", "B Create", "B Enable"));
}

TEST_F(LifecycleTest, DestroyMarksAtOnceAndEmptiesReferencesBeforeDrawing) {
  StartWith(kFamily);
  Step();
  TakeCalls();
  const Ref<Probe> b = At<Probe>("A/B");
  script.actions["A Update"] = [](Probe& self) { Destroy(self.GetNode()); };
  // The first step gave B its one update. A marks the family in the second, so B gets no further
  // update although it is removed only later in that frame.
  script.actions["B Destroy"] = [](Probe& self) { EXPECT_EQ(self.updates, 1); };
  // The callback stands for drawing. The reference has to be empty by then.
  runtime->Step(kFrame, [&] { EXPECT_FALSE(b); });
  EXPECT_THAT(TakeCalls(), ElementsAre("A Disable", "B Disable", "A Destroy", "B Destroy"));

  // The old reference must fail rather than reach a newer component that may have taken the place
  // of the destroyed one.
  AddProbe("Heir to the slot");
  EXPECT_THAT([&] { b->Ping(); }, ::testing::ThrowsMessage<Failure>(HasSubstr("test.Probe")));
}

TEST_F(LifecycleTest, DestructionAndCallsCanBeDelayed) {
  StartWith();
  const Ref<Probe> probe = AddProbe("A");
  probe->CallLater("Ping", 0.5F);
  probe->CallLater("Ping", 2);
  Destroy(probe->GetNode(), 1);
  // An unknown name fails at the call, not when the time is up.
  EXPECT_THROW(probe->CallLater("Pong", 1), Failure);
  // 29 of the 30 frames that make up 0.5 seconds, so the next step brings the first Ping. The
  // second, due at 2, is lost because the node goes at 1.
  RunFrames(29);
  TakeCalls();
  Step();
  EXPECT_THAT(TakeCalls(), ElementsAre("A Ping"));
  RunFor(2);
  EXPECT_THAT(TakeCalls(), ElementsAre("A Disable", "A Destroy"));
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsHandler) {
  const Lines handlers{"Create", "Enable", "Start", "PhysicsStep", "Update", "AfterUpdate",
                       "Ping",   "Pause",  "Quit",  "Disable",     "Destroy"};
  Lines expected;
  for (const std::string& handler : handlers) {
    script.actions["A " + handler] = [handler](Probe&) { throw Failure(handler); };
    expected.push_back("A (Probe): " + handler);
  }
  StartWith(kFamily);
  At<Probe>("A").CallLater("Ping", 0);
  // One frame as long as a physics step, so that PhysicsStep is sure to run and throw too.
  Step(kPhysicsStep);
  runtime->SetPaused(true);
  Quit();
  // Each handler fails once, and the failure of one does not keep the later ones from being
  // called.
  EXPECT_THAT(TakeErrors(), ::testing::UnorderedElementsAreArray(expected));
  EXPECT_THAT(TakeCalls(), Contains("B Destroy"));
}

TEST_F(LifecycleTest, LongFramesAreCappedAndPhysicsStepsAreFixed) {
  int steps = 0;
  script.actions["A PhysicsStep"] = [&](Probe&) { ++steps; };
  StartWith(kFamily);
  RunFor(1);
  EXPECT_EQ(steps, 50);
  Step(10);
  // Only 16 more steps of 0.02, or 0.32 seconds, follow a frame of 10 seconds. The real time still
  // counts it in full.
  EXPECT_EQ(steps, 66);
  EXPECT_FLOAT_EQ(RealTime(), 11);
}

// Runs until its owner is destroyed. The count is held by reference between frames, so it must
// outlive the last frame that runs.
Routine Tick(int& count) {
  while (true) {
    co_await NextFrame();
    ++count;
  }
}

TEST_F(LifecycleTest, ASceneChangeTakesPendingWorkWithItAndSparesKeptNodes) {
  AddScene("First", kFamily);
  AddScene("Second", R"([{"name": "C", "components": {"Probe": {}}}])");
  Start();
  int ticks = 0;
  int keptTicks = 0;
  Probe& kept = AddProbe("Kept");
  KeepAcrossScenes(kept.GetNode());
  kept.Start(Tick(keptTicks));
  Probe& a = At<Probe>("A");
  a.Start(Tick(ticks));
  a.CallLater("Ping", 1);
  // The tween moves A but reports to Kept. It must end with A, so no Ping is heard from it.
  tween::Move(a.GetNode(), kOne, 1).OnComplete(kept, [&] { kept.Ping(); });

  const auto load = LoadScene(1, Activation::Held);
  // While a load is pending, asking for another scene returns the load already under way.
  EXPECT_EQ(LoadScene("First"), load);
  RunFrames(5);
  // A held load waits at 0.9 until activation is allowed.
  EXPECT_EQ(load->Progress(), 0.9F);
  EXPECT_EQ(ActiveSceneName(), "First");
  TakeCalls();

  load->AllowActivation();
  RunFor(2);
  // Neither the delayed Ping nor a line from Kept appears, and the old scene is gone before C is
  // created.
  EXPECT_THAT(TakeCalls(), ElementsAre("A Disable", "B Disable", "A Destroy", "B Destroy",
                                       "C Create", "C Enable", "C Start"));
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(ActiveSceneIndex(), 1);
  EXPECT_EQ(ticks, 5);
  // 5 frames before the change and 120 in the two seconds after it.
  EXPECT_EQ(keptTicks, 125);
}

TEST_F(LifecycleTest, ARefusedSceneLeavesTheOldOneRunning) {
  AddScene("First", kFamily);
  AddScene("Broken", R"([{"components": {"Nothing": {}}}])");
  Start();
  EXPECT_THROW(LoadScene("Absent"), Failure);
  // Only 0 and 1 exist.
  EXPECT_THROW(LoadScene(2), Failure);
  const auto load = LoadScene("Broken");
  RunFrames(3);
  // A refused load counts as done too, so being done does not mean that the scene has changed.
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(At<Probe>("A").updates, 3);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Broken.json:1")));
}

TEST_F(LifecycleTest, ListenersMayChangeTheListOrDestroyTheSenderDuringARaise) {
  StartWith();
  Probe& sender = AddProbe("Sender");
  Probe& once = AddProbe("Once");
  Probe& steady = AddProbe("Steady");
  Lines heard;
  const auto listener = [&](
                            std::string name, std::function<void()> then = [] {}) {
    return [&heard, name, then](int) {
      // Runs before the name is noted, so a listener that throws leaves no name. The replacer
      // notes its name after Clear has dropped it, so the raise must keep it alive until it
      // returns.
      then();
      heard.push_back(name);
    };
  };
  sender.Rung.Add(once, listener("once", [&] { sender.Rung.Remove(once); }));
  sender.Rung.Add(steady, listener("thrower", [] { throw Failure("oops"); }));
  sender.Rung.Add(steady, listener("replacer", [&] {
                    sender.Rung.Clear();
                    sender.Rung.Add(steady, listener("new", [&] { Destroy(sender.GetNode()); }));
                    sender.Rung.Add(once, listener("owned by the doomed"));
                  }));
  sender.Rung.Add(steady, listener("replaced"));
  sender.Rung.Raise(1);
  Destroy(once);
  // Now only the two added during the first raise are left. The one owned by the destroyed probe
  // must stay silent.
  sender.Rung.Raise(2);
  Step();
  EXPECT_THAT(heard, ElementsAre("once", "replacer", "new"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Steady (Probe): oops"));
}

}  // namespace
}  // namespace test
