/*
 * Runs the tutorial from progress kept in the preferences. After a short wait, `Init` loads the
 * names of finished steps and shows the first entry of `_tutorialStepSettings` that is not among
 * them. Game events enter through the `On...` handlers, and `AdvanceFrom` lets one through only if
 * the current step waits for it. `ShowNextStep` then hides the hints, stores the step as done and
 * shows the next open one. `_currentStepSetting` ties this together: while it is empty, events
 * change nothing.
 */
#include "game/tutorial/tutorial_manager.h"

#include <algorithm>

#include "game/world/island_manager.h"
#include "host/storage/preferences.h"
#include "telemetry/analytics_manager.h"

namespace Halvenmoor::Orvallo::Tutorial {

using enum eTutorialStep;

void TutorialAnalytics::LogStartTutorial() const {
  AnalyticsManager::LogEvent(AnalyticEventID::tutorial_begin, {});
}

void TutorialAnalytics::LogEndTutorial() const {
  AnalyticsManager::LogEvent(AnalyticEventID::tutorial_complete, {});
}

// `ShowStep` sends this as a step appears, with the step's name as the event's id.
void TutorialAnalytics::LogFinishTutorialStep(eTutorialStep step) const {
  AnalyticsManager::LogEvent(AnalyticEventID::tutorial_step,
                             {{AnalyticParam::id, host::ToText(step)}});
}

void TutorialManager::Describe(host::Fields& fields) {
  fields("_tutorialAnalytics", _tutorialAnalytics);
  fields("_tutorialPlayer", _tutorialPlayer);
  fields("_tutorialMove", _tutorialMove);
  fields("_focusArrowManager", _focusArrowManager);
  fields("_targetManager", _targetManager);
  fields("_tutorialStepSettings", _tutorialStepSettings);
  fields("_tutorialDataKey", _tutorialDataKey);
  fields("_islandFirstStoreIndex", _islandFirstStoreIndex);
  fields("_islandChickenIndex", _islandChickenIndex);
  fields("_islandAppleIndex", _islandAppleIndex);
  // Scene data binds events by these names, so renaming one here means changing the data as well.
  fields.Method("ShowNextStep", &TutorialManager::ShowNextStep);
  fields.Method("CompleteCurrentStep", &TutorialManager::CompleteCurrentStep);
  fields.Method("CompleteStep", &TutorialManager::CompleteStep);
  fields.Method("OnJoystickPointerDown", &TutorialManager::OnJoystickPointerDown);
  fields.Method("OnFarmingButtonClick", &TutorialManager::OnFarmingButtonClick);
  fields.Method("OnFarmStateChange", &TutorialManager::OnFarmStateChange);
  fields.Method("OnActivityButtonClick", &TutorialManager::OnActivityButtonClick);
  fields.Method("OnIslandActive", &TutorialManager::OnIslandActive);
  fields.Method("OnStallSellItem", &TutorialManager::OnStallSellItem);
  fields.Method("OnFinishDropFruits", &TutorialManager::OnFinishDropFruits);
}

host::Tween TutorialManager::Init() {
  return host::tween::DelayedCall(*this, 0.2F, [this] {
    // Progress has to be in place first, because `LoadCurrentStep` picks the step by it.
    LoadTutorialData();
    LoadCurrentStep();
  });
}

void TutorialManager::LoadTutorialData() {
  const std::string text = host::preferences::GetText(_tutorialDataKey);
  maySave = false;  // Stays off if reading throws.
  // With no stored text `_tutorialData` stays as it is. If parsing throws, `LoadCurrentStep` is
  // not reached either, and `SaveTutorial` leaves the stored text alone.
  if (!text.empty()) _tutorialData = TutorialData::FromJson(text, "preference " + _tutorialDataKey);
  maySave = true;
}

void TutorialManager::SaveTutorial() const {
  if (maySave) host::preferences::SetText(_tutorialDataKey, _tutorialData.ToJson());
}

void TutorialManager::LoadCurrentStep() {
  if (_tutorialData.Has(host::NameOf(FinishMainTutorial))) return;
  const IslandManager& world = *IslandManager::Instance();
  // Records the step without showing anything, as no step is current yet when `Init` gets here.
  // `ShowFirstOpenStep` then passes over it.
  if (world.IsIslandUnlocked(_islandChickenIndex)) CompleteStep(host::ToText(UnlockNewArea));
  if (world.IsIslandUnlocked(_islandAppleIndex)) return CompleteMainTutorial();
  ShowFirstOpenStep();
}

// Takes the first entry whose name is not stored, so the list's order is the tutorial's order.
// `TutorialStep()` must give the same name that `CompleteCurrentStep` stores from `GetStep()`, or
// a finished step would come up again. If every entry is stored, nothing is shown.
void TutorialManager::ShowFirstOpenStep() {
  for (const auto& setting : _tutorialStepSettings) {
    if (!_tutorialData.Has(setting->TutorialStep())) return ShowStep(setting->GetStep());
  }
}

void TutorialManager::ShowStep(eTutorialStep step) {
  // The final step has no hints of its own: reaching it ends the tutorial at once.
  if (step == FinishMainTutorial) return CompleteMainTutorial();
  // Set before the check, so a step without a setting leaves no current step and later events are
  // ignored.
  _currentStepSetting = SettingOf(step);
  if (!_currentStepSetting) return LogStepNotFound(host::ToText(step));

  ShowEffects(*_currentStepSetting);
  // `Move` stands for the start, so a player who quits during it and returns sends the start event
  // again.
  if (step == Move) _tutorialAnalytics->LogStartTutorial();
  _tutorialAnalytics->LogFinishTutorialStep(step);
}

host::Ref<TutorialStepSetting> TutorialManager::SettingOf(eTutorialStep step) const {
  for (const auto& setting : _tutorialStepSettings) {
    if (setting->GetStep() == step) return setting;
  }
  return nullptr;
}

void TutorialManager::ShowEffects(const TutorialStepSetting& setting) {
  if (const auto target = _targetManager->GetTarget(setting.PlayerTarget())) {
    _tutorialPlayer->LockTargetArrow->ShowLockTarget(target->GetNode());
  } else {
    _tutorialPlayer->LockTargetArrow->Hide();
  }

  if (const auto arrow = _focusArrowManager->GetFocusArrow(setting.ShowFocus())) {
    // Switches on this arrow alone; those of the step before were hidden by `CompleteCurrentStep`.
    arrow->GetNode().SetActive(true);
  } else {
    _focusArrowManager->HideAllFocusArrows();
  }
  _tutorialMove->SetActive(setting.ShowMoveTutorial());
}

void TutorialManager::HideAllEffect() {
  _tutorialMove->SetActive(false);
  _focusArrowManager->HideAllFocusArrows();
  _tutorialPlayer->LockTargetArrow->RemoveTarget();
}

void TutorialManager::ShowNextStep() {
  // Must come first: until the step is stored, `ShowFirstOpenStep` would find it open and show it
  // again.
  CompleteCurrentStep();
  ShowFirstOpenStep();
}

void TutorialManager::CompleteCurrentStep() {
  if (!_currentStepSetting) return;
  HideAllEffect();
  _tutorialData.Add(host::NameOf(_currentStepSetting->GetStep()));
  SaveTutorial();
  // Cleared last, since the name to store is read from it. A second call then returns at once.
  _currentStepSetting = nullptr;
}

void TutorialManager::CompleteStep(const std::string& stepName) {
  // A step finished ahead of its turn is only recorded, and the one on screen stays until its own
  // event.
  if (_tutorialData.Add(stepName)) SaveTutorial();
  if (_currentStepSetting && _currentStepSetting->TutorialStep() == stepName) ShowNextStep();
}

void TutorialManager::CompleteMainTutorial() {
  CompleteStep(host::ToText(FinishMainTutorial));
  HideAllEffect();
  _tutorialAnalytics->LogEndTutorial();
}

void TutorialManager::AdvanceFrom(std::initializer_list<eTutorialStep> steps) {
  if (!_currentStepSetting) return;
  // Where two events can end a step, the first one wins. In `ShakeTree`, `OnActivityButtonClick`
  // moves on, and `OnFinishDropFruits` then finds another step current and does nothing.
  if (std::ranges::count(steps, _currentStepSetting->GetStep()) > 0) ShowNextStep();
}

void TutorialManager::OnJoystickPointerDown() { AdvanceFrom({Move, ShakeTree1}); }
void TutorialManager::OnFarmingButtonClick() { AdvanceFrom({Seeding, Watering}); }
void TutorialManager::OnActivityButtonClick() { AdvanceFrom({ShakeTree}); }
void TutorialManager::OnIslandActive() { AdvanceFrom({UnlockNewArea}); }
void TutorialManager::OnFinishDropFruits() { AdvanceFrom({ShakeTree}); }

void TutorialManager::OnFarmStateChange(Farm::State prevState, Farm::State /*newState*/) {
  // Leaving `Grown` is what counts as a harvest, whatever state follows.
  if (prevState == Farm::State::Grown) AdvanceFrom({Harvesting});
}

void TutorialManager::OnStallSellItem(Stall& /*stall*/, const Item& /*item*/) {
  AdvanceFrom({SellTomato});
}

}  // namespace Halvenmoor::Orvallo::Tutorial
