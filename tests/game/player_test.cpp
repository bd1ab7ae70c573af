/*
 * Checks the player's walking, hiding, hand placement and vibration. Movement comes either from
 * the joystick, once the fade is over, or from the coroutine of `SetDestination`, which the tests
 * start on `World()`. Results are read from the position, the animator and the sounds playing.
 */
#include "game/player/vibration.h"
#include "game_test.h"

namespace test {
namespace {

class PlayerTest : public GameTest {
 protected:
  static Vec3 Where() { return Player().GetNode().Position(); }
};

// A push of 0.2 still gives the full 3.5 units a second. The bridge's far wall is at x = 12; less
// half its thickness, 0.1, and the player's radius, 0.4, that leaves 11.5. The bridge has no step
// sounds, so only the theme is left.
TEST_F(PlayerTest, AnyPushWalksAtFullSpeedAndAnEmptyListOfStepsIsSilent) {
  Play({.islands = {{"Home"}, {.name = "Bridge", .east = 1, .fields = R"("IsBridge": true)"}}});
  AwaitFade();
  PushJoystick({0.2F, 0});
  RunFrames(kGestureFrames);
  const Vec3 start = Where();
  RunFor(1);
  EXPECT_TRUE(Near(Where() - start, {3.5F, 0, 0}, 0.02F));
  EXPECT_TRUE(Near(Player().GetNode().Forward(), host::kRight));
  EXPECT_THAT(Sounding(), Contains("Step"));
  RunFor(3);
  EXPECT_NEAR(Where().x, 11.5, 0.1) << "stopped by the far wall";
  EXPECT_THAT(Sounding(), ElementsAre("Theme"));
}

// 3 units are covered within 2 s. The second target lies beyond the island's east wall at x = 4,
// so it cannot be reached: the player still walks after 4.9 s but has stopped a second later.
TEST_F(PlayerTest, ADestinationIsReachedOrGivenUp) {
  Play();
  Player().IsControllable = false;
  World().Start(Player().SetDestination({3, 0, 0}));
  RunFor(2);
  EXPECT_TRUE(Near(Where(), {3, 0, 0}, 0.11F));

  World().Start(Player().SetDestination({30, 5, 0}));
  RunFor(4.9F);
  EXPECT_TRUE(At<host::Animator>("Player").GetBool("IsMoving"));
  Player().IsControllable = true;
  RunFor(1);
  EXPECT_FALSE(At<host::Animator>("Player").GetBool("IsMoving"));
  EXPECT_NEAR(Where().y, 0, 0.1) << "the climb toward the destination does not linger";
}

// Control and the hat change at once, while the body takes up to a second to fade. It wears the
// blending material in both directions and gets its own back once fully shown.
TEST_F(PlayerTest, HidingLocksAtOnceAndShowingRestoresTheBody) {
  Play();
  const auto& body = At<host::SkinnedRenderer>("Player/Body");
  for (const bool visible : {false, true}) {
    Player().SetVisible(visible);
    EXPECT_EQ(Player().IsControllable, visible);
    EXPECT_EQ(NodeAt("Player/Hat").IsActive(), visible);
    EXPECT_EQ(body.Materials().at(0)->Name(), "Ghost");
    RunFor(1);
    EXPECT_EQ(body.Tint().a, visible ? 1 : 0);
  }
  EXPECT_EQ(body.Materials().at(0)->Name(), "Skin");
}

// Half a second is enough for the right hand's weight to reach 1. The left has no target and stays
// at 0.
TEST_F(PlayerTest, OnlyAHandWithATargetIsLed) {
  Play();
  Player().SetIK(nullptr, NodeAt("Camera"), 1);
  RunFor(0.5F);
  host::HandGoal left;
  host::HandGoal right;
  At<host::HandGuide>("Player").OnPlaceHands(left, right);
  EXPECT_EQ(left.positionWeight, 0);
  EXPECT_EQ(right.positionWeight, 1);
  EXPECT_EQ(right.position, NodeAt("Camera").Position());
}

TEST_F(PlayerTest, OnlyAPhoneWithAVibratorVibrates) {
  StartWith();
  Vibration::Vibrate(1);
  // Takes effect with the restart. The first call ran on another platform and the third finds no
  // vibrator, so only the second is recorded.
  environment.platform = host::Platform::Android;
  Restart();
  Vibration::Vibrate(2);
  phone->hasVibrator = false;
  Vibration::Vibrate(3);
  EXPECT_THAT(phone->vibrations, ElementsAre(2));
}

}  // namespace

}  // namespace test
