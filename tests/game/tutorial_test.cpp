/*
 * Plays the tutorial on three islands in a row and checks which step is shown, which pointers are
 * visible, what analytics receives and what is stored. The manager is driven by game events that
 * the level binds to its methods, and tests of single rules call those methods directly. Begin()
 * builds the level with chosen progress and waits until the tutorial starts; Resume() does the
 * same for a reopened game. Progress is kept as JSON text in the preferences, so it can be planted
 * and compared as a string.
 */
#include "game/tutorial/extras.h"
#include "game_test.h"
#include "host/storage/preferences.h"

namespace test {
namespace {

using namespace Tutorial;

// The text that analytics records when a step is shown. Finishing a step has no such entry, so the
// tests see the end of one step by the start of the next.
std::string Shown(std::string_view step) { return host::Format(R"(tutorial_step id="{}")", step); }

// Makes one event field that calls a method of the manager. Just the bare pairs of braces are
// filled in; the others pass through as JSON.
std::string Bound(std::string_view event, std::string_view method) {
  return host::Format(R"("{}": [{"target": "Tutorial/Manager", "method": "{}"}])", event, method);
}

/// "Home" has a field and a stall; "Hens" lies to its east, and beyond that "Orchard" with a tree.
class TutorialFlowTest : public GameTest {
 protected:
  // Each step's settings differ in the hint, target and focus they ask for, so Effects() mostly
  // tells where the tutorial stands. Harvesting asks for a focus arrow that no node has, and so
  // must show nothing. The island indices 1 and 2 are the Hens and the Orchard.
  TutorialFlowTest() {
    WriteAsset("Tree", R"({"position": [0, 0, 2],
      "components": {
        "SphereCollider": {"radius": 1}, "CapsuleCollider": {"radius": 0.2, "height": 3},
        "FruitTree": {"fruitItem": "Items/Apple", "cameraTarget": ".", "handTargetsParent": "Grip",
                      "leftHandTarget": "Grip", "rightHandTarget": "Grip",
                      "leavesParticle": "Splash"}},
      "children": [{"name": "Grip"}]})");
    WriteAsset("Tutorial", R"({
      "components": {"TargetManager": {}, "FocusArrowManager": {}, "TutorialAnalytics": {}},
      "children": [
        {"name": "Hint"},
        {"name": "Field", "position": [0, 0, 2], "components": {"Target": {"_targetName": "Field"}}},
        {"name": "Stall", "position": [-3, 0, -3],
         "components": {"Target": {"_targetName": "Stall"}}},
        {"name": "Focus",
         "components": {"Rect": {}, "FocusArrow": {"_focusArrowName": "Button", "_ease": "Linear",
                                                   "_centerPos": "Rest", "_rectArrow": "Tip"}},
         "children": [{"name": "Rest", "components": {"Rect": {"position": [10, 20]}}},
                      {"name": "Tip", "components": {"Rect": {}}}]},
        {"name": "Guide", "children": [{"name": "Arrow"}],
         "components": {"LockTargetArrow": {"_center": ".", "_arrow": "Arrow", "_distance": 1},
                        "TutorialPlayer": {"LockTargetArrow": "."}}},
        {"name": "Manager", "components": {
          "TutorialTest": {"_tutorialManager": "."},
          "TutorialManager": {
            "_tutorialAnalytics": "/", "_targetManager": "/", "_focusArrowManager": "/",
            "_tutorialMove": "Hint", "_tutorialPlayer": "Guide",
            "_islandChickenIndex": 1, "_islandAppleIndex": 2,
            "_tutorialStepSettings": [
              {"type": "TutorialStepSetting", "_tutorialStep": "Move", "_showMoveTutorial": true},
              {"type": "TutorialStepSetting", "_tutorialStep": "Seeding", "_playerTarget": "Field",
               "_showFocus": "Button"},
              {"type": "TutorialStepSetting", "_tutorialStep": "Watering", "_showFocus": "Button"},
              {"type": "TutorialStepSetting", "_tutorialStep": "Harvesting", "_showFocus": "Gone"},
              {"type": "TutorialStepSetting", "_tutorialStep": "SellTomato",
               "_playerTarget": "Stall"},
              {"type": "TutorialStepSetting", "_tutorialStep": "UnlockNewArea"},
              {"type": "TutorialStepSetting", "_tutorialStep": "ShakeTree"},
              {"type": "TutorialStepSetting", "_tutorialStep": "ShakeTree1",
               "_showMoveTutorial": true},
              {"type": "TutorialStepSetting", "_tutorialStep": "FinishMainTutorial"}]}}}]})");
  }

