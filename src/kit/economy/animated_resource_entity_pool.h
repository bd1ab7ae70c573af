/*
 * Gives the pool of coins a plain class of its own, with nothing added to ObjectPool.
 */
#pragma once

#include "kit/economy/animated_resource_entity.h"
#include "kit/items/object_pool.h"

namespace Tindermark::LumoraEngine::Pools {

class AnimatedResourceEntityPool final : public ObjectPool<Economy::AnimatedResourceEntity> {};

}  // namespace Tindermark::LumoraEngine::Pools
