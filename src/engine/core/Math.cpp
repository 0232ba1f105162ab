/*
 * Scalar helpers for stepping, wrapping, angles and conversion to int, in which the angle
 * functions build on repeat().
 */
#include "engine/core/Math.h"

namespace engine {

float moveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + sign(to - from) * maxStep;
}

float repeat(float value, float length)
{
    // Flooring wraps negatives upwards: -1 in a length of 6 gives 5. Rounding can still yield
    // `length` itself for a tiny negative value.
    return length > 0 ? clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float pingPong(float value, float length)
{
    return length - std::abs(repeat(value, length * 2) - length);
}

float deltaAngle(float from, float to)
{
    // From 10 to 350 the turn is 340, which becomes -20.
    const float turn = repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float lerpAngle(float from, float to, float t)
{
    return from + deltaAngle(from, to) * clamp01(t);
}

bool approximately(float a, float b)
{
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-12f);
}

int truncateToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    // Clamped as double, because float cannot hold the largest int and would round it up out of
    // range.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int roundToInt(float value)
{
    return truncateToInt(std::nearbyint(value));
}

int floorToInt(float value)
{
    return truncateToInt(std::floor(value));
}

int ceilToInt(float value)
{
    return truncateToInt(std::ceil(value));
}

} // namespace engine
