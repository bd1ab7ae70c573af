/*
 * Pins down the host's maths and text rules with small cases: rotations, rounding, smoothing,
 * random ranges, node poses, numbers in a culture's notation and case folding. The maths and
 * folding tests start no host; the others start one, from a short scene whose nodes they move
 * about or with a culture set beforehand.
 */
#include <climits>
#include <set>

#include "support/host_test.h"

namespace test {
namespace {

using namespace host;
using SpaceTest = HostTest;

TEST(MathTest, RotationsAreLeftHandedAndAppliedZThenXThenY) {
  EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
  EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
  // Z takes right to up, X takes up to forward and Y takes forward to right again. In the reverse
  // order the result would be -kRight.
  EXPECT_TRUE(Near(Euler(90, 90, 90) * kRight, kRight));
  for (const Vec3& angles :
       {Vec3(20, 135, 300), Vec3(0, 45, 0), Vec3(0, 315, 0), Vec3(90, 40, 0)}) {
    EXPECT_EQ(EulerAngles(Euler(angles)), angles);
  }
  for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kUp, -kForward}) {
    EXPECT_TRUE(Near(LookRotation(direction) * kForward, Normalized(direction)));
  }
  EXPECT_EQ(LookRotation(kZero), kNoRotation);
  EXPECT_NEAR(EulerAngles(RotateTowards(kNoRotation, Euler(0, 270, 0), 30)).y, 330, 0.01);
}

TEST(MathTest, RoundingGoesToEvenAndStopsAtTheRangesEnds) {
  EXPECT_EQ(RoundToInt(Vec3(3.5F, 2.5F, -2.5F)), Vec3Int(4, 2, -2));
  EXPECT_EQ(RoundToInt(1e30), INT_MAX);
  EXPECT_EQ(RoundToInt(NAN), 0);
  EXPECT_EQ(SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
  // The sum does not fit into 64 bits either, so clamping after a plain addition would come too
  // late.
  EXPECT_EQ(SaturatingAdd(-5, LLONG_MIN), INT_MIN);
}

TEST(MathTest, SmoothingArrivesWithoutOvershootWhateverTheStep) {
  for (const float step : {0.001F, kFrame, kLongestFrame}) {
    float value = 0;
    float rate = 0;
    for (float time = 0; time < 1; time += step) {
      const float next = SmoothDamp(value, 1, rate, 0.05F, INFINITY, step);
      ASSERT_TRUE(next >= value && next <= 1);
      value = next;
    }
    EXPECT_NEAR(value, 1, 1e-4);
  }
}

TEST(MathTest, RandomRangesKeepToTheirEnds) {
  Random random(3);
  std::set<int> seen;
  for (int draw = 0; draw < 500; ++draw) {
    seen.insert(random.Range(2, 5));
    ASSERT_LE(Length(random.InUnitSphere()), 1);
  }
  EXPECT_THAT(seen, ElementsAre(2, 3, 4));
  EXPECT_EQ(random.Range(4, 4), 4);
}

TEST_F(SpaceTest, PosesFollowParentsAndSurviveANewOne) {
  StartWith(R"([{"name": "Parent", "position": [10, 0, 0], "rotation": 90, "scale": 2,
                 "children": [{"name": "Child", "position": [0, 0, 1]}]}])");
  Node& parent = NodeAt("Parent");
  Node& child = NodeAt("Parent/Child");
  // The child's (0, 0, 1) is doubled, turned towards x and added to 10. Leaving the parent later
  // keeps the pose in the world, so 22 and scale 2 become local values.
  EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
  EXPECT_TRUE(Near(child.ToLocal(child.ToWorld({1, 2, 3})), {1, 2, 3}));

  child.ClearChanged();
  parent.SetPosition({20, 0, 0});
  EXPECT_TRUE(child.HasChanged());
  EXPECT_THROW(parent.SetParent(&child), Failure);
  child.SetParent(nullptr);
  EXPECT_TRUE(Near(child.LocalPosition(), {22, 0, 0}));
  EXPECT_TRUE(Near(child.LocalScale(), Vec3(2)));
  EXPECT_TRUE(Near(child.Forward(), kRight));
  child.SetSiblingIndex(0);
  EXPECT_EQ(parent.SiblingIndex(), 1);
}

TEST_F(SpaceTest, ScaleZeroNeverBecomesANaN) {
  StartWith(R"([{"name": "Hidden", "scale": 0, "children": [{"name": "Child", "position": 1}]},
                {"name": "Loose"}])");
  Node& child = NodeAt("Hidden/Child");
  // No local position under scale 0 leads to (5, 5, 5), so the old one is kept and shows again
  // once the scale is back.
  child.SetPosition({5, 5, 5});
  NodeAt("Loose").SetParent(&child);
  NodeAt("Hidden").SetLocalScale(kOne);
  EXPECT_EQ(child.Position(), kOne);
  EXPECT_EQ(child.Child(0).WorldScale(), kOne);
  EXPECT_THROW(child.SetPosition({NAN, 0, 0}), Failure);
}

TEST_F(SpaceTest, NumbersAreWrittenAndReadInTheCulture) {
  environment.culture = {.decimalSeparator = ",", .groupSeparator = ".", .negativeSign = "−"};
  StartWith();
  // The bare {} takes the argument after the one last named, here 1 after {0}.
  EXPECT_EQ(Format("{1} {0} {} {2}", -3, 12.5, Ease::InQuad), "12,5 −3 12,5 InQuad");
  // As a double, 1.005 is slightly less than its text says, yet it rounds up as the written digits
  // would.
  EXPECT_EQ(ToFixedText(1.005, 0, 2), "1,01");
  EXPECT_EQ(ToFixedText(999.999, 0, 2), "1000");
  EXPECT_EQ(ToFixedText(1.5, 2, 2), "1,50");
  EXPECT_EQ(ToPaddedText(-5, 2), "−05");
  EXPECT_EQ(ParseReal(" −1.200,5 "), -1200.5);
  // The point is this culture's group separator and is skipped, which makes 125 of it. Whole
  // numbers take no groups, so 1.000 is refused below.
  EXPECT_EQ(ParseReal("12.5"), 125);
  for (const char* text : {"", "x", "1,2,3", "1e999", "nan", "+-1"}) {
    EXPECT_FALSE(ParseReal(text)) << text;
  }
  for (const char* text : {"1,5", "1.000", "99999999999999999999"}) {
    EXPECT_FALSE(ParseInteger(text)) << text;
  }
}

TEST(TextTest, LettersFoldToOneCaseInEveryScript) {
  // Each character over what it folds to. Those that stay have no other case.
  const std::u32string characters = U"AaÄ@×ßŸŹźĸȘƏǄǅǆẼẞIİıΈΣςᾈЁЯӁԱᲐＡ\U00010400\U0010FFFF";
  // Capital, dotted and dotless i meet in the plain i, and the final sigma in the usual one, so
  // folding cannot be undone.
  const std::u32string folded = U"aaä@×ßÿźźĸșəǆǆǆẽßiiiέσσᾀёяӂաაａ\U00010428\U0010FFFF";
  ASSERT_EQ(characters.size(), folded.size());
  for (std::size_t i = 0; i < characters.size(); ++i) {
    EXPECT_EQ(FoldedCase(characters[i]), folded[i]) << i;
  }
}

}  // namespace
}  // namespace test
