#pragma once

#include "engine/scene/Type.h"

namespace engine {

struct NavPath {
    enum class Status { complete, partial, invalid };

    Status status = Status::invalid;
    std::vector<Vec3> corners;
};

// The walkable surface is worked out at run time, around agents and queries, from the still, solid colliders.
namespace Navigation {

NavPath findPath(Vec3 from, Vec3 to);
std::optional<Vec3> nearestPoint(Vec3 point, float maxDistance);

} // namespace Navigation

// Walks its object along the walkable surface while it is enabled.
class NavAgent : public Component {
public:
    float speed = 3.5f;
    float acceleration = 8;
    // In degrees a second; 0 leaves the object's rotation alone.
    float turnSpeed = 120;
    float stoppingDistance = 0;
    // The object's height above the surface.
    float baseOffset = 0;
    bool stopped = false;

    // False when no path, not even a partial one, leads there.
    bool setDestination(Vec3 point);
    void clearPath();
    Vec3 destination() const;
    const NavPath& path() const;
    float remainingDistance() const;
    Vec3 velocity() const;
    bool isOnSurface() const;

    static void describe(Type<NavAgent>& type);
};

} // namespace engine
