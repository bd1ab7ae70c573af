/*
 * Runs coroutines on a probe and notes what they reached and in which frame, so that the order of
 * waits and their cost in frames can be compared exactly. The fixture starts the host and adds a
 * probe named A; the small routines put marks around their waits, and one can await another.
 */
#include "probe.h"

namespace test {
namespace {

using namespace host;

class RoutineTest : public ProbeTest {
 protected:
  RoutineTest() {
    StartWith();
    owner = AddProbe("A");
  }

  void Mark(std::string_view what) { marks.push_back(Format("{} {}", what, FrameNumber())); }

  Routine Inner() {
    Mark("inner");
    co_await Seconds(0.5F);
  }

  Routine EveryWait() {
    co_await NextFrame();
    Mark("frame");
    co_await Inner();
    co_await Until([] { return true; });
    Mark("condition");
    co_await EndOfFrame();
    Mark("end");
    co_await tween::Move(owner->GetNode(), kOne, 1);
    Mark("tween");
  }

  // The action is taken by value because it must live in the coroutine's frame past the first
  // wait. The local held lives there too, so alive expires when that frame is destroyed.
  Routine ActThenWait(std::function<void()> action) {
    const auto held = std::make_shared<int>();
    alive = held;
    co_await NextFrame();
    action();
    Mark("acted");
    co_await NextFrame();
    Mark("went on");
  }

  Routine Await(Routine inner) {
    co_await inner;
    Mark("caller went on");
  }

  Ref<Probe> owner;
  Lines marks;
  std::weak_ptr<int> alive;
};

TEST_F(RoutineTest, EveryWaitGivesUpTheFrame) {
  script.actions["A Start"] = [&](Probe& self) { self.Start(EveryWait()); };
  RunFor(2);
  // From frame 2, half a second and a condition that is already true take 31 frames together; the
  // tween of one second takes 61.
  EXPECT_THAT(marks, ElementsAre("frame 2", "inner 2", "condition 33", "end 34", "tween 95"));
}

TEST_F(RoutineTest, EndedFromInsideItEndsAtItsNextWait) {
  RoutineId id{};
  // Each ending runs inside the inner routine, after Start has returned and set id. The routine
  // finishes its step, hence the acted mark, and then neither it nor its caller goes on.
  const std::vector<std::function<void()>> endings{
      [&] { owner->Stop(id); },          [&] { owner->StopAllRoutines(); },
      [&] { owner->SetEnabled(false); }, [&] { owner->GetNode().SetActive(false); },
      [&] { Destroy(*owner); },          [&] { Destroy(owner->GetNode()); }};
  for (const auto& ending : endings) {
    marks.clear();
    owner = AddProbe("A");
    id = owner->Start(Await(ActThenWait(ending)));
    RunFrames(3);
    EXPECT_THAT(marks, ElementsAre(HasSubstr("acted")));
    EXPECT_TRUE(alive.expired());
  }
}

TEST_F(RoutineTest, AFailureEndsTheRoutineAndItsCallersOnly) {
  owner->Start(Await(ActThenWait([] { throw Failure("oops"); })));
  owner->Start(ActThenWait([] {}));
  RunFrames(3);
  EXPECT_THAT(marks, ElementsAre("acted 1", "went on 2"));
  EXPECT_THAT(TakeErrors(), ElementsAre("A (Probe): oops"));
}

TEST_F(RoutineTest, MayStartManyOthersWhileItRuns) {
  owner->Start(ActThenWait([&] {
    for (int i = 0; i < 100; ++i) owner->Start(Inner());
  }));
  RunFrames(2);
  // A started routine runs at once up to its first wait, which gives 100 marks from Inner besides
  // the two of the starter.
  EXPECT_EQ(marks.size(), 102U);
  EXPECT_EQ(marks.back(), "went on 2");
}

TEST_F(RoutineTest, DoesNotStartOnAnInactiveNode) {
  owner->GetNode().SetActive(false);
  owner->Start(Inner());
  EXPECT_THAT(marks, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inactive")));
}

}  // namespace
}  // namespace test
