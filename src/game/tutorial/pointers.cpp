/*
 * Lets tutorial code find world targets and screen arrows by name. Each object registers itself
 * with its manager on start, and the manager searches its list in order of registration. Focus
 * arrows also run their own looping slide for as long as they are enabled.
 */
#include "game/tutorial/pointers.h"

#include <algorithm>

namespace Halvenmoor::Orvallo::Tutorial {

void Target::OnStart() {
  if (const auto manager = TargetManager::Instance()) manager->RegisterTarget(*this);
}

void TargetManager::RegisterTarget(Target& target) {
  // Guards against the same object twice, not the same name; of two objects sharing a name, the
  // later one is not found.
  if (std::ranges::count(_targets, host::Ref(target)) == 0) _targets.emplace_back(target);
}

host::Ref<Target> TargetManager::GetTarget(std::string_view targetName) const {
  for (const auto& target : _targets) {
    // Entries are never taken out of the list, so each is tested before use.
    if (target && target->TargetName() == targetName) return target;
  }
  return nullptr;
}

void FocusArrow::Describe(host::Fields& fields) {
  fields("_focusArrowName", _focusArrowName);
  fields("_centerPos", _centerPos);
  fields("_rectArrow", _rectArrow);
  fields("_offset", _offset);
  fields("_moveDuration", _moveDuration);
  fields("_ease", _ease);
}

void FocusArrow::OnStart() {
  if (const auto manager = FocusArrowManager::Instance()) manager->RegisterFocusArrow(*this);
}

void FocusArrow::OnEnable() {
  using host::Rect;
  // The end is measured from the arrow's present place, so it must return to the start first. An
  // arrow stopped 60 into a slide of 100 would otherwise next run from 60 to 160.
  _rectArrow->SetAnchoredPosition(_centerPos->AnchoredPosition());
  const host::Vec2 end(_rectArrow->GetNode().LocalPosition() + host::kRight * _offset);
  host::tween::To<&Rect::AnchoredPosition, &Rect::SetAnchoredPosition>(*_rectArrow, end,
                                                                       _moveDuration)
      .Ease(_ease)
      .Forever(host::Loop::Restart);
}

void FocusArrow::OnDisable() {
  // The slide loops forever, so disabling has to end it.
  if (_rectArrow) host::tween::Kill(*_rectArrow);
}

void FocusArrowManager::RegisterFocusArrow(FocusArrow& focusArrow) {
  if (std::ranges::count(_focusArrows, host::Ref(focusArrow)) > 0) return;
  _focusArrows.emplace_back(focusArrow);
}

host::Ref<FocusArrow> FocusArrowManager::GetFocusArrow(std::string_view focusArrowName) const {
  for (const auto& arrow : _focusArrows) {
    if (arrow && arrow->FocusArrowName() == focusArrowName) return arrow;
  }
  return nullptr;
}

void FocusArrowManager::HideAllFocusArrows() {
  for (const auto& arrow : _focusArrows) {
    if (arrow) arrow->GetNode().SetActive(false);
  }
}

}  // namespace Halvenmoor::Orvallo::Tutorial
