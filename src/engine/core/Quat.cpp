/*
 * Builds rotations from angles, axes and directions, takes them apart again and blends between
 * them. The matrix conversion and the blends go through glm, and fromGlm normalizes whatever comes
 * back. The remaining functions are built on angleAxis, fromTo and the quaternion product.
 */
#include "engine/core/Quat.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::quat toGlm(Quat q)
{
    // This constructor call passes w first, while Quat stores it last.
    return {q.w, q.x, q.y, q.z};
}

Quat fromGlm(glm::quat q)
{
    return Quat{q.x, q.y, q.z, q.w}.normalized();
}

float dot(Quat a, Quat b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float toPositiveDegrees(double radians)
{
    constexpr float noise = 1e-4f;
    const auto degrees = static_cast<float>(radians * radToDeg);
    // Rounding just below zero must not read as almost a full turn: -0.00005 becomes 0, while -90
    // becomes 270.
    return degrees < -noise ? degrees + 360 : std::max(degrees, 0.f);
}

} // namespace

Quat Quat::euler(Vec3 degrees)
{
    // The rightmost factor turns a vector first.
    return angleAxis(degrees.y, Vec3::up) * angleAxis(degrees.x, Vec3::right) * angleAxis(degrees.z, Vec3::forward);
}

Quat Quat::angleAxis(float degrees, Vec3 axis)
{
    axis = axis.normalized();
    if (degrees == 0 || axis == Vec3::zero)
        return identity;
    // A quaternion holds half the angle: 90 degrees about y gives y and w of about 0.707.
    const float half = degrees * degToRad / 2;
    axis *= std::sin(half);
    return {axis.x, axis.y, axis.z, std::cos(half)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up)
{
    forward = forward.normalized();
    if (forward == Vec3::zero)
        return identity;
    const Vec3 right = cross(up.normalized(), forward).normalized();
    // No right-hand side exists when up is zero or parallel to forward, so the shortest turn is
    // used and roll is left to it.
    if (right == Vec3::zero)
        return fromTo(Vec3::forward, forward);
    // The given up may lean towards forward. Rebuilding it makes the three matrix columns
    // perpendicular, which quat_cast relies on.
    up = cross(forward, right);
    return fromGlm(
        glm::quat_cast(glm::mat3(right.x, right.y, right.z, up.x, up.y, up.z, forward.x, forward.y, forward.z)));
}

Quat Quat::fromTo(Vec3 from, Vec3 to)
{
    from = from.normalized();
    to = to.normalized();
    const float cosine = engine::dot(from, to);
    // For opposite directions the cross product vanishes, so a perpendicular axis is picked, using
    // x unless `from` lies close to it.
    if (cosine < -0.999999f)
        return angleAxis(180, cross(from, std::abs(from.x) < 0.9f ? Vec3::right : Vec3::forward));
    const Vec3 axis = cross(from, to);
    // Adding 1 to the cosine halves the angle once normalized, without trigonometry. A zero
    // direction ends as identity.
    return Quat{axis.x, axis.y, axis.z, 1 + cosine}.normalized();
}

Vec3 Quat::eulerAngles() const
{
    const Quat q = normalized();
    const Vec3 right = q * Vec3::right;
    const Vec3 up = q * Vec3::up;
    const Vec3 forward = q * Vec3::forward;
    const float level = forward.flat().length();
    const float pitch = toPositiveDegrees(std::atan2(-forward.y, level));
    if (level < 1e-4f) // Straight up or down, yaw and roll are the same turn.
        return {pitch, toPositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, toPositiveDegrees(std::atan2(forward.x, forward.z)), toPositiveDegrees(std::atan2(right.y, up.y))};
}

Quat Quat::normalized() const
{
    const float length = std::sqrt(dot(*this, *this));
    return length > 1e-8f ? Quat{x / length, y / length, z / length, w / length} : identity;
}

Quat lerp(Quat from, Quat to, float t)
{
    // A quaternion and its negative are the same rotation; the sign keeps the blend on the shorter
    // way round.
    const float weight = clamp01(t) * sign(dot(from, to));
    return fromGlm(toGlm(from) * (1 - clamp01(t)) + toGlm(to) * weight);
}

Quat slerp(Quat from, Quat to, float t)
{
    return fromGlm(glm::slerp(toGlm(from.normalized()), toGlm(to.normalized()), clamp01(t)));
}

float angleBetween(Quat a, Quat b)
{
    const Quat turn = a.normalized().inverse() * b.normalized();
    // The absolute w folds the result into 0..180, and atan2 stays accurate for tiny angles.
    return 2 * std::atan2(Vec3{turn.x, turn.y, turn.z}.length(), std::abs(turn.w)) * radToDeg;
}

Quat rotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = angleBetween(from, to);
    // With 90 degrees to go and a limit of 30, t is 1/3. Equal rotations return before the
    // division when the limit is not negative.
    return angle <= maxDegrees ? to : slerp(from, to, maxDegrees / angle);
}

Vec3 slerp(Vec3 from, Vec3 to, float t)
{
    if (from == Vec3::zero || to == Vec3::zero)
        return lerp(from, to, t);
    return slerp(Quat::identity, Quat::fromTo(from, to), t) * from.normalized() * lerp(from.length(), to.length(), t);
}

} // namespace engine
