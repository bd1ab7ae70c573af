/*
 * Draws a price from a carrier's items and a shared variable, and raises an event once it is paid.
 * Entering sets the carrier and starts a routine, which waits until the carrier is interactable
 * and then starts a tween that reports running totals to SpendMoney. Each report pays the
 * difference to the last, so the two stored totals must stay equal.
 */
#include "kit/interactables/unlocker.h"

#include <algorithm>

#include "kit/helpers/tween_helper.h"
#include "kit/items/item.h"

namespace Tindermark::LumoraEngine::Interactables {

void Unlocker::Describe(host::Fields& fields) {
  fields("_onUnlocked", _onUnlocked);
  fields("_resourceCountText", _resourceCountText);
  fields("_progressBar", _progressBar);
  fields("_requiredResource", _requiredResource);
  fields("_requiredResourceAmount", _requiredResourceAmount);
  fields("_spendingSpeedCurve", _spendingSpeedCurve);
  fields("_spendingDuration", _spendingDuration);
  fields("_workMultipleTimes", _workMultipleTimes);
  fields("_visualFeedbackSpawnRate", _visualFeedbackSpawnRate);
  fields("_jumpHeight", _jumpHeight);
  fields("_jumpDuration", _jumpDuration);
  fields("_jumpPoint", _jumpPoint);
  fields.Method("SetRequiredResource", &Unlocker::SetRequiredResource);
}

void Unlocker::SetRequiredResource(int requiredResource) {
  _previousResourceSpentAmount = 0;
  _collectedResource = 0;
  _requiredResourceAmount = requiredResource;
  _progressBar->SetFill(0);
  ShowRest();
  // A payment under way was planned for the old price, and would charge its total again.
  if (_spendingTween.IsActive()) StartSpending();
}

// At a price of 100, with 30 collected and 20 owned, a call with 80 is cut to 50: 20 is paid, and
// both totals become 50.
void Unlocker::SpendMoney(int x) {
  if (!_inventory) return StopSpending();
  // An ease may overshoot or swing back, and the money may have gone elsewhere since the start.
  x = std::min({x, _requiredResourceAmount, host::SaturatingAdd(_collectedResource, Owned())});
  // Past this line the price is at least 1, since x is above a total that is never negative and no
  // higher than the price. The division below relies on that.
  if (x <= _previousResourceSpentAmount) return;
  const int step = x - _previousResourceSpentAmount;
  Pay(step);
  _collectedResource += step;
  _previousResourceSpentAmount = x;
  ShowRest();
  _progressBar->SetFill(static_cast<float>(_collectedResource) /
                        static_cast<float>(_requiredResourceAmount));
  if (_collectedResource == _requiredResourceAmount) Unlock();
}

void Unlocker::OnEntered(host::Node& other) {
  if (auto* carrier = other.Find<Storage::Inventory>()) {
    _inventory = carrier;
    StartSpending();
  }
}

void Unlocker::OnExited(host::Node& other) {
  if (other.Find<Storage::Inventory>() != nullptr) ForgetCarrier();
}

void Unlocker::StartSpending() {
  // Without this, a second entry would leave two payments running side by side.
  StopSpending();
  if (_inventory && _requiredResourceAmount > 0) _cor = Start(SpendWhenInteractable());
}

void Unlocker::StopSpending() {
  // Either one may be under way: the routine ends as soon as it has started the tween.
  _spendingTween.Kill();
  Stop(_cor);
}

void Unlocker::ForgetCarrier() {
  StopSpending();
  _inventory = nullptr;
}

host::Routine Unlocker::SpendWhenInteractable() {
  while (_inventory && !_inventory->Interactable()) co_await _waitForSeconds;
  // The wait also ends when the carrier is gone.
  if (!_inventory) co_return;

  Helpers::TweenHelper::SpendResource(*this, _requiredResourceAmount, _collectedResource, Owned(),
                                      _spendingTween, _spendingDuration, _spendingSpeedCurve,
                                      [this](int x) { SpendMoney(x); });
}

// A kind that is used as a price needs its Variable set.
int Unlocker::Owned() const { return _requiredResource->Variable->RuntimeValue(); }

void Unlocker::Pay(int amount) {
  Storage::Inventory& carrier = *_inventory;
  const host::Vec3 target = _jumpPoint->Position();
  const auto toss = [&](Items::Item& item) {
    host::tween::Kill(item.GetNode());
    // The callback runs after Pay has returned, so it holds its own reference to the item and uses
    // none of the locals.
    Helpers::TweenHelper::Jump(item.GetNode(), target, _jumpHeight, 1, _jumpDuration,
                               [paid = host::Ref(item)] { paid->ReleaseToPool(); });
  };

  host::Ref<Items::Item> carried;
  // Each carried item pays one unit. For an amount of 5 with 3 carried, 3 items fly and 2 come off
  // the variable.
  while (amount > 0 && carrier.TryRemove(_requiredResource, carried)) {
    toss(*carried);
    --amount;
  }
  if (amount == 0) return;

  _requiredResource->Variable->Subtract(amount);
  // A rate of 38 gives 2 quiet steps, so every third payment from the variable shows an item. The
  // long long keeps a very low rate from overflowing.
  const long long quietSteps = VISUAL_FEEDBACK_SPAWN_RATE_MAX - 1LL * _visualFeedbackSpawnRate;
  if (++_spawnCount <= quietSteps) return;
  _spawnCount = 0;
  Items::Item& feedback = _requiredResource->Pool->Get();
  // A pooled item comes back where it was left, so it has to be moved before it jumps.
  feedback.GetNode().SetPosition(carrier.GetNode().Position());
  toss(feedback);
}

void Unlocker::Unlock() {
  _onUnlocked.Raise();
  StopSpending();
  if (!_workMultipleTimes) return GetNode().SetActive(false);
  // The price stays the same; the call is for the reset of the totals, the bar and the text.
  SetRequiredResource(_requiredResourceAmount);
  StartSpending();
}

void Unlocker::ShowRest() {
  _resourceCountText->SetText(host::ToText(_requiredResourceAmount - _collectedResource));
}

void MultipleUnlocker::Describe(host::Fields& fields) {
  fields("_unlockerCount", _unlockerCount);
  fields("_onUnlocked", _onUnlocked);
  fields.Method("Unlock", &MultipleUnlocker::Unlock);
}

void MultipleUnlocker::Unlock() {
  // Calls still count past the goal, so the sum has to stop at the largest int instead of
  // overflowing.
  _currentUnlocked = host::SaturatingAdd(_currentUnlocked, 1);
  if (_currentUnlocked >= _unlockerCount) _onUnlocked.Raise();
}

}  // namespace Tindermark::LumoraEngine::Interactables
