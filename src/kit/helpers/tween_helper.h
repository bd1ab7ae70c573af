#pragma once

#include "host/host.h"
#include "kit/items/item.h"
#include "kit/storage/row_column_height.h"

namespace Tindermark::LumoraEngine::Helpers {

/// The kit's stock animations. Rotations are Euler angles. A callback comes at the tween's end, and
/// not at all when the tween is killed or its node is destroyed.
namespace TweenHelper {

/// Counts from what is paid up to what can be afforded. The time is that of paying so much from
/// zero, whatever was paid before. The tween ends with `owner`.
void SpendResource(host::Object& owner, int requiredResource, int collectedResource, int myResource,
                   host::Tween& resourceSpendingTween, float spendingDuration,
                   host::Ease resourceSpendEase, host::Callback<int> onTweenUpdate);

void Jump(host::Node& transform, const host::Vec3& targetPoint, float jumpPower, int numJumps,
          float duration, host::Callback<> onComplete);

/// At an even pace, unlike the other jumps.
host::Tween Jump(host::Node& transform, const host::Vec3& targetPoint, float jumpPower,
                 int numJumps, float duration);

/// To where the target is now, in one second.
host::Tween Jump(host::Node& transform, const host::Node& targetPoint);

/// To a slot of a stack. The form without a callback also sets the item straight.
void JumpOrganized(Items::Item& item, const host::Node& pivotPoint,
                   const Interactables::RowColumnHeight& rowColumnHeight, float jumpHeight,
                   float jumpDuration, int index, host::Callback<> onComplete);
void JumpOrganized(Items::Item& item, const host::Node& pivotPoint,
                   const Interactables::RowColumnHeight& rowColumnHeight, float jumpHeight,
                   float jumpDuration, int index);

/// The position is in the world, the rotation local.
void JumpAndRotate(host::Node& item, const host::Vec3& targetPosition,
                   const host::Vec3& targetRotation, float jumpPower, float duration);
void LocalJumpAndRotate(host::Node& item, const host::Vec3& targetPosition,
                        const host::Vec3& targetRotation, float jumpPower, float duration,
                        host::Callback<> onComplete = {});
host::Tween LocalMove(host::Node& transform, const host::Vec3& targetPoint, float duration);

/// Switches the node on first.
host::Tween ShowSlowly(host::Node& transform, const host::Vec3& targetScale, float duration,
                       host::Callback<> onComplete = {});

// These three end at the smallest scale above zero.
host::Tween DisappearSlowly(host::Node& transform, float duration,
                            host::Callback<> onCompleted = {});
void DisappearSlowlyAndDeactivate(host::Node& transform);
void ScaleDownSlowlyInBack(host::Node& transform, float duration);

/// Shrinks into its new parent and is switched off there.
void SetParentAndJump(host::Node& transform, host::Node& to, host::Callback<> onJumped = {});

void PunchScale(host::Node& trans, const host::Vec3& targetScale, float duration);
void ShakeScale(host::Node& trans, const host::Vec3& targetScale, float duration);

/// Without callbacks.
void CompleteAll(host::Node& transform);
void KillAllTweens(host::Node& transform);

/// In unscaled time. It outlasts scene changes, so capture objects as `Ref`s.
void DelayedCall(float delay, host::Callback<> callback);

}  // namespace TweenHelper

namespace UIUtil {

/// Pops out to `target`, then shrinks into its parent's origin. Takes 1.3 times `duration`.
void MoveUI(host::Node& trans, const host::Vec3& target, float duration,
            host::Callback<> onComplete);

}  // namespace UIUtil

namespace ItemUtil {

void JumpToDisappearIntoPool(Items::Item& item, const host::Vec3& targetPoint, float jumpPower,
                             int numJumps, float duration);

}  // namespace ItemUtil

}  // namespace Tindermark::LumoraEngine::Helpers
