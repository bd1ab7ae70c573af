/*
 * Starts tweens, advances time by known amounts and compares the result with values worked out
 * from the ease. The fixture adds a target and a separate owner for callbacks, so either can be
 * destroyed alone, and Counted counts completions through that owner. A tween given no ease
 * follows one that is at 0.75 halfway, which some expected values rest on.
 */
#include "probe.h"

namespace test {
namespace {

using namespace host;

class TweenTest : public ProbeTest {
 protected:
  TweenTest() {
    StartWith();
    node = Node::Create("Target");
    owner = AddProbe("Owner");
  }

  Tween Counted(Tween tween) {
    return tween.OnComplete(*owner, [this] { ++completions; });
  }

  Ref<Node> node;
  Ref<Probe> owner;
  int completions = 0;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (const auto& [ease, name] : kMembers<Ease>) {
    SCOPED_TRACE(name);
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-6);
    EXPECT_NEAR(Eased(ease, 1), 1, 1e-6);
    // Neighbours a thousandth apart may differ by 0.006, which allows a slope of up to 6 but no
    // step.
    for (float t = 0; t < 0.999F; t += 0.001F) {
      ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001F), 0.006);
    }
  }
  EXPECT_NEAR(Eased(Ease::OutBack, 0.58F), 1.1, 1e-3);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
  node->SetActive(false);
  Counted(tween::Move(*node, {0.1F, 0, 5}, 1).Delay(0.5F));
  RunFor(0.25F);
  node->SetPosition({0, 0, 1});
  RunFor(0.75F);
  // The delay leaves half of the move done: 0.75 of the way from 1 to 5 is 4. A start read before
  // the delay, at 0, would give 3.75.
  EXPECT_NEAR(node->Position().z, 4, 1e-3);
  RunFor(0.5F);
  EXPECT_EQ(node->Position(), Vec3(0.1F, 0, 5));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween::IsTweening(*node));
}

TEST_F(TweenTest, TheEaseShapesAJumpsWholePath) {
  tween::Jump(*node, {8, 0, 0}, 3, 2, 1).Ease(Ease::InQuad);
  RunFor(0.5F);
  // InQuad makes half the time a quarter of the path: x is 2 of 8, and the first of the two hops
  // is at its top.
  EXPECT_TRUE(Near(node->Position(), {2, 3, 0}));
}

TEST_F(TweenTest, PunchesAndShakesMoveAndEndOnTheirStart) {
  const Quat rotation = Euler(0, 30, 0);
  node->SetLocalScale({2, 2, 2});
  node->SetRotation(rotation);
  const Quat start = node->LocalRotation();
  tween::PunchScale(*node, kOne, 1, 2, 0);
  tween::ShakeRotation(*node, 10, 1, {});
  RunFor(0.25F);
  EXPECT_TRUE(Near(node->LocalScale(), {3, 3, 3}));
  RunFor(0.05F);
  EXPECT_THAT(AngleBetween(node->Rotation(), start),
              ::testing::AllOf(::testing::Gt(5), ::testing::Le(10)));
  RunFor(0.45F);
  EXPECT_TRUE(Near(node->LocalScale(), {2, 2, 2}));
  RunFor(0.25F);
  EXPECT_EQ(node->LocalScale(), Vec3(2));
  EXPECT_EQ(AngleBetween(node->LocalRotation(), start), 0);
}

TEST_F(TweenTest, ASequenceCarriesTimeOverAndRestarts) {
  tween::Sequence()
      .Append(Counted(tween::LocalMoveY(*node, 1, 0.2F).Relative()))
      .Append(tween::LocalMoveY(*node, -1, 0.4F).Relative().Ease(Ease::Linear))
      .Join(tween::Scale(*node, Vec3(5), 0.4F).Ease(Ease::Linear))
      .Forever(Loop::Restart);
  for (int pass = 1; pass <= 3; ++pass) {
    Step(0.3F);
    // The first move ends at 0.2 and the 0.1 left over goes into the next: 1 - 0.25 for y, 1 + 4 *
    // 0.25 for the scale. The second Step ends the pass at 0.6.
    EXPECT_NEAR(node->Position().y, 0.75, 1e-3);
    EXPECT_NEAR(node->LocalScale().x, 2, 1e-3);
    EXPECT_EQ(completions, pass);
    Step(0.3F);
  }
  tween::Kill(*node);
  RunFor(1);
  EXPECT_EQ(completions, 3);
}

