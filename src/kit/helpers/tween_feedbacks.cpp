/*
 * Plays scale effects on a node. Play finishes the running tweens, then calls the OnTweening of
 * the asset chosen in data, which starts a punch or a shake lasting Duration.
 */
#include "kit/helpers/tween_feedbacks.h"

#include "kit/helpers/tween_helper.h"

namespace Tindermark::LumoraEngine::TweenFeedbacks {

void TweenFeedback::Play(host::Node& trans) {
  Helpers::TweenHelper::CompleteAll(trans);
  OnTweening(trans);
}

void PunchScaleFeedback::Describe(host::Fields& fields) {
  // Without the base call, Duration would be missing from the described fields.
  TweenFeedback::Describe(fields);
  fields("_targetScale", _targetScale);
}

void PunchScaleFeedback::OnTweening(host::Node& trans) {
  Helpers::TweenHelper::CompleteAll(trans);
  Helpers::TweenHelper::PunchScale(trans, _targetScale, Duration);
}

void ShakeScaleFeedback::Describe(host::Fields& fields) {
  TweenFeedback::Describe(fields);
  fields("_targetScale", _targetScale);
}

void ShakeScaleFeedback::OnTweening(host::Node& trans) {
  Helpers::TweenHelper::ShakeScale(trans, _targetScale, Duration);
}

}  // namespace Tindermark::LumoraEngine::TweenFeedbacks
