/*
 * Carries vectors, quaternions and whole poses between the engine's types and Bullet's, component
 * by component, with no change of units, axes or handedness.
 */
#pragma once

#include "engine/core/Quat.h"

#include <LinearMath/btTransform.h>

namespace engine {

inline btVector3 toBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(Vec3 position, Quat rotation)
{
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, toBullet(position));
}

inline Vec3 fromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

inline Quat fromBullet(const btQuaternion& q)
{
    return {q.x(), q.y(), q.z(), q.w()};
}

} // namespace engine
