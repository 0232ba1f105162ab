/*
 * Keeps a body's settings, velocities and gathered impulses, and enters it in the collision world
 * and the simulation while it is enabled. Forces are only added up here, for the next step to
 * apply.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsState.h"

namespace engine {

static const Registered<RigidBody> registered;

void RigidBody::describe(Type<RigidBody>& type)
{
    type.field("mass", &RigidBody::mass)
        .field("drag", &RigidBody::drag)
        .field("angularDrag", &RigidBody::angularDrag)
        .field("friction", &RigidBody::friction)
        .field("bounce", &RigidBody::bounce)
        .field("useGravity", &RigidBody::useGravity)
        .field("freezeRotation", &RigidBody::freezeRotation)
        .field("kinematic", &RigidBody::kinematic);
}

void RigidBody::onEnable()
{
    physics().world.addBody(*this);
    if (!kinematic)
        physics().simulation.add(*this);
}

// Undoes `onEnable` in reverse order. A kinematic body was never added to the simulation or has
// already left it, so the removal must bear that.
void RigidBody::onDisable()
{
    physics().simulation.remove(*this);
    physics().world.removeBody(*this);
}

void RigidBody::setKinematic(bool on)
{
    if (std::exchange(kinematic, on) == on)
        return;
    // Impulses gathered before the change must not act once the body is let go.
    if (on)
        linear = angular = pendingImpulse = pendingTwist = {};
    if (!isActiveAndEnabled())
        return;
    // The colliders on and below the object now belong to a different kind of body, so they have
    // to be looked at again.
    physics().world.markStaleBelow(object());
    if (on)
        physics().simulation.remove(*this);
    else
        physics().simulation.add(*this);
}

bool RigidBody::accepts(Vec3 value) const
{
    if (!value.isFinite())
        Log::fault("{}: velocities and forces must be finite", description());
    return value.isFinite();
}

void RigidBody::setVelocity(Vec3 velocity)
{
    if (accepts(velocity))
        linear = velocity;
}

void RigidBody::setAngularVelocity(Vec3 velocity)
{
    if (accepts(velocity))
        angular = velocity;
}

// With a step of 0.02 s, a force of 50 adds an impulse of 1. The check for finite values and
// kinematic bodies is left to `addImpulse`.
void RigidBody::addForce(Vec3 force)
{
    addImpulse(force * Time::physicsStep);
}

void RigidBody::addTorque(Vec3 torque)
{
    if (accepts(torque) && !kinematic)
        pendingTwist += torque * Time::physicsStep;
}

void RigidBody::addImpulse(Vec3 impulse)
{
    if (accepts(impulse) && !kinematic)
        pendingImpulse += impulse;
}

} // namespace engine
