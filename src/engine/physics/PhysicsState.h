#pragma once

#include "engine/physics/CollisionContacts.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/Sweeper.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

// A ray cast as it was before, and what it found: good for as long as nothing near its path is placed anew.
struct RayMemo {
    Ray ray;
    float length = 0;
    LayerMask mask;
    Triggers triggers = Triggers::hit;
    std::optional<RayHit> hit;
    ProxyId hitProxy = 0;
    // The collision world's change count when the result was last known to hold, and where a change would matter.
    std::uint64_t heldAt = 0;
    Bounds path;
};

// The parts of the physics system, for the engine's own use.
struct PhysicsState {
    CollisionWorld world;
    TriggerContacts triggers{world};
    CollisionContacts collisions{world};
    Simulation simulation{world};
    NearbyTriangles nearby;
    // By a hash of the ray.
    std::unordered_map<std::uint64_t, RayMemo> rayMemos;
};

// That of the running engine.
PhysicsState& physics();

} // namespace engine
