#pragma once

#include "engine/physics/CollisionContacts.h"

#include <set>

namespace engine {

class DynamicBody;
class Obstacle;

// Moves the rigid bodies that are not kinematic. Other solids enter the simulation only while a body is near them,
// so a scene's thousands of colliders cost it nothing.
class Simulation {
public:
    explicit Simulation(CollisionWorld& colliders);
    ~Simulation();

    void add(RigidBody& body);
    void remove(RigidBody& body);
    void noteChange(const Proxy& proxy, const Bounds& before);
    void forget(const Proxy& proxy);

    // Gives what touches afterwards.
    std::vector<SolidContact> step();
    // Once a frame: puts the bodies' objects between their last two poses, as far as the clock has come.
    void showBodies();

private:
    struct Dynamics;

    DynamicBody* find(const RigidBody* body) const;
    void wakeDisturbed();
    void followMovedObstacles();
    void admitObstacles();
    std::vector<SolidContact> contacts() const;

    CollisionWorld& world;
    std::unique_ptr<Dynamics> dynamics;
    std::vector<std::unique_ptr<DynamicBody>> bodies;
    std::unordered_map<const RigidBody*, DynamicBody*> bodyOf;
    std::map<ProxyId, std::unique_ptr<Obstacle>> obstacles;
    std::set<ProxyId> movedObstacles;
    // Where solids have changed since the last step.
    std::unordered_map<ProxyId, Bounds> disturbed;
    std::int64_t stepCount = 0;
};

} // namespace engine
