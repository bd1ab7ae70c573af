/*
 * Runs a source through its cycle of taking damage, throwing items, shrinking away and growing
 * back. Damage asks the definition what a hit gives, and at full damage starts the chain
 * Disappear, idle wait, Reappear, each step begun by the end of the one before. Thrown items go
 * into a list shared with the listeners of GatheredItemInstantiated.
 */
#include "kit/gathering/gatherable_source.h"

#include <algorithm>
#include <utility>

#include "kit/helpers/tween_helper.h"

namespace Tindermark::LumoraEngine::Gathering {
namespace {

constexpr float THROW_POWER = 2;
constexpr float THROW_DURATION = 0.3F;

}  // namespace

void GatherableSource::Describe(host::Fields& fields) {
  fields("GatherableDefinition", GatherableDefinition);
  fields("_visualTransform", _visualTransform);
  fields("_destroyAfterGathered", _destroyAfterGathered);
  fields.Method("TakeHit", &GatherableSource::TakeHit);
}

void GatherableSource::TakeHit(int amount) {
  _fuse.Run(*this, [&] { Damage(amount); });
}

void GatherableSource::OnCreate() {
  _fuse.Run(*this, [this] {
    // This failure blows the same fuse that TakeHit uses, so a source without a definition ignores
    // hits.
    if (!GatherableDefinition) throw host::Failure("GatherableDefinition is not set");
  });
}

void GatherableSource::OnDestroy() {
  // Empties the shared list before destroying, so a collector still waiting on it finds nothing.
  for (const auto& item : std::exchange(*_instantiatedItems, {})) {
    if (item) host::Destroy(item->GetNode());
  }
}

void GatherableSource::Damage(int amount) {
  const auto& definition = *GatherableDefinition;
  const int most = definition.MaxHitPoint();
  // The damage stays at the maximum until Reappear has finished, so hits during the shrinking, the
  // wait and the growing do nothing.
  if (_currentHitPoint >= most) return;
  // With a maximum of 60, a hit of 25 at 50 ends at 60.
  const int damage = std::clamp(host::SaturatingAdd(_currentHitPoint, amount), 0, most);

  GatherableReward reward;
  const bool gives = definition.Gather(_currentHitPoint, damage, reward);
  if (gives) Throw(reward);
  // Must come before the shrinking starts. Play completes the tweens on the node without
  // callbacks, which would cut the shrinking short and lose Disappear.
  if (definition.UseFeedbacks) {
    (gives ? definition.ItemSpawnedFeedback : definition.TakeHitFeedback)->Play(*_visualTransform);
  }
  _currentHitPoint = damage;
  if (damage < most) return;

  _depleted = true;
  Helpers::TweenHelper::DisappearSlowly(*_visualTransform, definition.DisappearingDuration)
      .OnComplete(*this, [this] { Disappear(); });
}

void GatherableSource::Throw(const GatherableReward& reward) {
  const host::Vec3 origin = GetNode().Position();
  for (int thrown = 0; thrown < reward.Amount; ++thrown) {
    // Normalizing puts the items on a ring at the full radius, not spread inside it.
    const host::Vec2 offset =
        host::Normalized(host::Rng().InUnitCircle()) * GatherableDefinition->ItemSpawnRadius;
    Items::Item& item = reward.ItemPool->Get();
    item.GetNode().SetPosition(origin);
    _instantiatedItems->emplace_back(item);
    Helpers::TweenHelper::Jump(item.GetNode(), origin + host::Vec3(offset.x, 0, offset.y),
                               THROW_POWER, 1, THROW_DURATION);
  }
  GatheredItemInstantiated.Raise(_instantiatedItems);
}

void GatherableSource::Disappear() {
  _visualTransform->SetActive(false);
  if (_destroyAfterGathered) return host::Destroy(GetNode());
  const float idle = GatherableDefinition->IdleDuration;
  host::tween::DelayedCall(*this, idle, [this] { Reappear(); }).Unscaled();
}

void GatherableSource::Reappear() {
  Helpers::TweenHelper::ShowSlowly(*_visualTransform, host::kOne,
                                   GatherableDefinition->ReappearDuration)
      .OnComplete(*this, [this] {
        // Reset only at full size. Until then Depleted stays true and the gatherer's tool may
        // rest.
        _currentHitPoint = 0;
        _depleted = false;
      });
}

}  // namespace Tindermark::LumoraEngine::Gathering