TEST_F(TweenTest, LoopsGoBackAndForthOrOnAndNeverHang) {
  tween::MoveY(*node, 4, 1).Ease(Ease::Linear).Forever(Loop::Yoyo);
  // With SpeedBased the 20 is degrees per second, and each pass adds its degree to the last, so
  // 3.25 seconds give 65. The Yoyo above is by then a quarter into its way back from 4, at 3.
  tween::Rotate(*node, Euler(0, 1, 0), 20)
      .SpeedBased()
      .Ease(Ease::Linear)
      .Forever(Loop::Incremental);
  tween::Spin(owner->GetNode(), kUp, 360, 2).Ease(Ease::Linear).Forever(Loop::Restart);
  // These two have passes that take no time, which would repeat without end inside one frame if
  // they were played one by one.
  tween::Scale(*node, kZero, 0).Forever(Loop::Restart);
  tween::Sequence().Forever(Loop::Restart);
  RunFor(3.25F);
  EXPECT_NEAR(node->Position().y, 3, 1e-3);
  EXPECT_NEAR(EulerAngles(node->Rotation()).y, 65, 0.01);
  EXPECT_NEAR(EulerAngles(owner->GetNode().Rotation()).y, 225, 0.01);
}

TEST_F(TweenTest, AnIntegerRoundsAndKeepsEveryDigit) {
  std::vector<int> seen;
  tween::Integer(*owner, 2'000'000'001, 2'000'000'006, 1, [&](int value) {
    seen.push_back(value - 2'000'000'000);
  }).Ease(Ease::Linear);
  for (int frame = 0; frame < 6; ++frame) Step(0.28F);
  // Steps of 0.28 lead to 2.4, 3.8, 5.2 and the end, and the last two frames add nothing. Floats
  // of this size are 128 apart, so the numbers cannot pass through one.
  EXPECT_THAT(seen, ElementsAre(2, 4, 5, 6));
}

TEST_F(TweenTest, AKeptTweenWaitsToBeRestarted) {
  const Tween grow = Counted(tween::Scale(*node, Vec3(2), 0.5F).KeepWhenDone().Pause());
  RunFor(1);
  EXPECT_EQ(node->LocalScale(), kOne);
  for (int round = 1; round <= 2; ++round) {
    grow.Restart();
    RunFor(0.25F);
    EXPECT_TRUE(Near(node->LocalScale(), Vec3(1.75F)));
    RunFor(1);
    EXPECT_EQ(completions, round);
  }
  grow.Restart();
  // Complete jumps to the end without the completion call, so the count stays at 2.
  tween::Complete(*node);
  EXPECT_EQ(node->LocalScale(), Vec3(2));
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, OnlyUnscaledTweensIgnoreTheTimeScale) {
  SetTimeScale(0.5F);
  tween::DelayedCall(*owner, 1, [&] { completions += 1; }).Unscaled();
  tween::DelayedCall(*owner, 1, [&] { completions += 10; });
  RunFor(1);
  EXPECT_EQ(completions, 1);
  RunFor(1);
  EXPECT_EQ(completions, 11);
}

TEST_F(TweenTest, EndsSilentlyWhenItsTargetOrOwnerGoes) {
  Node& survivor = Node::Create("Survivor");
  const Tween ofTarget = Counted(tween::Move(*node, kOne, 1));
  const Tween sequence = Counted(tween::Sequence()
                                     .Append(tween::Scale(survivor, kOne, 0.1F))
                                     .Append(tween::Scale(*node, kOne, 1)));
  const Tween ofOwner = tween::Move(survivor, kOne, 1).OnComplete(*node, [&] { ++completions; });
  Destroy(*node);
  RunFor(0.2F);
  EXPECT_FALSE(ofTarget.IsActive() || sequence.IsActive() || ofOwner.IsActive());

  // Their storage is in use again, but not theirs to kill.
  for (int i = 0; i < 5; ++i) Counted(tween::Move(survivor, kOne, 1));
  for (const Tween stale : {ofTarget, sequence, ofOwner}) stale.Kill();
  RunFor(2);
  EXPECT_EQ(completions, 5);
}

TEST_F(TweenTest, ACallbackMayKillAllOrStartOthersOrThrow) {
  const std::string held = "a text too long to be stored inside the string itself";
  tween::Scale(*node, kOne, 0.1F).OnComplete(*owner, [] { throw Failure("oops"); });
  Counted(tween::Sequence()
              .Append(tween::Move(*node, kUp, 0.5F)
                          .OnComplete(*owner,
                                      [this, held] {
                                        // This ends the very tween whose callback is running. The
                                        // captured text must outlive that, so it is read last,
                                        // after a hundred new tweens had the chance to take over
                                        // its memory.
                                        tween::KillAll();
                                        for (int i = 0; i < 100; ++i) {
                                          Counted(tween::Scale(*node, Vec3(3), 0.1F));
                                        }
                                        EXPECT_THAT(held, HasSubstr("itself"));
                                      }))
              .Append(tween::Move(*node, kRight, 0.5F)));
  Counted(tween::MoveY(owner->GetNode(), 1, 0.5F));
  RunFor(2);
  // The move to the right did not begin, and the owner's MoveY, due after the same half second,
  // was killed before it could count.
  EXPECT_EQ(node->Position(), kUp);
  EXPECT_EQ(completions, 100);
  EXPECT_THAT(TakeErrors(), ElementsAre("Owner (Probe): oops"));
}

}  // namespace
}  // namespace test