  /// Runs until the tutorial has been taken up, with that many islands unlocked.
  void Begin(const std::string& progress = {}, int unlocked = 1) {
    // The farm reports its state changes, the stalls their sales and the two later islands their
    // unlocking to the manager, as they would in a level.
    const std::string props = host::Format(
        R"({"template": "Stall"}, {"template": "Farm", "components": {"Farm": { {} }}})",
        Bound("OnChangeState", "OnFarmStateChange"));
    const std::string onUnlock = Bound("OnIslandActive", "OnIslandActive");
    // The count includes Home, so 2 adds the Hens and 3 the Orchard as well.
    Play({.islands = {{.name = "Home", .props = props},
                      {"Hens", 1, 0, unlocked > 1, "", onUnlock},
                      {"Orchard", 2, 0, unlocked > 2, R"({"template": "Tree"})", onUnlock}},
          .hud = Bound("OnFarmingButtonClick", "OnFarmingButtonClick") + "," +
                 Bound("OnActivityButtonClick", "OnActivityButtonClick"),
          .stalls = Bound("OnStallSellItem", "OnStallSellItem"),
          .nodes = R"({"template": "Tutorial"})"});
    // Stored after the level is built but before any time is run in Settle(), so it is in place
    // when the tutorial reads it.
    host::preferences::SetText("TutorialData", progress);
    Settle();
  }

  // The scene is built anew, so Settle() has to bind the joystick to the new manager as well as
  // wait.
  void Resume() {
    Reopen();
    Settle();
  }

  // Looked up on each call, because reopening the game replaces the manager and a kept reference
  // would dangle.
  static TutorialManager& Manager() { return *TutorialManager::Instance(); }
  static std::string Stored() { return host::preferences::GetText("TutorialData"); }

  static Lines Effects() {
    Lines effects;
    // The order is fixed by this list and not by when something appeared, so expectations can name
    // the effects in this order.
    for (const std::string name : {"Hint", "Focus", "Guide/Arrow"}) {
      if (NodeAt("Tutorial/" + name).IsActive()) effects.push_back(name);
    }
    return effects;
  }

  // Takes the whole record and drops what other parts of the game reported. The dropped events are
  // gone too and do not turn up in a later call.
  Lines TakeTutorialEvents() {
    Lines events = TakeEvents();
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("tutorial"); });
    return events;
  }

  // The button disappears while the player works, so its return marks the end of the job.
  void Work() {
    Click("Farming");
    ASSERT_TRUE(RunUntil([] { return Widget("Farming").IsActive(); }));
  }

  // The three seconds after arrival leave time for a sale, a purchase or a step to be finished.
  void Visit(const Vec3& place) {
    ASSERT_TRUE(WalkTo(place));
    RunFor(3);
  }

 private:
  void Settle() {
    // The fixture's joystick takes no fields from a test.
    Widget("Joystick")
        .Get<host::Joystick>()
        .onPress.Add(Manager(), &TutorialManager::OnJoystickPointerDown);
    // The tutorial starts a little over two seconds after the level: at 2.1 nothing may be visible
    // yet, and 0.2 later it has been taken up.
    RunFor(2.1F);
    EXPECT_THAT(Effects(), IsEmpty());
    RunFor(0.2F);
  }
};

