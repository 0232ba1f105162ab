/*
 * Defines the 2D and 3D vectors used for positions, directions and sizes, with their arithmetic.
 * Operators and helpers return new values; only the compound assignments change a vector in place.
 * Lengths, distances and normalization all build on lengthSquared.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

// A plain pair of floats that starts at zero.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Multiplies component by component, as when a 0..1 position is scaled to a screen size; dot
    // gives the scalar product.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    // Compares exactly, without a tolerance, so results of rounding arithmetic may differ where
    // they look equal.
    constexpr bool operator==(const Vec2&) const = default;
    friend constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

    // Needs no square root, which is enough for comparing two lengths.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
    // Zero stays zero.
    Vec2 normalized() const { return length() > 1e-6f ? *this / length() : Vec2{}; }
};

// Left-handed: x right, y up, z forward.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    // Only declared here, because Vec3 is still incomplete inside its own body; the values follow
    // after the struct.
    static const Vec3 zero, one, up, down, right, left, forward, back;

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }
    constexpr Vec3& operator/=(float s) { return *this = *this / s; }
    constexpr bool operator==(const Vec3&) const = default;
    friend constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

    constexpr float lengthSquared() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(lengthSquared()); }
    // Zero stays zero.
    Vec3 normalized() const { return length() > 1e-6f ? *this / length() : Vec3{}; }
    // One test covers all three: an infinity or NaN in any component carries into the sum, and
    // opposite infinities add up to NaN.
    bool isFinite() const { return std::isfinite(x + y + z); }

    // Returns a changed copy and leaves this vector as it was.
    constexpr Vec3 withX(float value) const { return {value, y, z}; }
    constexpr Vec3 withY(float value) const { return {x, value, z}; }
    constexpr Vec3 withZ(float value) const { return {x, y, value}; }
    // Without its height.
    constexpr Vec3 flat() const { return {x, 0, z}; }
    constexpr Vec2 xy() const { return {x, y}; }
};

// Being constexpr and inline, these are ready before any dynamic initialisation and shared by all
// sources that include the header.
inline constexpr Vec3 Vec3::zero{0, 0, 0}, Vec3::one{1, 1, 1}, Vec3::up{0, 1, 0}, Vec3::down{0, -1, 0},
    Vec3::right{1, 0, 0}, Vec3::left{-1, 0, 0}, Vec3::forward{0, 0, 1}, Vec3::back{0, 0, -1};

constexpr Vec3 toVec3(Vec2 v, float z = 0)
{
    return {v.x, v.y, z};
}

constexpr float dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}

constexpr float dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The order matters, as swapping the arguments flips the sign. Here cross(up, forward) is right
// and cross(right, up) is forward. Parallel or zero inputs give zero.
constexpr Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float distance(Vec2 a, Vec2 b)
{
    return (a - b).length();
}

inline float distance(Vec3 a, Vec3 b)
{
    return (a - b).length();
}

constexpr Vec2 lerp(Vec2 from, Vec2 to, float t)
{
    // The clamp prevents overshoot: t = 1.5 gives the same as t = 1.
    return from + (to - from) * clamp01(t);
}

constexpr Vec3 lerp(Vec3 from, Vec3 to, float t)
{
    return from + (to - from) * clamp01(t);
}

// Works per component, so the result may equal neither input: (1, 5, 0) and (2, 3, 0) give (1, 3,
// 0). Together with highest it yields the corners of a bounding box.
constexpr Vec3 lowest(Vec3 a, Vec3 b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

constexpr Vec3 highest(Vec3 a, Vec3 b)
{
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

// In degrees, 0..180; 0 when either is zero.
float angleBetween(Vec3 a, Vec3 b);
// Lands exactly on `to` once it is within maxStep, so repeated calls do not swing around the
// target.
Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep);
Vec3 clampLength(Vec3 v, float maxLength);
// The normal must have length 1, since its length enters the result squared. With up as the
// normal, (1, -1, 0) projects to (1, 0, 0) and reflects to (1, 1, 0).
Vec3 projectOnPlane(Vec3 v, Vec3 unitNormal);
Vec3 reflect(Vec3 v, Vec3 unitNormal);

} // namespace engine
