#pragma once

#include "host/host.h"
#include "host/ui/image.h"
#include "kit/data/variables.h"
#include "kit/economy/animated_resource_entity_pool.h"
#include "kit/items/pools.h"

namespace Tindermark::LumoraEngine::Economy {

class ResourceTargetImage;

/// Pays by flying a coin from a point of the screen to the target image.
class FloatingImageResourceAnimator final : public host::Asset {
 public:
  /// While there is no target image, the money is added at once.
  void Play(const host::Vec3& screenSpacePosition, int resourceAmount);
  void Describe(host::Fields& fields) override;

  host::Ref<Economy::ResourceTargetImage> ResourceTargetImage;

 private:
  host::Ref<Pools::AnimatedResourceEntityPool> animatedResourceEntityPool;
  host::Ref<Data::Variables::IntVariable> _resource;
  float _visualizationDuration = 0;  ///< A flight takes 1.3 times as many seconds.
};

/// Floats an amount above a node. It only shows: the caller pays.
class FloatingTextResourceAnimator final : public host::Asset {
 public:
  void Play(const host::Node& feedbackStartTransform, const host::Node& cameraTransform,
            int increaseAmount);
  void Describe(host::Fields& fields) override;

  host::Ref<Pools::TextPool> TextPool;
  host::Vec2 TextFloatingRandomRange{0};  ///< The most that it drifts to either side, and its rise.
  float FloatingDuration = 0;
};

/// Where an animator's coins fly to, while it is enabled.
class ResourceTargetImage final : public host::Component {
 public:
  void PlayFeedback() { _tween.Restart(); }
  void Describe(host::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override { floatingImageResourceAnimator->ResourceTargetImage = this; }
  void OnDisable() override;

  host::Ref<FloatingImageResourceAnimator> floatingImageResourceAnimator;
  host::Ref<host::Image> _resourceImageScalable;
  host::Tween _tween;
};

}  // namespace Tindermark::LumoraEngine::Economy