TEST_F(TutorialFlowTest, LeadsFromTheFirstMoveToItsEndAcrossARestart) {
  Begin();
  EXPECT_THAT(TakeTutorialEvents(), ElementsAre("tutorial_begin", Shown("Move")));
  EXPECT_THAT(Effects(), ElementsAre("Hint"));
  // Walking uses the joystick, which ends Move. The place is beside the field, where Seeding shows
  // both the button's focus and the arrow to its target.
  Visit({0, 0, 1});
  EXPECT_THAT(Effects(), ElementsAre("Focus", "Guide/Arrow"));
  Work();
  EXPECT_THAT(Effects(), ElementsAre("Focus"));
  // Only finished steps are stored. Watering is on show by now but not in the list.
  EXPECT_EQ(Stored(), R"({"CompletedSteps":["Move","Seeding"]})");
  Work();
  EXPECT_THAT(Effects(), IsEmpty());
  EXPECT_THAT(TakeTutorialEvents(),
              ElementsAre(Shown("Seeding"), Shown("Watering"), Shown("Harvesting")));
  Work();
  // The next step comes about a second after the harvest and not at once.
  RunFor(1.1F);
  EXPECT_THAT(TakeTutorialEvents(), ElementsAre(Shown("SellTomato")));

  Resume();
  // The unfinished step is shown again after reopening, without a second tutorial_begin.
  EXPECT_THAT(TakeTutorialEvents(), ElementsAre(Shown("SellTomato")));
  EXPECT_THAT(Effects(), ElementsAre("Guide/Arrow"));
  Visit({-3, 0, -3});
  EXPECT_THAT(TakeTutorialEvents(), ElementsAre(Shown("UnlockNewArea")));
  // The edges of Home and of the Hens, at 3.2 and 8 + 3.2, are where the next island is paid for.
  // The last place is beside the tree at (16, 0, 2).
  Visit({3.2F, 0, 0});
  Visit({11.2F, 0, 0});
  Visit({16, 0, 1.2F});
  EXPECT_THAT(TakeTutorialEvents(), ElementsAre(Shown("ShakeTree")));
  Click("Activity");
  EXPECT_THAT(Effects(), ElementsAre("Hint"));
  // The second shake step is ended by the joystick, and with it the tutorial. The closing step
  // FinishMainTutorial is not reported as shown.
  PushJoystick({1, 0});
  RunFrames(kGestureFrames);
  EXPECT_THAT(TakeTutorialEvents(), ElementsAre(Shown("ShakeTree1"), "tutorial_complete"));
  EXPECT_THAT(Effects(), IsEmpty());

  Resume();
  EXPECT_THAT(TakeTutorialEvents(), IsEmpty());
  EXPECT_THAT(Effects(), IsEmpty());
}

TEST_F(TutorialFlowTest, AnEventEndsOnlyItsOwnStep) {
  // Harvesting is the first step missing from the list, although a later one is already in it.
  Begin(R"({"CompletedSteps":["Move","Seeding","Watering","UnlockNewArea"]})");
  Manager().OnJoystickPointerDown();
  Manager().OnFarmingButtonClick();
  Manager().OnActivityButtonClick();
  Manager().OnIslandActive();
  Manager().OnFinishDropFruits();
  // Ripening is not harvesting, so this change of state must not end the step either.
  Manager().OnFarmStateChange(Farm::State::Planted, Farm::State::Grown);
  // A step can be finished before its turn. It is not shown now, but is skipped once Harvesting is
  // over, which is why ShakeTree follows directly.
  Manager().CompleteStep("SellTomato");
  EXPECT_THAT(TakeEvents(), ElementsAre(Shown("Harvesting")));

  Manager().CompleteStep("Harvesting");
  Manager().OnFinishDropFruits();
  // The first drop of fruit ends ShakeTree. The second finds ShakeTree1 on show and must leave it
  // alone.
  Manager().OnFinishDropFruits();
  EXPECT_THAT(TakeEvents(), ElementsAre(Shown("ShakeTree"), Shown("ShakeTree1")));
}

TEST_F(TutorialFlowTest, ThePlayerWhoHasTheHensIsNotAskedToBuyAnIsland) {
  Begin(R"({"CompletedSteps":["Move"]})", /*unlocked=*/2);
  EXPECT_THAT(TakeEvents(), ElementsAre(Shown("Seeding")));
  // Owning the Hens marks the purchase as done right at the start, while the farming steps are
  // still asked for.
  EXPECT_EQ(Stored(), R"({"CompletedSteps":["Move","UnlockNewArea"]})");
}

