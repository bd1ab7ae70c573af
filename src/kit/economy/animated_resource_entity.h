#pragma once

#include "host/host.h"
#include "kit/data/variables.h"
#include "kit/items/object_pool.h"

namespace Tindermark::LumoraEngine::Economy {

class ResourceTargetImage;

/// A coin on its way across the screen. Its money counts only once it arrives.
class AnimatedResourceEntity final : public host::Component {
 public:
  using Pool = Pools::ObjectPool<AnimatedResourceEntity>;

  void Initialize(Data::Variables::IntVariable& var, int resourceAmount,
                  ResourceTargetImage& targetImage, Pool& entityPool,
                  const host::Vec3& startingPosition);
  void OnMoveSequenceEnded();

 private:
  host::Ref<Data::Variables::IntVariable> _intVariable;
  host::Ref<Pool> _animatedResourceEntityPool;
  host::Ref<ResourceTargetImage> _resourceTargetImage;
  int _resourceAmount = 0;
};

}  // namespace Tindermark::LumoraEngine::Economy
