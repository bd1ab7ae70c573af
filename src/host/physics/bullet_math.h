/*
 * Converts vectors between the host's type and Bullet's, component by component, without changing
 * axes or scale.
 */
#pragma once

#include <LinearMath/btVector3.h>

#include "host/math/math.h"

namespace host::physics {

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace host::physics
