/*
 * Measures the angle between 3D vectors and moves, shortens, projects and mirrors them.
 */
#include "engine/core/Vector.h"

namespace engine {

float angleBetween(Vec3 a, Vec3 b)
{
    // Sine and cosine both carry the product of the two lengths, which cancels in atan2, so the
    // inputs need not be unit vectors.
    const float sine = cross(a, b).length();
    const float cosine = dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * radToDeg;
}

Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return distance(from, to) <= maxStep ? to : from + (to - from).normalized() * maxStep;
}

Vec3 clampLength(Vec3 v, float maxLength)
{
    return v.length() > maxLength ? v.normalized() * maxLength : v;
}

Vec3 projectOnPlane(Vec3 v, Vec3 unitNormal)
{
    return v - unitNormal * dot(v, unitNormal);
}

Vec3 reflect(Vec3 v, Vec3 unitNormal)
{
    return v - unitNormal * (2 * dot(v, unitNormal));
}

} // namespace engine
