#pragma once

#include <vector>

#include "host/host.h"
#include "kit/helpers/tween_feedbacks.h"
#include "kit/items/pools.h"

namespace Tindermark::LumoraEngine::Gathering {

/// The stages of damage at which a source gives items.
class HitPointThreshold {
 public:
  struct Threshold {
    void Describe(host::Fields& fields) {
      fields("HitPoint", HitPoint);
      fields("ItemSpawnCount", ItemSpawnCount);
    }

    int HitPoint = 0;  ///< In data, counted from the threshold before.
    int ItemSpawnCount = 0;
  };

  void Initialize();
  bool IsEmpty() const { return _value.empty(); }

  /// 0 without thresholds.
  int GetMaxHitPoint() const { return _totalHitPoint; }

  /// The items of the thresholds above `from`, up to and including `to`.
  int GetOutputCount(int from, int to) const;

  void Describe(host::Fields& fields) { fields("_value", _value); }

 private:
  /// How many thresholds that much damage has crossed.
  std::size_t Crossed(int hitPoint) const;

  std::vector<Threshold> _value;
  std::vector<Threshold> _calculatedValue;  ///< Counted from zero.
  int _totalHitPoint = 0;
};

struct GatherableReward {
  host::Ref<Pools::ItemPool> ItemPool;
  int Amount = 0;
};

/// A kind of source, such as a tree.
class GatherableDefinition final : public host::Asset {
 public:
  int MaxHitPoint() const { return HitPoints.GetMaxHitPoint(); }

  /// False, with an empty reward, when that damage gives nothing.
  bool Gather(int currentHitPoint, int newHitPoint, GatherableReward& gatherableReward) const;

  void Describe(host::Fields& fields) override;

  HitPointThreshold HitPoints;
  host::Ref<Pools::ItemPool> GatheringOutputItemPool;
  float ItemSpawnRadius = 0;
  float DisappearingDuration = 0.5F;
  float ReappearDuration = 1;
  float IdleDuration = 3;  ///< Unscaled seconds out of sight.
  bool UseFeedbacks = false;
  host::Ref<TweenFeedbacks::TweenFeedback> ItemSpawnedFeedback;
  host::Ref<TweenFeedbacks::TweenFeedback> TakeHitFeedback;  ///< For a hit that gives nothing.

 private:
  void OnEnable() override;
};

}  // namespace Tindermark::LumoraEngine::Gathering
