#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <optional>
#include <span>

namespace engine {

using Triangle = std::array<Vec3, 3>;

// Everything within `radius` of the hull of some points, its core: a sphere, capsule, triangle, box or hull.
class Convex {
public:
    Convex(Vec3 center, float reach) : radius(reach), few{center}, count(1) {}
    Convex(Vec3 from, Vec3 to, float reach) : radius(reach), few{from, to}, count(2) {}
    explicit Convex(const Triangle& triangle) : few(triangle), count(3) {}
    // The corners must outlive it.
    explicit Convex(std::span<const Vec3> corners) : many(corners.data()), count(corners.size()) {}

    std::span<const Vec3> points() const { return {many ? many : few.data(), count}; }
    Bounds bounds() const;

    float radius = 0;

private:
    Triangle few;
    const Vec3* many = nullptr;
    std::size_t count;
};

struct Separation {
    // Between the surfaces; negative when they overlap.
    float gap = 0;
    // From the second towards the first. Zero when even the cores meet: the gap is then no measure of the depth.
    Vec3 normal;
    // On the second.
    Vec3 point;

    bool coresMeet() const { return normal == Vec3::zero; }
};

// With the first one moved by `shift`, which keeps small moves exact far from the origin.
Separation separation(const Convex& first, const Convex& second, Vec3 shift = {});

// Whether a sphere overlaps a sphere or capsule, when that is no close call; none otherwise, and for other shapes.
// It agrees with the separation wherever it answers.
std::optional<bool> plainlyOverlap(const Convex& first, const Convex& second);

struct SurfaceHit {
    float distance = 0;
    Vec3 normal;
};

// These take a ray with a direction of unit length. A triangle is hit from both sides, a capsule only from outside.
std::optional<SurfaceHit> raycastTriangle(const Ray& ray, const Triangle& triangle);
std::optional<SurfaceHit> raycastCapsule(const Ray& ray, Vec3 from, Vec3 to, float radius);

// Of unit length however small the triangle; zero when it has no area.
Vec3 normalOf(const Triangle& triangle);

inline Bounds grown(const Bounds& bounds, float margin)
{
    return {bounds.min - Vec3::one * margin, bounds.max + Vec3::one * margin};
}

// What the bounds cover on their way from one offset to another.
inline Bounds swept(const Bounds& bounds, Vec3 from, Vec3 to)
{
    return {bounds.min + lowest(from, to), bounds.max + highest(from, to)};
}

inline bool encloses(const Bounds& outer, const Bounds& inner)
{
    return outer.contains(inner.min) && outer.contains(inner.max);
}

// The stretch of a ray that lies within some bounds.
struct RaySpan {
    float enter;
    float leave;
};

std::optional<RaySpan> clipRay(const Ray& ray, float length, const Bounds& bounds);

} // namespace engine
