#pragma once

#include "engine/core/Vector.h"

namespace engine {

// A rotation. Euler angles are degrees, applied z, then x, then y; a positive pitch (x) looks down.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static const Quat identity;

    static Quat euler(Vec3 degrees);
    static Quat euler(float pitch, float yaw, float roll) { return euler({pitch, yaw, roll}); }
    static Quat angleAxis(float degrees, Vec3 axis);
    // Turns z onto `forward`. A zero direction gives no rotation.
    static Quat lookRotation(Vec3 forward, Vec3 up = Vec3::up);
    // The shortest rotation between two directions.
    static Quat fromTo(Vec3 from, Vec3 to);

    // Each in 0..360.
    Vec3 eulerAngles() const;
    // A zero quaternion gives no rotation.
    Quat normalized() const;
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }

    constexpr Quat operator*(Quat q) const
    {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }

    constexpr Vec3 operator*(Vec3 v) const
    {
        const Vec3 axis{x, y, z};
        const Vec3 twice = cross(axis, v) * 2;
        return v + twice * w + cross(axis, twice);
    }

    constexpr bool operator==(const Quat&) const = default;
};

inline constexpr Quat Quat::identity{};

// The normalised linear blend.
Quat lerp(Quat from, Quat to, float t);
Quat slerp(Quat from, Quat to, float t);
float angleBetween(Quat a, Quat b);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
// Blends direction spherically and length linearly.
Vec3 slerp(Vec3 from, Vec3 to, float t);

} // namespace engine
