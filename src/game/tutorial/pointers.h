#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/singletons.h"
#include "host/ui/rect.h"

// Places and screen arrows that the tutorial knows by name. Each registers when it starts, so scene
// data must leave it active; in a scene without its manager it stays unregistered.

namespace Halvenmoor::Orvallo::Tutorial {

/// A place in the world to which the player's arrow can point.
class Target final : public host::Component {
 public:
  void Describe(host::Fields& fields) override { fields("_targetName", _targetName); }

  const std::string& TargetName() const { return _targetName; }

 private:
  void OnStart() override;

  std::string _targetName;
};

class TargetManager final : public Kestrune::Utils::ManualSingletonMono<TargetManager> {
 public:
  void RegisterTarget(Target& target);

  /// The first that registered under that name; empty when there is none.
  host::Ref<Target> GetTarget(std::string_view targetName) const;

 private:
  std::vector<host::Ref<Target>> _targets;
};

/// An arrow on the screen, which slides toward a control again and again.
class FocusArrow final : public host::Component {
 public:
  void Describe(host::Fields& fields) override;

  const std::string& FocusArrowName() const { return _focusArrowName; }

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  std::string _focusArrowName;
  host::Ref<host::Rect> _centerPos;  ///< Where each slide starts.
  host::Ref<host::Rect> _rectArrow;  ///< Slides level only when anchored at its parent's pivot.
  float _offset = 100;               ///< Canvas units to the right.
  float _moveDuration = 0.8F;        ///< Seconds.
  host::Ease _ease = host::Ease::OutQuad;
};

class FocusArrowManager final : public Kestrune::Utils::ManualSingletonMono<FocusArrowManager> {
 public:
  void RegisterFocusArrow(FocusArrow& focusArrow);

  /// The first that registered under that name; empty when there is none.
  host::Ref<FocusArrow> GetFocusArrow(std::string_view focusArrowName) const;

  void HideAllFocusArrows();

 private:
  std::vector<host::Ref<FocusArrow>> _focusArrows;
};

}  // namespace Halvenmoor::Orvallo::Tutorial
