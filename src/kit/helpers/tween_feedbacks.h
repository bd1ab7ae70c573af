#pragma once

#include "host/host.h"

namespace Tindermark::LumoraEngine::TweenFeedbacks {

/// A short effect on a node, chosen in data.
class TweenFeedback : public host::Asset {
 public:
  /// Finishes the node's tweens first, so that effects in quick succession do not add up.
  void Play(host::Node& trans);
  void Describe(host::Fields& fields) override { fields("Duration", Duration); }

  float Duration = 0.5F;

 private:
  virtual void OnTweening(host::Node& trans) = 0;
};

class PunchScaleFeedback final : public TweenFeedback {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnTweening(host::Node& trans) override;

  host::Vec3 _targetScale{0};  ///< The strength along each axis.
};

class ShakeScaleFeedback final : public TweenFeedback {
 public:
  void Describe(host::Fields& fields) override;

 private:
  void OnTweening(host::Node& trans) override;

  host::Vec3 _targetScale{0};  ///< The strength along each axis.
};

}  // namespace Tindermark::LumoraEngine::TweenFeedbacks
