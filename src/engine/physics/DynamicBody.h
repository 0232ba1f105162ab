#pragma once

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>

namespace engine {

// A rigid body while physics moves it: the compound of its colliders, and the go-between of object and simulation.
class DynamicBody {
public:
    DynamicBody(RigidBody& component, const CollisionWorld& colliders, btDiscreteDynamicsWorld& simulation);
    ~DynamicBody();

    // None for an obstacle.
    static const DynamicBody* behind(const btCollisionObject& object);

    RigidBody& component() const { return body; }
    bool isAwake() const { return simulated.isActive(); }
    // One of its colliders may have changed.
    void doubtShape() { shapeInDoubt = true; }

    // Takes over what the game has done to the body and its object.
    void beforeStep();
    // All that it might touch in the coming step.
    Bounds reach() const;
    void afterStep();
    // Puts the object that share of the way through the last step.
    void show(float share);

    std::vector<const Proxy*> proxies() const;
    const Proxy* proxyNearest(Vec3 point) const;
    // Before the last step's contacts changed it.
    Vec3 arrivalVelocity() const { return arrival; }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    struct Part {
        ProxyId id;
        Form form;
        // In the frame of the object, unscaled.
        Pose pose;
        std::unique_ptr<btCollisionShape> shape;
    };

    bool owns(const Proxy* proxy) const;
    std::vector<Part> currentParts() const;
    void rebuildIfChanged();
    void followObject();
    void applySettings();
    void applyVelocities();
    void stopAtFirstObstacle();
    void moveSimulated();

    RigidBody& body;
    const CollisionWorld& world;
    btDiscreteDynamicsWorld& dynamics;
    std::vector<Part> parts;
    btCompoundShape compound{false};
    btRigidBody simulated;
    Vec3 centerOfMass;
    // For a mass of 1.
    btVector3 inertia{1, 1, 1};
    Vec3 arrival;
    // The object's pose before and after the last step, and as it was last written.
    Pose previous;
    Pose current;
    Pose shown;
    Vec3 shownLocalPosition;
    bool shapeInDoubt = true;
    bool atRest = false;
};

} // namespace engine
