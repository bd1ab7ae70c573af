/*
 * Drives buttons, the on-screen stick and virtual buttons with simulated touches and keys, then
 * checks the events heard, the input axes and the quads drawn. SetUp writes the two templates that
 * the scenes name, StartHud builds the scene, and Listen or ListenToButtons then subscribes to
 * what exists, so that order matters. The callbacks collect names in heard, which HeardAfterTap
 * hands over and empties; tests that press by hand read it directly. Expected positions assume a
 * 1280 by 720 screen until a test changes the size.
 */
#include "host/ui/joystick.h"
#include "ui_test.h"

namespace test {
namespace {

using namespace host;
using input::Key;

class UiControlsTest : public UiTest {
 protected:
  void SetUp() override {
    WriteAsset("Button", R"({"components": {"Rect": {"size": 100}, "Image": {}, "Button": {}}})");
    WriteAsset("Stick", R"({
      "components": {"Rect": {"anchors": [0, 0, 1, 1]},
                     "Joystick": {"base": "Base", "knob": "Base/Knob", "radius": 100}},
      "children": [{"name": "Base", "components": {"Rect": {"anchors": 0, "position": 150}},
                    "children": [{"name": "Knob", "components": {"Rect": {}}}]}]})");
  }

  void Listen(Event<>& event, const std::string& name) {
    event.Add(SceneRoot(), [this, name] { heard.push_back(name); });
  }

  void ListenToButtons() {
    for (const auto& button : SceneRoot().FindAllInChildren<Button>()) {
      Listen(button->onClick, button->GetNode().Name());
    }
  }

  template <class Place>
  Lines HeardAfterTap(Place&& place) {
    // The frames let the whole gesture play out before heard is taken. Exchanging it for an empty
    // list keeps one tap's clicks out of the next result.
    Tap(place);
    RunFrames(kGestureFrames);
    return std::exchange(heard, {});
  }

  static Vec2 Axes() { return {Joystick::Axis("Horizontal"), Joystick::Axis("Vertical")}; }