TEST_F(TutorialFlowTest, ThePlayerWhoHasTheOrchardSkipsItAll) {
  // The Orchard is the last thing the tutorial leads to, so no step is shown even though no
  // progress is stored.
  Begin("", /*unlocked=*/3);
  EXPECT_THAT(Effects(), IsEmpty());
  Resume();
  EXPECT_THAT(TakeEvents(), ElementsAre("tutorial_complete"));
}

TEST_F(TutorialFlowTest, UnreadableProgressIsReportedAndLeftAlone) {
  // A text that breaks off, a list where an object is expected, and a number among the step names.
  for (const char* text : {"{\"Completed", "[]", R"({"CompletedSteps":["Move",3]})"}) {
    Begin(text, /*unlocked=*/3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TutorialData"))) << text;
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // Finishing a step would normally store the progress. Here the unreadable text has to stay
    // exactly as it was.
    Manager().CompleteStep("Move");
    EXPECT_EQ(Stored(), text);
  }
}

TEST_F(TutorialFlowTest, AnUnknownStepIsAnError) {
  Begin();
  TakeEvents();
  // Names must match in upper and lower case too, and None does not count as a step that can be
  // shown.
  for (const std::string name : {"seeding", "None"}) {
    At<TutorialTest>("Tutorial/Manager").ShowStep(name);
    EXPECT_THAT(TakeErrors(), ElementsAre("Tutorial step " + name + " not found"));
  }
  Manager().OnJoystickPointerDown();
  EXPECT_THAT(TakeEvents(), IsEmpty()) << "no step is current any more";
}

TEST_F(TutorialFlowTest, ThePointersPointAndSlide) {
  Begin();
  // Goes on to Seeding without finishing Move, because that step uses both the guide arrow and the
  // focus.
  Manager().ShowNextStep();
  Node& guide = NodeAt("Tutorial/Guide");
  // The field is at (0, 0, 2), three units to the left and one lower. The arrow must point level
  // along -x, so the height is left out of the direction.
  guide.SetPosition({3, 1, 2});
  // The arrow is hidden by hand first, so the check after the step proves that distance brings it
  // back.
  guide.Get<LockTargetArrow>().Hide();
  Step();
  EXPECT_TRUE(guide.Child(0).IsActive());
  EXPECT_TRUE(Near(guide.Forward(), -host::kRight));
  // Exactly one unit away, the distance set for the arrow, already counts as having arrived.
  guide.SetPosition({1, 0, 2});
  Step();
  EXPECT_FALSE(guide.Child(0).IsActive());

  Node& focus = NodeAt("Tutorial/Focus");
  // The tip slides 50 units from its rest at (10, 20) to (60, 20). The second round shows that it
  // starts from the rest again; starting from where it stopped would give 110.
  for (int showing = 0; showing < 2; ++showing) {
    focus.SetActive(false);
    focus.SetActive(true);
    RunFor(1.2F);
    EXPECT_TRUE(Near(NodeAt("Tutorial/Focus/Tip").LocalPosition(), {60, 20, 0}, 0.1F));
  }

  // Its list keeps what is destroyed.
  host::Destroy(focus);
  Step();
  // Watering wants the same focus arrow that has just been destroyed, so the step has to get past
  // the dead entry and still be shown.
  Manager().ShowNextStep();
  EXPECT_THAT(TakeEvents(), Contains(Shown("Watering")));
}

TEST_F(TutorialFlowTest, APointerWithoutItsManagerOnlyWarns) {
  // A target and a focus arrow alone in a scene, with neither manager to register with. Each gives
  // one warning and the game goes on.
  StartWith(R"([{"components": {"Rect": {}, "Target": {},
                                "FocusArrow": {"_centerPos": ".", "_rectArrow": "."}}}])");
  Step();
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("TargetManager"), HasSubstr("ArrowManager")));
}

}  // namespace

}  // namespace test
