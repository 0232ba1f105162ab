#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/physics/Sweeper.h"

namespace engine {

// Works out one move of a character controller, without changing anything. The capsule, grown by its skin, first
// leaves what it overlaps, and then goes up, sideways and down in turn.
class ControllerMove {
public:
    struct Contact {
        ProxyId proxy;
        ControllerHit hit;
    };

    struct Result {
        Vec3 offset;
        // The part of the offset that only freed it from overlaps.
        Vec3 escape;
        bool below = false;
        bool above = false;
        bool beside = false;
        float footing = 0;
        // The ground comes last.
        std::vector<Contact> contacts;
    };

    ControllerMove(const CollisionWorld& world, const Proxy& proxy, const CharacterController& controller,
                   float footing, NearbyTriangles& nearby);

    Result run(Vec3 offset);

private:
    void escapeSolids();
    void escapeControllers();
    void rise(float height);
    void walk(Vec3 way);
    bool stepUp(Vec3& way);
    void descend(float depth);
    void keepToGround(float reach);

    std::optional<SweepHit> advance(Vec3& motion, float ignoredDepth = infinity);
    bool isWalkable(Vec3 normal) const { return normal.y >= flattestWall; }
    bool givesFooting(const SweepHit& touch) const;
    void standOn(const SweepHit& touch);
    void note(const SweepHit& touch, Vec3 motion);
    Vec3 lowestPoint() const { return foot + result.offset; }

    const Proxy& self;
    float skin;
    float radius;
    float stepHeight;
    // The least height of the normal of a walkable slope.
    float flattestWall;
    // At the start of the move.
    Vec3 foot;
    // The height in the world from which a step is measured.
    float groundLevel;
    Sweeper sweeper;
    Result result;
};

} // namespace engine
