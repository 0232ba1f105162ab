#pragma once

#include "engine/physics/CollisionWorld.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

// Stands in the simulation for a solid that physics does not move.
class Obstacle {
public:
    Obstacle(Proxy& source, btCollisionWorld& simulation);
    ~Obstacle();

    static const Proxy& proxyBehind(const btCollisionObject& object);

    // Whether the collider is still such a solid, and of the same form.
    bool fits() const;
    // Takes on the collider's pose, and says whether that may still be moving.
    bool follow();

    // The last step in which a body was near.
    std::int64_t neededAt = 0;

private:
    const Proxy& proxy;
    Form form;
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody simulated;
    btCollisionWorld& world;
    double followedAt = 0;
};

} // namespace engine
