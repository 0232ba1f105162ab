#pragma once

#include "engine/physics/CollisionWorld.h"

namespace engine {

// Two solid colliders that touch.
struct SolidContact {
    ProxyId first;
    ProxyId second;
    Vec3 point;
    // Towards the first.
    Vec3 normal;
    // Of the first, as seen from the second.
    Vec3 velocity;
};

// Turns the contacts of rigid bodies into entries, stays and exits.
class CollisionContacts {
public:
    explicit CollisionContacts(CollisionWorld& watched) : world(watched) {}

    // A controller, the first, has walked into the second. If that is on a rigid body, it is told at once.
    void pressed(const SolidContact& contact);
    // After a step, with all that touches in the simulation.
    void report(const std::vector<SolidContact>& simulated);

private:
    using Pair = std::pair<ProxyId, ProxyId>;
    using Callback = void (Component::*)(const Collision&);

    bool isStillPressed(const SolidContact& contact) const;
    void tell(const SolidContact& contact, Callback callback) const;

    CollisionWorld& world;
    std::map<Pair, SolidContact> touching;
};

} // namespace engine
