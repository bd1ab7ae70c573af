/*
 * Translates step names to enum values and keeps the completed steps as a list of names in a JSON
 * record. Reading and completing a step share Add, which keeps names unique and in order.
 */
#include "game/tutorial/steps.h"

#include <algorithm>

namespace Halvenmoor::Orvallo::Tutorial {
namespace {

constexpr const char* CompletedStepsKey = "CompletedSteps";

}  // namespace

void LogStepNotFound(std::string_view name) {
  host::LogError(host::Format("Tutorial step {0} not found", name));
}

std::optional<eTutorialStep> StepNamed(std::string_view name) {
  const auto step = host::MemberNamed<eTutorialStep>(name);
  if (!step) LogStepNotFound(name);
  return step;
}

void TutorialStepSetting::Describe(host::Fields& fields) {
  fields("_tutorialStep", _tutorialStep);
  fields("_showMoveTutorial", _showMoveTutorial);
  fields("_playerTarget", _playerTarget);
  fields("_showFocus", _showFocus);
}

TutorialData TutorialData::FromJson(std::string_view text, std::string source) {
  const host::Json record = host::Json::Parse(text, std::move(source));
  TutorialData data;
  // A record without this key gives empty progress, not an error.
  if (const host::Json* steps = record.Find(CompletedStepsKey)) {
    // Names are not checked against the enum, so one that matches no step survives loading and
    // saving. Repeats are dropped: Move, Seeding, Move becomes Move, Seeding.
    for (const host::Json& step : steps->Items()) data.Add(step.Text());
  }
  return data;
}

std::string TutorialData::ToJson() const {
  host::Json::List steps;
  for (const std::string& step : CompletedSteps) steps.emplace_back(step);
  host::Json record = host::Json::EmptyObject();
  record.Set(CompletedStepsKey, host::Json(std::move(steps)));
  return record.Dump();
}

bool TutorialData::Has(std::string_view stepName) const {
  return std::ranges::count(CompletedSteps, stepName) > 0;
}

bool TutorialData::Add(std::string_view stepName) {
  // A repeat leaves the list as it was, so a step keeps its first place.
  if (Has(stepName)) return false;
  CompletedSteps.emplace_back(stepName);
  return true;
}

}  // namespace Halvenmoor::Orvallo::Tutorial
