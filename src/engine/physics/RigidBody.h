#pragma once

#include "engine/scene/Type.h"

namespace engine {

// Lets physics move its object, with the colliders on it and below it. Setting the object's pose teleports it.
class RigidBody : public Component {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float bounce = 0;
    bool useGravity = true;
    bool freezeRotation = false;

    // A kinematic body is moved only through its object. Becoming kinematic stops it; a velocity set after that
    // is the one it starts with when it is let go.
    bool isKinematic() const { return kinematic; }
    void setKinematic(bool on);

    Vec3 velocity() const { return linear; }
    void setVelocity(Vec3 velocity);
    // In radians a second.
    Vec3 angularVelocity() const { return angular; }
    void setAngularVelocity(Vec3 velocity);

    // These act during the next step: velocity changes by force x step / mass.
    void addForce(Vec3 force);
    void addTorque(Vec3 torque);
    void addImpulse(Vec3 impulse);

    static void describe(Type<RigidBody>& type);

private:
    friend class DynamicBody;

    void onEnable() override;
    void onDisable() override;
    bool accepts(Vec3 value) const;

    bool kinematic = false;
    Vec3 linear;
    Vec3 angular;
    // What the next step has to apply.
    Vec3 pendingImpulse;
    Vec3 pendingTwist;
};

} // namespace engine
