/*
 * Checks the HUD through its widgets: the opening fade, the buttons, the joystick, the silo panel,
 * the readouts and the widgets pinned to the world. Tests that touch the controls call `AwaitFade`
 * first, since the fader covers them until then. The rest call the `UIManager` directly and read
 * back what the nodes show.
 */
#include "game_test.h"

namespace test {
namespace {

using HudTest = GameTest;
using host::Image;

// The screen stays black for the first second and clears during the next. The checks at 0.9 s and
// 2.05 s lie just either side of that.
TEST_F(HudTest, TheFaderLiftsInTheSecondSecondAndCanComeBack) {
  Play();
  const Image& fader = Widget("Fader").Get<Image>();
  RunFor(0.9F);
  EXPECT_EQ(fader.Tint().a, 1);
  RunFor(1.15F);
  EXPECT_FALSE(fader.IsLive());
  World().Start(Hud().FadeInScreen());
  RunFor(1);
  EXPECT_TRUE(fader.IsLive());
  EXPECT_EQ(fader.Tint().a, 1);
}

// Setting an action replaces the one before, while listeners on the click events stay and are
// called after it. A click also hides the farming button but leaves the activity button up.
TEST_F(HudTest, AButtonRunsOnlyItsLatestAction) {
  Play();
  AwaitFade();
  Lines calls;
  Hud().OnFarmingButtonClick.Add(World(), [&] { calls.emplace_back("farmed"); });
  Hud().OnActivityButtonClick.Add(World(), [&] { calls.emplace_back("acted"); });
  for (const char* name : {"old", "new"}) {
    // `name` is captured by value, as the loop variable is gone by the time the button is clicked.
    Hud().ToggleFarmingButton(Farm::State::None, [&, name] { calls.emplace_back(name); });
    Hud().ToggleActivityButton(nullptr, [&, name] { calls.emplace_back(name); });
  }
  Click("Farming");
  Click("Activity");
  EXPECT_THAT(calls, ElementsAre("new", "farmed", "new", "acted"));
  EXPECT_FALSE(Widget("Farming").IsActive());
  EXPECT_TRUE(Widget("Activity").IsActive());
  // Without an action the button is hidden.
  Hud().ToggleActivityButton(nullptr, nullptr);
  EXPECT_FALSE(Widget("Activity").IsActive());
}

// From the centre to {0, 1} the stick travels 1. Each look starts the count again, so a second
// look at a resting stick gives 0, and a release through the HUD adds nothing.
TEST_F(HudTest, ShakingIsTheSticksTravelSinceTheLastLook) {
  Play();
  AwaitFade();
  PushJoystick({0, 1});
  RunFrames(kGestureFrames);
  EXPECT_NEAR(Hud().GetJoystickShakeIntensity(), 1, 1e-3);
  EXPECT_EQ(Hud().GetJoystickShakeIntensity(), 0);
  Hud().ReleaseJoystick();
  EXPECT_EQ(Hud().GetJoystickShakeIntensity(), 0);
}

// "Pear" has no item data, so it brings a warning and a line whose icon is disabled. The panel
// floats 7 units above the silo's position, and 30 of 100 fills the bar to 0.3.
TEST_F(HudTest, TheSiloPanelCopesWithOddContents) {
  Play();
  const ItemList crops{std::make_shared<Item>("Tomato", 30), std::make_shared<Item>("Pear", 1)};
  Hud().SiloInfo().Show({1, 0, 0}, crops, 100);
  Step();
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Pear")));
  Node& panel = Widget("SiloInfo");
  const Image& fill = Widget("SiloInfo/CropInfo/Fill").Get<Image>();
  EXPECT_TRUE(Near(panel.Position(), host::MainCamera()->WorldToScreen({1, 7, 0}), 0.1F));
  EXPECT_EQ(fill.Fill(), 0.3F);
  EXPECT_FALSE(panel.Child(1).Child(0).Get<Image>().IsEnabled());

  // A capacity of 0 must give an empty bar, not a division by zero. "Pear" is not in this update
  // and keeps its old text; only showing the panel again drops its line.
  Hud().SiloInfo().UpdateCropInfos({crops[0]}, 0);
  EXPECT_THAT(TextsOf(panel), ElementsAre("30/0", "1/100"));
  EXPECT_EQ(fill.Fill(), 0);
  Hud().SiloInfo().Hide();
  Hud().SiloInfo().Show(host::kZero, {crops[0]}, 50);
  Step();
  EXPECT_THAT(TextsOf(panel), ElementsAre("30/50"));
}

// The bubble is tied to the player with an offset of 2 up, so moving the player to x = 2 takes it
// to {2, 2, 0}. The message stays at its fixed point.
TEST_F(HudTest, WidgetsFollowTheWorldFromBeneathTheControls) {
  Play();
  Node& bubble = Hud().DisplayProductInfo(Player().GetNode(), {0, 2, 0}, nullptr).GetNode();
  EXPECT_EQ(bubble.SiblingIndex(), 0);
  Node& message = Hud().DisplayFullMessage({1, 2, 3}).GetNode();
  PutPlayerAt({2, 0, 0});
  const auto camera = host::MainCamera();
  EXPECT_TRUE(Near(bubble.Position(), camera->WorldToScreen({2, 2, 0}), 2));
  EXPECT_TRUE(Near(message.Position(), camera->WorldToScreen({1, 2, 3}), 0.1F));
}

TEST_F(HudTest, ReadoutsStayHiddenUntilWanted) {
  Play({.widgets = R"({"name": "FPS", "components": {"Label": {}, "FPSCounter": {}}})"});
  for (const char* name : {"FPS", "ProgressBar", "LineTension", "SiloInfo"}) {
    EXPECT_FALSE(Widget(name).IsActive()) << name;
  }
  const Image& fill = Widget("ProgressBar/Fill").Get<Image>();
  Hud().ProgressBar().Toggle("Shake the tree!");
  Hud().ProgressBar().UpdateDisplay(0.4F);
  EXPECT_TRUE(fill.IsLive() && fill.Fill() == 0.4F);
  Hud().ProgressBar().Toggle("");
  EXPECT_TRUE(!fill.IsLive() && fill.Fill() == 0);

  // The tension sets both the icon's width and its colour.
  Hud().LineTension().UpdateDisplay(0.25F);
  EXPECT_EQ(Widget("LineTension/Icon").LocalScale(), Vec3(0.25F, 1, 1));
  EXPECT_EQ(Widget("LineTension/Icon").Get<Image>().Tint().r, 0.25F);

  // Frames of 0.03 s come at about 33.3 a second. The 34th is the first to complete a full second,
  // at 1.02 s, and 34 is what the readout has to show.
  Widget("FPS").SetActive(true);
  for (int frame = 0; frame < 100; ++frame) Step(0.03F);
  EXPECT_THAT(TextsOf(Widget("FPS")), ElementsAre("<mspace=1em>FPS:34"));
}

}  // namespace

}  // namespace test
