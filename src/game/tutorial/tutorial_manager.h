#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "game/economy/stall.h"
#include "game/farming/farm.h"
#include "game/tutorial/lock_target_arrow.h"
#include "game/tutorial/pointers.h"
#include "game/tutorial/steps.h"

namespace Halvenmoor::Orvallo::Tutorial {

class TutorialAnalytics final : public host::Component {
 public:
  void LogStartTutorial() const;
  void LogEndTutorial() const;
  void LogFinishTutorialStep(eTutorialStep step) const;
};

/// Shows the steps of the tutorial one after another, each until the game reports it done.
///
/// It hides the focus arrows when it starts, so scene data must list it after them.
class TutorialManager final : public Kestrune::Utils::ManualSingletonMono<TutorialManager> {
 public:
  void Describe(host::Fields& fields) override;

  /// Takes up the stored progress in a moment, when the returned tween ends. Progress that cannot
  /// be read is reported and left as it is, and nothing is shown.
  host::Tween Init();

  void ShowStep(eTutorialStep step);

  /// Completes the current step, and shows the first that is still open.
  void ShowNextStep();
  void CompleteCurrentStep();

  /// Moves on only if that is the current step.
  void CompleteStep(const std::string& stepName);

  // For scene data to bind to the game's events. Each ends its own steps and no other.
  void OnJoystickPointerDown();
  void OnFarmingButtonClick();
  void OnFarmStateChange(Farm::State prevState, Farm::State newState);
  void OnActivityButtonClick();
  void OnIslandActive();
  void OnStallSellItem(Stall& stall, const Item& item);
  void OnFinishDropFruits();

 private:
  void OnStart() override { HideAllEffect(); }

  void LoadTutorialData();
  void SaveTutorial() const;
  void LoadCurrentStep();
  void HideAllEffect();
  void CompleteMainTutorial();

  void ShowFirstOpenStep();
  void ShowEffects(const TutorialStepSetting& setting);
  host::Ref<TutorialStepSetting> SettingOf(eTutorialStep step) const;
  void AdvanceFrom(std::initializer_list<eTutorialStep> steps);

  host::Ref<TutorialAnalytics> _tutorialAnalytics;
  host::Ref<TutorialPlayer> _tutorialPlayer;
  host::Ref<host::Node> _tutorialMove;  ///< The hint on how to move.
  host::Ref<FocusArrowManager> _focusArrowManager;
  host::Ref<TargetManager> _targetManager;
  std::vector<host::Ref<TutorialStepSetting>> _tutorialStepSettings;  ///< In the order shown.
  std::string _tutorialDataKey = "TutorialData";                      ///< In the preferences.

  // Places among the level's islands, looked at only when the tutorial is taken up.
  int _islandFirstStoreIndex = 4;  ///< Has no effect.
  int _islandChickenIndex = 5;     ///< Unlocked, it spares the player `UnlockNewArea`.
  int _islandAppleIndex = 6;       ///< Unlocked, it ends the tutorial.

  host::Ref<TutorialStepSetting> _currentStepSetting;  ///< Empty between steps.
  TutorialData _tutorialData;
  bool maySave = true;  ///< Off when the stored progress could not be read.
};

}  // namespace Halvenmoor::Orvallo::Tutorial
