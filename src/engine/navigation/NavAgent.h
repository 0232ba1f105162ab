#pragma once

#include "engine/scene/Type.h"

namespace engine {

struct NavPath {
    enum class Status { complete, partial, invalid };

    Status status = Status::invalid;
    std::vector<Vec3> corners;
};

// The walkable surface is worked out at run time, around agents and queries, from the still, solid colliders.
// Only so much of it is built in one frame: the first answer about a long way may be partial.
namespace Navigation {

NavPath findPath(Vec3 from, Vec3 to);
std::optional<Vec3> nearestPoint(Vec3 point, float maxDistance);

} // namespace Navigation

// Walks its object along the walkable surface while it is enabled. Switching it off clears its path.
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
    Vec3 destination() const { return goal.value_or(feet()); }
    const NavPath& path() const { return route; }
    float remainingDistance() const;
    Vec3 velocity() const { return lastVelocity; }
    // Towards the next corner at full speed, whatever its acceleration.
    Vec3 desiredVelocity() const;
    bool isOnSurface() const;

    static void describe(Type<NavAgent>& type);

private:
    friend class NavigationSystem;

    void onCreate() override;
    void onDisable() override;

    void walk(float seconds);
    Vec3 followPath(float length);
    bool needsPlan() const;
    void plan();
    Vec3 feet() const;

    std::optional<Vec3> goal;
    NavPath route;
    std::size_t nextCorner = 0;
    float pace = 0;
    Vec3 lastVelocity;
    // Where its own last move put its feet.
    Vec3 leftAt;
    Vec3 plannedGoal;
    float plannedAt = 0;
    // None when the plan was made with tiles missing.
    std::optional<int> plannedRevision;
};

} // namespace engine
