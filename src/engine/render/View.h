#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Layer.h"

#include <array>

namespace engine {

// The volume that a camera or the sun sees, and its way into the picture. Depth grows along `forward`.
struct View {
    struct Lens {
        bool orthographic = false;
        // Half the picture's width and height: at distance 1, or anywhere when orthographic.
        Vec2 spread{1, 1};
        float nearClip = 0.1f;
        float farClip = 1000;

        bool operator==(const Lens&) const = default;
    };

    View(Vec3 eye, Quat rotation, Lens optics);
    // The same view with its near plane moved out to `nearClip`.
    View beyond(float nearClip) const;

    // x and y in -1..1 across the picture; z is the distance in front.
    Vec3 project(Vec3 point) const;
    Vec3 unproject(Vec3 projected) const;
    Mat4 worldToClip() const;

    // May say yes to a box just outside a corner.
    bool holds(const Bounds& bounds) const;
    // Whether the box may add to what is shown of the picture: it is held, and does not lie wholly outside the disc.
    bool mayShow(const Bounds& bounds) const;
    bool holdsWhole(const Bounds& bounds) const;
    // Whether the layer is drawn at all, and as far away as the box is.
    bool reaches(const Bounds& bounds, int layer) const;

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Lens lens;
    LayerMask layers = LayerMask::all;
    std::array<float, Layer::count> cullDistances{};
    // Of an orthographic view whose picture shows only a disc about its middle: the disc's radius. 0: all of it shows.
    float disc = 0;

    bool operator==(const View&) const = default;

    // The inside is where dot(normal, point) >= offset. Normals are not of unit length.
    struct Plane {
        Vec3 normal;
        float offset = 0;

        bool operator==(const Plane&) const = default;
    };

    // Right, left, near, far, top and bottom.
    const std::array<Plane, 6>& sides() const { return planes; }

private:
    std::array<Plane, 6> planes;

    bool meetsDisc(const Bounds& bounds) const;
};

inline bool View::holds(const Bounds& bounds) const
{
    for (const auto& [normal, offset] : planes) {
        const Vec3 innermost{normal.x > 0 ? bounds.max.x : bounds.min.x, normal.y > 0 ? bounds.max.y : bounds.min.y,
                             normal.z > 0 ? bounds.max.z : bounds.min.z};
        if (dot(normal, innermost) < offset)
            return false;
    }
    return !bounds.isEmpty();
}

// Asked of every patch of a large mesh in every frame.
inline bool View::holdsWhole(const Bounds& bounds) const
{
    const Vec3 middle = bounds.center();
    const Vec3 size = bounds.size();
    for (const auto& [normal, offset] : planes) {
        const Vec3 outward = highest(normal, -normal);
        if (!(dot(normal, middle) - dot(outward, size) / 2 >= offset))
            return false;
    }
    return true;
}

inline bool View::mayShow(const Bounds& bounds) const
{
    return holds(bounds) && (disc <= 0 || meetsDisc(bounds));
}

inline bool View::reaches(const Bounds& bounds, int layer) const
{
    if (!layers.contains(layer))
        return false;
    const float limit = cullDistances[static_cast<std::size_t>(layer)];
    return limit <= 0 || (bounds.closestPoint(position) - position).lengthSquared() <= limit * limit;
}

} // namespace engine
