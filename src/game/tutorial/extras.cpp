/*
 * Links scene objects to the tutorial: one jumps to a step by name, another exposes a focus arrow,
 * and the bridge collects such hands.
 */
#include "game/tutorial/extras.h"

namespace Halvenmoor::Orvallo::Tutorial {

void TutorialTest::Describe(host::Fields& fields) {
  fields("_tutorialManager", _tutorialManager);
  fields.Method("ShowStep", &TutorialTest::ShowStep);
}

void TutorialTest::ShowStep(const std::string& step) {
  // An unknown name is logged by StepNamed and leaves the current step alone.
  if (const auto member = StepNamed(step)) _tutorialManager->ShowStep(*member);
}

void TutorialUIHand::Describe(host::Fields& fields) {
  fields("_tutorialHandName", _tutorialHandName);
  fields("_focusArrow", _focusArrow);
  fields.Method("Show", &TutorialUIHand::Show);
}

void TutorialBridge::RegisterTutorialUIHand(TutorialUIHand& tutorialUIHand) {
  _tutorialUIHands.emplace_back(tutorialUIHand);
}

}  // namespace Halvenmoor::Orvallo::Tutorial
