#pragma once

#include "engine/physics/CollisionContacts.h"
#include "engine/physics/Simulation.h"
#include "engine/physics/Sweeper.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

// The parts of the physics system, for the engine's own use.
struct PhysicsState {
    CollisionWorld world;
    TriggerContacts triggers{world};
    CollisionContacts collisions{world};
    Simulation simulation{world};
    NearbyTriangles nearby;
};

// That of the running engine.
PhysicsState& physics();

} // namespace engine
