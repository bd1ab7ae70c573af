#pragma once

#include "host/host.h"
#include "host/ui/image.h"
#include "host/ui/label.h"
#include "kit/items/item_definition.h"
#include "kit/storage/inventory.h"

namespace Tindermark::LumoraEngine::Interactables {

/// A spot that draws its price over time from the last inventory to enter: in carried items while
/// there are any, and then from the kind's variable. What was paid is kept, but not saved.
class Unlocker final : public host::Component {
 public:
  static constexpr int VISUAL_FEEDBACK_SPAWN_RATE_MAX = 40;

  /// Starts over at that price: earlier payments no longer count.
  void SetRequiredResource(int requiredResource);

  /// Pays what is missing to a total of `x`, but never more than the price or than there is.
  void SpendMoney(int x);

  void Describe(host::Fields& fields) override;

 private:
  void OnEntered(host::Node& other) override;
  void OnExited(host::Node& other) override;
  void OnDisable() override { ForgetCarrier(); }
  void OnDataCheck() override { ShowRest(); }

  void StartSpending();
  void StopSpending();
  void ForgetCarrier();
  host::Routine SpendWhenInteractable();
  int Owned() const;
  void Pay(int amount);
  void Unlock();
  void ShowRest();

  host::Event<> _onUnlocked;
  host::Ref<host::Label> _resourceCountText;
  host::Ref<host::Image> _progressBar;
  host::Ref<Items::ItemDefinition> _requiredResource;
  int _requiredResourceAmount = 0;
  host::Ease _spendingSpeedCurve = host::Ease::OutQuad;
  float _spendingDuration = 0;  ///< Seconds for the whole price.
  bool _workMultipleTimes = false;

  /// For payments from the variable: at the maximum an item flies on every step, and each one less
  /// adds a step between two items.
  int _visualFeedbackSpawnRate = 0;
  float _jumpHeight = 0;
  float _jumpDuration = 0;
  host::Ref<host::Node> _jumpPoint;

  host::Ref<Storage::Inventory> _inventory;          ///< The carrier.
  host::Wait _waitForSeconds = host::Seconds(0.1F);  ///< Between two looks at the carrier.
  host::Tween _spendingTween;
  host::RoutineId _cor{};
  int _previousResourceSpentAmount = 0;
  int _collectedResource = 0;
  int _spawnCount = 0;
};

/// Opens something that takes several unlocks.
class MultipleUnlocker final : public host::Component {
 public:
  /// Raises the event once the count is reached, and on every call after that.
  void Unlock();
  void Describe(host::Fields& fields) override;

 private:
  int _unlockerCount = 2;
  host::Event<> _onUnlocked;
  int _currentUnlocked = 0;
};

}  // namespace Tindermark::LumoraEngine::Interactables
