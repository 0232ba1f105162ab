/*
 * Pushes rigid bodies, either through volumes or directly. A velocityTrigger works out a velocity
 * when something enters and broadcasts it; a velocityReceiver stores it and applies it each frame
 * until the exit message clears it. The two are tied only by message names, which must match those
 * in the receiver's describe. addedForce and randomRigVelocity act on the body of their own
 * object, without a volume.
 */
#include "world/behaviours/velocityTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace {

const Registered<velocityTrigger, velocityTriggerDelay, velocityReceiver, addedForce, randomRigVelocity> registered;

} // namespace

void velocityTrigger::describe(Type<velocityTrigger>& type)
{
    type.field("strength", &velocityTrigger::strength)
        .field("dir", &velocityTrigger::dir)
        .field("activeOnStart", &velocityTrigger::activeOnStart)
        .message("setScaleState", &velocityTrigger::setScaleState);
}

void velocityTrigger::onStart()
{
    // The size must be read before setScaleState, which may shrink the box to zero. The other way
    // round, an inactive start would save zero as the size to restore.
    if (const auto box = get<BoxCollider>())
        origScale = box->size();
    setScaleState(activeOnStart);
}

void velocityTrigger::setScaleState(bool state)
{
    if (const auto box = get<BoxCollider>())
        box->setSize(state ? origScale : Vec3::zero);
}

void velocityTrigger::onTriggerEnter(Collider& other)
{
    // Normalizing leaves only the direction, so the distance to dir doesn't matter: with strength
    // 4, a dir 10 units ahead along z gives (0, 0, 4). It is worked out once, on entry.
    const Vec3 vel = (dir->position() - object().position()).normalized() * strength;
    other.object().broadcast("enteredVelocityTrigger", vel);
}

void velocityTrigger::onTriggerExit(Collider& other)
{
    other.object().broadcast("exitedVelocityTrigger");
}

void velocityTriggerDelay::describe(Type<velocityTriggerDelay>& type)
{
    type.field("lifeTime", &velocityTriggerDelay::lifeTime);
}

void velocityTriggerDelay::onStart()
{
    start(run());
}

Routine velocityTriggerDelay::run()
{
    co_await seconds(lifeTime);
    if (const auto volume = get<velocityTrigger>())
        volume->setScaleState(false);
}

void velocityReceiver::describe(Type<velocityReceiver>& type)
{
    type.state("usingVelocity", &velocityReceiver::usingVelocity)
        .state("addedVel", &velocityReceiver::addedVel)
        .message("enteredVelocityTrigger", &velocityReceiver::enteredVelocityTrigger)
        .message("exitedVelocityTrigger", &velocityReceiver::exitedVelocityTrigger);
}

void velocityReceiver::enteredVelocityTrigger(Vec3 velocity)
{
    usingVelocity = true;
    // One push is held at a time; a later one replaces it.
    addedVel = velocity;
}

void velocityReceiver::exitedVelocityTrigger()
{
    usingVelocity = false;
    addedVel = {};
}

void velocityReceiver::update()
{
    if (!usingVelocity)
        return;
    const auto rig = get<RigidBody>();
    if (!rig)
        return;
    // Only x and z are replaced, so the body still falls at its own rate. A push of (4, 2, 0) on a
    // body falling at 9 gives (4, -9, 0).
    rig->setVelocity(addedVel.withY(rig->velocity().y));
}

void addedForce::describe(Type<addedForce>& type)
{
    type.field("force", &addedForce::force);
}

void addedForce::onStart()
{
    rig = get<RigidBody>();
    if (!rig) {
        Log::warning("No rigidbody attached! Can't add force. [{}]", object().path());
        // update uses rig unchecked, so it must not run without a body.
        setEnabled(false);
    }
}

void addedForce::update()
{
    rig->addForce(force * Time::delta());
}

void randomRigVelocity::describe(Type<randomRigVelocity>& type)
{
    type.field("strength", &randomRigVelocity::strength);
}

void randomRigVelocity::onEnable()
{
    // Each axis is drawn separately, so the total speed can exceed strength, up to about 1.73
    // times as much.
    if (const auto rig = get<RigidBody>())
        rig->setVelocity({Random::range(-strength, strength), Random::range(-strength, strength),
                          Random::range(-strength, strength)});
}
