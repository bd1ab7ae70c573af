/*
 * Builds the kit's stock animations from the host's tweens by fixing their easing, timing and
 * follow-up. The calls only start a tween and return, so whatever must wait for the end belongs in
 * a callback. Callbacks are tied to the animated node or item, which is why they may capture it by
 * reference. Helpers that shrink a node leave it active unless they pass through DeactivateAfter.
 */
#include "kit/helpers/tween_helper.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "kit/storage/lumora_helper.h"

namespace Tindermark::LumoraEngine::Helpers {
namespace {

// The smallest positive float, a subnormal. The scale gets too small to see but does not become
// exactly zero.
constexpr float VANISHED = std::numeric_limits<float>::denorm_min();
constexpr float VANISH_DURATION = 0.2F;
constexpr float LIGHT_OVERSHOOT = 2;
constexpr float STRONG_OVERSHOOT = 5;

void DeactivateAfter(host::Tween animation, host::Node& node) {
  // The node is also the owner of the callback, so the captured reference is not used after the
  // node is destroyed.
  animation.OnComplete(node, [&node] { node.SetActive(false); });
}

}  // namespace

void TweenHelper::SpendResource(host::Object& owner, int requiredResource, int collectedResource,
                                int myResource, host::Tween& resourceSpendingTween,
                                float spendingDuration, host::Ease resourceSpendEase,
                                host::Callback<int> onTweenUpdate) {
  // With 100 required, 30 collected and 50 at hand, the target is 80. The saturating sum keeps
  // large amounts from overflowing before the minimum is taken.
  const int target = std::min(requiredResource, host::SaturatingAdd(collectedResource, myResource));
  // requiredResource must not be 0, as it is the divisor. The casts matter too, since 80 / 100 in
  // integers would be 0. Here the share is 0.8, so a spendingDuration of 2 gives 1.6 seconds for
  // counting from 30 to 80.
  const float share = static_cast<float>(target) / static_cast<float>(requiredResource);
  resourceSpendingTween = host::tween::Integer(owner, collectedResource, target,
                                               share * spendingDuration, std::move(onTweenUpdate))
                              .Ease(resourceSpendEase);
}

// Passing even an empty callback selects this overload, which leaves the easing at the host's
// default. Leaving the argument out selects the linear one below.
void TweenHelper::Jump(host::Node& transform, const host::Vec3& targetPoint, float jumpPower,
                       int numJumps, float duration, host::Callback<> onComplete) {
  host::tween::Jump(transform, targetPoint, jumpPower, numJumps, duration)
      .OnComplete(transform, std::move(onComplete));
}

host::Tween TweenHelper::Jump(host::Node& transform, const host::Vec3& targetPoint, float jumpPower,
                              int numJumps, float duration) {
  return host::tween::Jump(transform, targetPoint, jumpPower, numJumps, duration)
      .Ease(host::Ease::Linear);
}

host::Tween TweenHelper::Jump(host::Node& transform, const host::Node& targetPoint) {
  return host::tween::Jump(transform, targetPoint.Position(), 1, 1, 1);
}

void TweenHelper::JumpOrganized(Items::Item& item, const host::Node& pivotPoint,
                                const Interactables::RowColumnHeight& rowColumnHeight,
                                float jumpHeight, float jumpDuration, int index,
                                host::Callback<> onComplete) {
  // The slot is worked out in the pivot's space and turned into a world position once, so a pivot
  // that moves during the jump is not followed.
  const host::Vec3 slot = pivotPoint.ToWorld(LumoraHelper::GetPoint(index, rowColumnHeight));
  Jump(item.GetNode(), slot, jumpHeight, 1, jumpDuration, std::move(onComplete));
}

void TweenHelper::JumpOrganized(Items::Item& item, const host::Node& pivotPoint,
                                const Interactables::RowColumnHeight& rowColumnHeight,
                                float jumpHeight, float jumpDuration, int index) {
  const host::Vec3 slot = pivotPoint.ToWorld(LumoraHelper::GetPoint(index, rowColumnHeight));
  // The zero rotation is local, so the item ends up aligned with its parent and not necessarily
  // with the pivot.
  JumpAndRotate(item.GetNode(), slot, host::kZero, jumpHeight, jumpDuration);
}

void TweenHelper::JumpAndRotate(host::Node& item, const host::Vec3& targetPosition,
                                const host::Vec3& targetRotation, float jumpPower, float duration) {
  // Two separate tweens with the same duration, so the item lands just as it finishes turning.
  // Neither is returned, so a caller can stop them only through the node, as KillAllTweens does.
  host::tween::Jump(item, targetPosition, jumpPower, 1, duration);
  host::tween::LocalRotate(item, host::Euler(targetRotation), duration);
}

void TweenHelper::LocalJumpAndRotate(host::Node& item, const host::Vec3& targetPosition,
                                     const host::Vec3& targetRotation, float jumpPower,
                                     float duration, host::Callback<> onComplete) {
  // The callback hangs on the jump alone. That is enough, because the rotation takes equally long.
  host::tween::LocalJump(item, targetPosition, jumpPower, 1, duration)
      .OnComplete(item, std::move(onComplete));
  host::tween::LocalRotate(item, host::Euler(targetRotation), duration);
}

host::Tween TweenHelper::LocalMove(host::Node& transform, const host::Vec3& targetPoint,
                                   float duration) {
  return host::tween::LocalMove(transform, targetPoint, duration);
}

host::Tween TweenHelper::ShowSlowly(host::Node& transform, const host::Vec3& targetScale,
                                    float duration, host::Callback<> onComplete) {
  // Needed for nodes that were switched off after shrinking, as GatherableSource does. The growth
  // starts from the scale the node has now, and OutBack carries it a little past targetScale
  // before it settles.
  transform.SetActive(true);
  return host::tween::Scale(transform, targetScale, duration)
      .Ease(host::Ease::OutBack, LIGHT_OVERSHOOT)
      .OnComplete(transform, std::move(onComplete));
}

host::Tween TweenHelper::DisappearSlowly(host::Node& transform, float duration,
                                         host::Callback<> onCompleted) {
  // InBack swells the node slightly before it shrinks. The node stays active at the end, so a
  // caller that wants it off does that itself, as GatherableSource does in Disappear.
  return host::tween::Scale(transform, host::Vec3(VANISHED), duration)
      .Ease(host::Ease::InBack, LIGHT_OVERSHOOT)
      .OnComplete(transform, std::move(onCompleted));
}

void TweenHelper::DisappearSlowlyAndDeactivate(host::Node& transform) {
  // Unlike ScaleDownSlowlyInBack, this switches the node off at the end.
  DeactivateAfter(host::tween::Scale(transform, host::Vec3(VANISHED), VANISH_DURATION), transform);
}

void TweenHelper::ScaleDownSlowlyInBack(host::Node& transform, float duration) {
  host::tween::Scale(transform, host::Vec3(VANISHED), duration).Ease(host::Ease::InBack);
}

void TweenHelper::SetParentAndJump(host::Node& transform, host::Node& to,
                                   host::Callback<> onJumped) {
  constexpr float DURATION = 0.4F;
  constexpr float END_SCALE = 0.00001F;
  // Must come before the jump, whose target is local. Only under the new parent does zero mean
  // that parent's origin.
  transform.SetParent(&to);
  host::tween::LocalJump(transform, host::kZero, 1, 1, DURATION)
      .OnComplete(transform, std::move(onJumped));
  // The shrinking lasts as long as the jump, so the node is switched off at about the moment
  // onJumped comes. The callback should not count on the node being active or inactive.
  DeactivateAfter(host::tween::Scale(transform, host::Vec3(END_SCALE), DURATION)
                      .Ease(host::Ease::InBack, STRONG_OVERSHOOT),
                  transform);
}

void TweenHelper::PunchScale(host::Node& trans, const host::Vec3& targetScale, float duration) {
  host::tween::PunchScale(trans, targetScale, duration, /*vibrato=*/2, /*elasticity=*/1);
}

void TweenHelper::ShakeScale(host::Node& trans, const host::Vec3& targetScale, float duration) {
  host::tween::ShakeScale(trans, targetScale, duration,
                          {.vibrato = 10, .randomness = 90, .fadeOut = true});
}

// Completing takes the tweens to their end values, while killing leaves the node as it is at that
// moment. Either way a follow-up waiting in a callback is lost.
void TweenHelper::CompleteAll(host::Node& transform) { host::tween::Complete(transform); }
void TweenHelper::KillAllTweens(host::Node& transform) { host::tween::Kill(transform); }

void TweenHelper::DelayedCall(float delay, host::Callback<> callback) {
  // The caller names no owner, so the scene root stands in, and the call is not cancelled when an
  // object that the callback uses is destroyed.
  host::tween::DelayedCall(host::SceneRoot(), delay, std::move(callback)).Unscaled();
}

void UIUtil::MoveUI(host::Node& trans, const host::Vec3& target, float duration,
                    host::Callback<> onComplete) {
  // Append starts a new step and Join runs beside the latest one. With a duration of 1, the node
  // moves to target and reaches full scale by 0.3. It then shrinks to half size until 1.3, while
  // the move to the parent's origin is already over at 1.0.
  host::tween::Sequence()
      .Append(host::tween::Move(trans, target, 0.3F * duration))
      .Join(host::tween::Scale(trans, host::kOne, 0.3F * duration))
      .Append(host::tween::Scale(trans, host::Vec3(0.5F), duration)
                  .Ease(host::Ease::InBack, STRONG_OVERSHOOT))
      .Join(host::tween::LocalMove(trans, host::kZero, 0.7F * duration).Ease(host::Ease::InQuart))
      .OnComplete(trans, std::move(onComplete));
}

void ItemUtil::JumpToDisappearIntoPool(Items::Item& item, const host::Vec3& targetPoint,
                                       float jumpPower, int numJumps, float duration) {
  // The item goes back to the pool only after both steps, so the pool cannot hand it out again
  // while it is still jumping or shrinking. The whole takes duration plus VANISH_DURATION, so a
  // jump of 0.5 seconds ends in the pool after 0.7.
  host::tween::Sequence()
      .Append(TweenHelper::Jump(item.GetNode(), targetPoint, jumpPower, numJumps, duration))
      .Append(TweenHelper::DisappearSlowly(item.GetNode(), VANISH_DURATION))
      .OnComplete(item, [&item] { item.ReleaseToPool(); });
}

}  // namespace Tindermark::LumoraEngine::Helpers
