/*
 * Shows gains in two ways: coins that fly to a target image, and amounts that float above a node.
 * Both come from pools and go back once their motion completes. A target image links itself to its
 * animator when enabled and unlinks when disabled, and the coin's Play reads that link to choose
 * between a flight and paying at once.
 */
#include "kit/economy/resource_animators.h"

#include "host/ui/label.h"
#include "kit/economy/animated_resource_entity.h"
#include "kit/helpers/tween_helper.h"

namespace Tindermark::LumoraEngine::Economy {
namespace {

constexpr float COIN_SCATTER = 100;  ///< Pixels.

/// A label faces a point this far ahead of the camera, so all labels stand nearly parallel.
constexpr float LABEL_FOCUS = 500;

}  // namespace

void FloatingImageResourceAnimator::Describe(host::Fields& fields) {
  fields("animatedResourceEntityPool", animatedResourceEntityPool);
  fields("_resource", _resource);
  fields("_visualizationDuration", _visualizationDuration);
}

void FloatingImageResourceAnimator::Play(const host::Vec3& screenSpacePosition,
                                         int resourceAmount) {
  // Just one path pays: this one now, or the coin when it arrives. A doomed target counts as none,
  // even while it is still linked.
  if (!ResourceTargetImage || ResourceTargetImage->IsDoomed()) {
    return _resource->Add(resourceAmount);
  }
  AnimatedResourceEntity& coin = animatedResourceEntityPool->Get();
  coin.Initialize(*_resource, resourceAmount, *ResourceTargetImage, *animatedResourceEntityPool,
                  screenSpacePosition);
  // Initialize has to come first, since it sets the position that this offset starts from. A
  // random point of (0.5, 0) moves the coin 50 pixels along x.
  const host::Vec3 popOut =
      coin.GetNode().Position() + host::Vec3(COIN_SCATTER * host::Rng().InUnitCircle(), 0);
  // The callback is what pays and releases the coin, so the amount is not in the variable while
  // the coin flies.
  Helpers::UIUtil::MoveUI(coin.GetNode(), popOut, _visualizationDuration,
                          [flown = host::Ref(coin)] { flown->OnMoveSequenceEnded(); });
}

void FloatingTextResourceAnimator::Describe(host::Fields& fields) {
  fields("TextPool", TextPool);
  fields("TextFloatingRandomRange", TextFloatingRandomRange);
  fields("FloatingDuration", FloatingDuration);
}

void FloatingTextResourceAnimator::Play(const host::Node& feedbackStartTransform,
                                        const host::Node& cameraTransform, int increaseAmount) {
  host::Label& label = TextPool->Get();
  label.SetText(host::ToText(increaseAmount));

  host::Node& node = label.GetNode();
  const host::Vec3 start = feedbackStartTransform.Position() + host::kUp;
  node.SetPosition(start);
  // The direction runs from the label's start to the focus point, so the start position has to be
  // known first.
  node.SetRotation(host::LookRotation(cameraTransform.Position() +
                                      LABEL_FOCUS * cameraTransform.Forward() - start));

  const float drift = host::Rng().Range(-TextFloatingRandomRange.x, TextFloatingRandomRange.x);
  // With a range of (2, 3) the label ends 3 above its start and at most 2 to either side, along
  // the node's own right.
  const host::Vec3 end =
      start + host::kUp * TextFloatingRandomRange.y + feedbackStartTransform.Right() * drift;
  // The callback keeps its own copy of the pool reference, so the label returns to the pool it
  // came from even if TextPool is changed meanwhile.
  host::tween::Move(node, end, FloatingDuration).OnComplete(label, [pool = TextPool, &label] {
    pool->Release(label);
  });
}

void ResourceTargetImage::Describe(host::Fields& fields) {
  fields("floatingImageResourceAnimator", floatingImageResourceAnimator);
  fields("_resourceImageScalable", _resourceImageScalable);
  fields.Method("PlayFeedback", &ResourceTargetImage::PlayFeedback);
}

void ResourceTargetImage::OnCreate() {
  // Built once and kept after it ends, because PlayFeedback restarts this same tween for each coin
  // that arrives.
  _tween = host::tween::PunchScale(_resourceImageScalable->GetNode(), host::Vec3(0.7F), 0.3F,
                                   /*vibrato=*/10, /*elasticity=*/0)
               .KeepWhenDone()
               .Pause();
}

void ResourceTargetImage::OnDisable() {
  // Without a link, later calls of Play pay at once instead of sending coins to a disabled image.
  if (floatingImageResourceAnimator) floatingImageResourceAnimator->ResourceTargetImage = nullptr;
}

}  // namespace Tindermark::LumoraEngine::Economy
