#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

/// Stored and sent by name.
enum class eTutorialStep {
  None,
  Move,
  Seeding,
  Watering,
  Harvesting,
  SellTomato,
  UnlockNewArea,
  ShakeTree,
  ShakeTree1,
  FinishMainTutorial = 100,
};

namespace Halvenmoor::Orvallo::Tutorial {

void LogStepNotFound(std::string_view name);

/// Nothing, with an error, when no step has that name.
std::optional<eTutorialStep> StepNamed(std::string_view name);

/// What is shown during one step.
class TutorialStepSetting final : public host::Asset {
 public:
  void Describe(host::Fields& fields) override;

  const std::string& TutorialStep() const { return _tutorialStep; }
  bool ShowMoveTutorial() const { return _showMoveTutorial; }
  const std::string& PlayerTarget() const { return _playerTarget; }
  const std::string& ShowFocus() const { return _showFocus; }

  /// `None`, with an error, when the text names no step.
  eTutorialStep GetStep() const { return StepNamed(_tutorialStep).value_or(eTutorialStep::None); }

 private:
  std::string _tutorialStep = "None";
  bool _showMoveTutorial = false;
  std::string _playerTarget;  ///< The name of a `Target`, or empty.
  std::string _showFocus;     ///< The name of a `FocusArrow`, or empty.
};

/// The player's progress, which holds for every level.
struct TutorialData {
  /// Throws, naming `source`, when the text is no such record.
  static TutorialData FromJson(std::string_view text, std::string source);
  std::string ToJson() const;

  bool Has(std::string_view stepName) const;

  /// False when it was there already.
  bool Add(std::string_view stepName);

  std::vector<std::string> CompletedSteps;  ///< In the order of their completion.
};

}  // namespace Halvenmoor::Orvallo::Tutorial
