#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 180 / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

// Unlike std::clamp, crossed bounds are allowed and NaN gives `low`.
constexpr float clamp(float value, float low, float high)
{
    return value >= low ? (value > high ? high : value) : low;
}

constexpr int clampInt(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

constexpr float clamp01(float value)
{
    return clamp(value, 0, 1);
}

// Like every blend in the engine, clamps `t` to 0..1.
constexpr float lerp(float from, float to, float t)
{
    return from + (to - from) * clamp01(t);
}

constexpr float inverseLerp(float from, float to, float value)
{
    return from == to ? 0 : clamp01((value - from) / (to - from));
}

constexpr float smoothStep(float from, float to, float t)
{
    t = clamp01(t);
    return lerp(from, to, t * t * (3 - 2 * t));
}

// 1 for zero.
constexpr float sign(float value)
{
    return value < 0 ? -1.f : 1.f;
}

float moveTowards(float from, float to, float maxStep);
// Wraps into 0..length.
float repeat(float value, float length);
float pingPong(float value, float length);
// The shortest turn between two angles in degrees, -180..180.
float deltaAngle(float from, float to);
float lerpAngle(float from, float to, float t);
bool approximately(float a, float b);

// These saturate at the ends of int and give 0 for NaN. Rounding takes halves to even.
int roundToInt(float value);
int floorToInt(float value);
int ceilToInt(float value);
int truncateToInt(float value);

// The size of a container as the signed number that game rules count in.
template <class Container>
constexpr int countOf(const Container& container)
{
    return static_cast<int>(container.size());
}

} // namespace engine
