#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

class CollisionWorld;

// Decides which contacts the simulation sees: none between layers and pairs that pass through each other, and none
// with the seams of a mesh.
class ContactFilter : public btCollisionDispatcher {
public:
    ContactFilter(btCollisionConfiguration& configuration, const CollisionWorld& colliders);

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    // Contacts would outlive the moment at which their pair stops blocking.
    void dropPassingContacts();

private:
    bool block(const btCollisionObject& a, const btCollisionObject& b) const;

    const CollisionWorld& world;
};

} // namespace engine
