/*
 * Owns the physics state, lends it to the rest of the engine through `physics()` for as long as
 * the system lives, and passes the world's news of placed and leaving proxies on to the parts that
 * keep records of them.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/PhysicsState.h"

namespace engine {

static PhysicsState* running = nullptr;

PhysicsState& physics()
{
    if (!running)
        throwNone(typeid(PhysicsSystem));
    return *running;
}

PhysicsSystem::PhysicsSystem() : state(std::make_unique<PhysicsState>())
{
    running = state.get();
    state->world.placed = [this](Proxy& proxy, const Bounds& before) {
        // What stays in place keeps its overlaps; those of whatever else moved are looked at from the other side.
        if (proxy.reshaped)
            state->triggers.noteChange(proxy);
        state->simulation.noteChange(proxy, before);
    };
    // Each part that keeps something about a proxy has to drop it here, before the proxy is gone.
    state->world.leaving = [this](Proxy& proxy) {
        state->triggers.forget(proxy);
        state->simulation.forget(proxy);
        state->nearby.forget(proxy.id);
    };
}

PhysicsSystem::~PhysicsSystem()
{
    running = nullptr;
}

void PhysicsSystem::step()
{
    state->collisions.report(state->simulation.step());
    state->triggers.reportStays();
}

// Bodies are shown first, so that entries and exits are found at the poses of this frame.
void PhysicsSystem::findTriggerContacts()
{
    state->simulation.showBodies();
    state->triggers.reportExitsAndEntries();
    state->world.settle();
}

} // namespace engine
