/*
 * Sets up a pooled coin for a flight and settles it on arrival. OnMoveSequenceEnded uses what
 * Initialize stored, so each use of a coin has to begin with Initialize.
 */
#include "kit/economy/animated_resource_entity.h"

#include "kit/economy/resource_animators.h"

namespace Tindermark::LumoraEngine::Economy {

void AnimatedResourceEntity::Initialize(Data::Variables::IntVariable& var, int resourceAmount,
                                        ResourceTargetImage& targetImage, Pool& entityPool,
                                        const host::Vec3& startingPosition) {
  _intVariable = var;
  _resourceAmount = resourceAmount;
  _resourceTargetImage = targetImage;
  _animatedResourceEntityPool = entityPool;
  GetNode().SetParent(&targetImage.GetNode());
  GetNode().SetPosition(startingPosition);
  GetNode().SetLocalScale(host::kZero);
}

void AnimatedResourceEntity::OnMoveSequenceEnded() {
  _intVariable->Add(_resourceAmount);
  // Undoes the zero scale from Initialize, so that the coin goes back to the pool at full size.
  GetNode().SetLocalScale(host::kOne);
  _animatedResourceEntityPool->Release(*this);
  _resourceTargetImage->PlayFeedback();
}

}  // namespace Tindermark::LumoraEngine::Economy
