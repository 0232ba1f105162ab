#pragma once

#include <memory>

namespace engine {

struct PhysicsState;

// Owns the collision world.
class PhysicsSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // One fixed step of the rigid bodies, then their collision callbacks and onTriggerStay.
    void step();
    // Shows the rigid bodies between their last two steps, then finds trigger entries and exits. Once a frame,
    // after the steps, whether or not there was one.
    void findTriggerContacts();

private:
    std::unique_ptr<PhysicsState> state;
};

} // namespace engine
