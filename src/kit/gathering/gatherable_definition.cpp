/*
 * Turns the damage stages set in data into running totals and tells how many items a step of
 * damage gives. OnEnable has Initialize build the totals, which MaxHitPoint and Gather need.
 * Gather compares the damage before and after a hit and keeps no state itself.
 */
#include "kit/gathering/gatherable_definition.h"

namespace Tindermark::LumoraEngine::Gathering {

void HitPointThreshold::Initialize() {
  _totalHitPoint = 0;
  // A copy, so that a second run starts from the data again. Stages of 10, 20 and 30 become 10, 30
  // and 60.
  _calculatedValue = _value;
  for (Threshold& threshold : _calculatedValue) {
    _totalHitPoint = host::SaturatingAdd(_totalHitPoint, threshold.HitPoint);
    threshold.HitPoint = _totalHitPoint;
  }
}

int HitPointThreshold::GetOutputCount(int from, int to) const {
  int count = 0;
  // With totals 10, 30 and 60, going from 10 to 35 crosses index 1 alone.
  for (std::size_t i = Crossed(from), end = Crossed(to); i < end; ++i) {
    count = host::SaturatingAdd(count, _calculatedValue[i].ItemSpawnCount);
  }
  return count;
}

std::size_t HitPointThreshold::Crossed(int hitPoint) const {
  // Relies on totals that never fall. One equal to hitPoint counts as crossed.
  std::size_t count = _calculatedValue.size();
  while (count > 0 && _calculatedValue[count - 1].HitPoint > hitPoint) --count;
  return count;
}

void GatherableDefinition::Describe(host::Fields& fields) {
  fields("HitPoints", HitPoints);
  fields("GatheringOutputItemPool", GatheringOutputItemPool);
  fields("ItemSpawnRadius", ItemSpawnRadius);
  fields("DisappearingDuration", DisappearingDuration);
  fields("ReappearDuration", ReappearDuration);
  fields("IdleDuration", IdleDuration);
  fields("UseFeedbacks", UseFeedbacks);
  fields("ItemSpawnedFeedback", ItemSpawnedFeedback);
  fields("TakeHitFeedback", TakeHitFeedback);
}

bool GatherableDefinition::Gather(int currentHitPoint, int newHitPoint,
                                  GatherableReward& gatherableReward) const {
  const int count = HitPoints.GetOutputCount(currentHitPoint, newHitPoint);
  gatherableReward =
      count > 0 ? GatherableReward{GatheringOutputItemPool, count} : GatherableReward{};
  return count > 0;
}

void GatherableDefinition::OnEnable() {
  HitPoints.Initialize();
  // Without thresholds the maximum is 0, and GatherableSource ignores its hits.
  if (HitPoints.IsEmpty()) host::LogError("HitPoints needs at least one threshold", this);
}

}  // namespace Tindermark::LumoraEngine::Gathering