  Lines heard;
};

TEST_F(UiControlsTest, APressGoesToTheTopmostButtonAndNotThroughAFader) {
  StartHud(R"(
    {"name": "Under", "template": "Button"},
    {"name": "Over", "template": "Button", "children": [{"components": {"Image": {}}}]},
    {"components": {"Image": {"blocksPointer": false}, "Label": {"text": "hint"}}},
    {"name": "Fader", "components": {"Rect": {"anchors": [0, 0, 1, 1]}, "Image": {}}})");
  ListenToButtons();
  Node& under = NodeAt("Hud/Under");
  // All these nodes cover the same point, and later ones lie on top. Fader has an image but no
  // button, so it swallows the tap.
  EXPECT_THAT(HeardAfterTap(under), IsEmpty());

  NodeAt("Hud/Fader").SetActive(false);
  EXPECT_THAT(HeardAfterTap(under), ElementsAre("Over"));
  At<Button>("Hud/Over").SetInteractable(false);
  // A button that is not interactable still stops the press. Under is reached once Over is scaled
  // to zero and covers nothing.
  EXPECT_THAT(HeardAfterTap(under), IsEmpty());
  NodeAt("Hud/Over").SetLocalScale(kZero);
  EXPECT_THAT(HeardAfterTap(under), ElementsAre("Under"));
  At<Button>("Hud/Under").SetEnabled(false);
  EXPECT_THAT(HeardAfterTap(under), IsEmpty());
}

TEST_F(UiControlsTest, NoClickComesFromAPressThatSlidesOffOrLosesItsButton) {
  StartHud(R"({"template": "Button"})");
  ListenToButtons();
  Node& button = NodeAt("Hud/Button");
  // Destroy comes last because the earlier entries still use the button. Nothing empties heard
  // between rounds, so a stray click from any of them fails the test.
  const std::function<void()> interruptions[] = {
      [] {
        DragTo({0, 0});
      },
      [&] {
        button.SetActive(false);
        button.SetActive(true);
      },
      [&] { Destroy(button); },
  };
  for (const auto& interrupt : interruptions) {
    Press(ScreenPointOf(button));
    Step();
    interrupt();
    Release();
    RunFrames(2);
    EXPECT_THAT(heard, IsEmpty());
  }
}

TEST_F(UiControlsTest, AButtonGivesAndFadesInThePictureOnly) {
  StartHud(R"({"template": "Button", "children": [{"components": {"Image": {}}}]})");
  Node& button = NodeAt("Hud/Button");
  Press(ScreenPointOf(button));
  RunFor(0.2F);
  const ui::Quad pressed = Drawn<ui::Quad>().back();
  // At rest the right edge is 640 + 50 = 690. Opposite corners still add up to 1280, 720, so the
  // picture shrinks about its centre while the node's own scale stays put.
  EXPECT_LT(pressed.corners[2].x, 688);
  EXPECT_TRUE(Near(pressed.corners[0] + pressed.corners[2], {1280, 720, 0}));
  EXPECT_EQ(button.LocalScale(), kOne);

  Release();
  RunFor(0.2F);
  button.Get<Button>().SetInteractable(false);
  EXPECT_TRUE(Near(Drawn<ui::Quad>().back().corners[2], {690, 410, 0}));
  // No frame has run since SetInteractable, yet the drawn colour is already faded. The fade is not
  // written into the image's tint.
  EXPECT_LT(Drawn<ui::Quad>().back().color.a, 0.6F);
  EXPECT_EQ(button.Get<Button>().TargetImage()->Tint(), kWhite);
}

TEST_F(UiControlsTest, AWorldButtonIsPressedThroughTheCameraAndDataBindsItsClick) {
  StartHud("", R"(,
    {"name": "Sign", "position": [2, 1, 12], "rotation": [20, 30, 0], "scale": 0.01,
     "components": {"Canvas": {"space": "World"}},
     "children": [{"template": "Button", "components": {"Button": {
       "onClick": [{"target": "..", "method": "SetActive", "value": false}]}}}]},
    {"position": [0, 0, -5], "components": {"Canvas": {"space": "World"}, "Image": {}}})");
  // At scale 0.01 the 100-unit button is one world unit wide, so a tap 90 pixels from its centre
  // misses. The canvas at z = -5 is behind the camera and must not take the tap.
  Node& button = NodeAt("Sign/Button");
  HeardAfterTap(ScreenPointOf(button) + Vec2(90, 0));
  EXPECT_TRUE(button.IsActive());
  HeardAfterTap(ScreenPointOf(button) + Vec2(25, 25));
  EXPECT_FALSE(button.IsActive());
}

TEST_F(UiControlsTest, TheStickComesToTheFingerAndGoesBack) {
  StartHud(R"({"template": "Stick"}, {"template": "Button"})");
  auto& stick = At<Joystick>("Hud/Stick");
  Listen(stick.onPress, "press");
  // Halving the screen halves the canvas scale: the radius of 100 becomes 50 pixels, so the drag
  // of 25 below gives 0.5.
  input::SetScreenSize(640, 360);
  Step();
  EXPECT_THAT(HeardAfterTap(NodeAt("Hud/Button")), IsEmpty());

  Press({500, 100});
  DragTo({525, 100});
  RunFrames(2);
  EXPECT_TRUE(Near2(Axes(), {0.5F, 0}));
  EXPECT_TRUE(Near(NodeAt("Hud/Stick/Base/Knob").Position(), {525, 100, 0}));
  // 200 pixels above the press is far beyond the radius, so the value stops at length 1.
  DragTo({500, 300});
  Step();
  EXPECT_TRUE(Near2(Axes(), {0, 1}));
  EXPECT_THAT(heard, ElementsAre("press"));

  // The finger is still down here. The drag that follows must not revive the stick, and Base
  // returns to 150 units, which is 75 pixels.
  stick.Release();
  DragTo({400, 300});
  Step();
  EXPECT_EQ(Axes(), Vec2(0));
  EXPECT_TRUE(Near(NodeAt("Hud/Stick/Base").Position(), {75, 75, 0}));

  PushJoystick({-0.6F, 0.8F});
  RunFrames(kGestureFrames);
  EXPECT_TRUE(Near2(Axes(), {-0.6F, 0.8F}));
  Release();
  Step();
  EXPECT_EQ(Axes(), Vec2(0));
}

TEST_F(UiControlsTest, KeysPushTheStickAtOnceButNotWhileItIsHidden) {
  StartHud(R"({"template": "Stick"})");
  auto& stick = At<Joystick>("Hud/Stick");
  Listen(stick.onPress, "press");
  input::SetKey(Key::A, true);
  Step();
  EXPECT_EQ(Axes(), Vec2(-1, 0));
  input::SetKey(Key::A, false);
  input::SetKey(Key::Right, true);
  input::SetKey(Key::W, true);
  Step();
  EXPECT_TRUE(Near2(Axes(), Normalized(Vec2(1, 1))));
  // A is let go and the next keys go down with no frame between, so the stick never rests and
  // reports one press.
  EXPECT_THAT(heard, ElementsAre("press"));

  // Right and W are still held, so the zeros come from hiding the stick.
  stick.GetNode().SetActive(false);
  Step();
  EXPECT_EQ(stick.Value(), Vec2(0));
  EXPECT_EQ(Axes(), Vec2(0));
}

TEST_F(UiControlsTest, AVirtualButtonIsPressedForOneFrame) {
  StartHud(R"({"name": "Key", "components": {"Image": {}, "VirtualButton": {"name": "Jump"}}})");
  Press(ScreenPointOf(NodeAt("Hud/Key")));
  Step();
  EXPECT_TRUE(Joystick::ButtonPressed("Jump"));
  EXPECT_FALSE(Joystick::ButtonPressed("Duck"));
  // The finger has not been lifted; the press lapses by itself after one frame.
  Step();
  EXPECT_FALSE(Joystick::ButtonPressed("Jump"));
}

}  // namespace
}  // namespace test
