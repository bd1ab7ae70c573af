#pragma once

#include <string>
#include <vector>

#include "game/tutorial/tutorial_manager.h"

// Pieces that a scene may use, and that the game's own tutorial does not.

namespace Halvenmoor::Orvallo::Tutorial {

/// For debugging: jumps to a step by its name.
class TutorialTest final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  void ShowStep(const std::string& step);

 private:
  host::Ref<TutorialManager> _tutorialManager;
};

/// A named handle on a focus arrow.
class TutorialUIHand final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  const std::string& TutorialHandName() const { return _tutorialHandName; }
  void Show() { _focusArrow->GetNode().SetActive(true); }

 private:
  std::string _tutorialHandName;
  host::Ref<FocusArrow> _focusArrow;
};

class TutorialBridge final : public Kestrune::Utils::ManualSingletonMono<TutorialBridge> {
 public:
  /// Keeps duplicates.
  void RegisterTutorialUIHand(TutorialUIHand& tutorialUIHand);

 private:
  std::vector<host::Ref<TutorialUIHand>> _tutorialUIHands;
};

// This class and those below have no behaviour.
class TutorialStep final : public host::Component {
 public:
  void ShowStep() {}
};

}  // namespace Halvenmoor::Orvallo::Tutorial

class LookAtTargetManager final : public host::Component {};
class TutorialManagerWrapper final : public host::Component {};
class TutorialDefineStep {};
