#pragma once

namespace engine {

// Owns the collision world.
class PhysicsSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // One fixed step of the rigid bodies, then their collision callbacks and onTriggerStay.
    void step();
    // Trigger entries and exits; once a frame, whether or not there was a step.
    void findTriggerContacts();
};

} // namespace engine
