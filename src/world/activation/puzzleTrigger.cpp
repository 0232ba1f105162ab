/*
 * Gathers several kinds of outside events into the inherited `callEvent`. Physics callbacks are
 * filtered by tag or name, weapon messages by their own flags, and `update` looks for a tap on
 * this object. `doEvent` flips `isActive` before it tells the targets, then plays the sound.
 * Explosions and missiles share `canExplosion`, so either kind makes the trigger deaf to both for
 * a moment.
 */
#include "world/activation/puzzleTrigger.h"

#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "player/controls/playerControls.h"
#include "world/activation/worldTap.h"

namespace {

const Registered<puzzleTrigger> registered;

// One blast sends several messages; only the first counts.
constexpr float deafTime = 0.25f;

} // namespace

void puzzleTrigger::describe(Type<puzzleTrigger>& type)
{
    type.base<puzzleSwitch>()
        .field("targetTag", &puzzleTrigger::targetTag)
        .field("checkByName", &puzzleTrigger::checkByName)
        .field("useOnEnter", &puzzleTrigger::useOnEnter)
        .field("useOnExit", &puzzleTrigger::useOnExit)
        .field("useOnCollisionEnter", &puzzleTrigger::useOnCollisionEnter)
        .field("activationDelay", &puzzleTrigger::activationDelay)
        .field("activationSound", &puzzleTrigger::activationSound)
        .field("triggerByExplosion", &puzzleTrigger::triggerByExplosion)
        .field("triggerByBeam", &puzzleTrigger::triggerByBeam)
        .field("triggerByMissile", &puzzleTrigger::triggerByMissile)
        .field("triggerByLaser", &puzzleTrigger::triggerByLaser)
        .field("triggerByTap", &puzzleTrigger::triggerByTap)
        .field("tapDistance", &puzzleTrigger::tapDistance)
        .message("beamHit", &puzzleTrigger::beamHit)
        .message("explosionHit", &puzzleTrigger::explosionHit)
        .message("missileHit", &puzzleTrigger::missileHit)
        .message("doRaycastEvent", &puzzleTrigger::doRaycastEvent);
}

void puzzleTrigger::doEvent()
{
    isActive = !isActive;
    activateTargets();
    playActivationSound();
}

bool puzzleTrigger::matches(const SceneObject& other) const
{
    return !triggerByExplosion && (checkByName ? contains(other.name(), targetTag) : other.hasTag(targetTag));
}

void puzzleTrigger::onTriggerEnter(Collider& other)
{
    if (useOnEnter && matches(other.object()))
        callEvent();
}

void puzzleTrigger::onTriggerExit(Collider& other)
{
    if (useOnExit && matches(other.object()))
        callEvent();
}

void puzzleTrigger::onCollisionEnter(const Collision& collision)
{
    // The collider may sit on another object than the body it belongs to, so the body's object is
    // tested if there is one, and the collider's own object otherwise.
    const Ref<RigidBody> body = collision.collider->body();
    if (!useOnCollisionEnter || !matches(body ? body->object() : collision.collider->object()))
        return;
    if (!checkByName)
        Log::info("Collision called");
    callEvent();
}

void puzzleTrigger::gotHit(float)
{
    if (triggerByLaser)
        callEvent();
}

void puzzleTrigger::beamHit()
{
    if (!triggerByBeam || alreadyUsed)
        return;
    Log::info("door hit by beam");
    callEvent();
}

void puzzleTrigger::explosionHit(float)
{
    if (triggerByExplosion)
        blasted();
}

void puzzleTrigger::missileHit()
{
    if (triggerByMissile)
        blasted();
}

void puzzleTrigger::blasted()
{
    if (alreadyUsed || !canExplosion)
        return;
    callEvent();
    start(resetExplosion());
}

// Holds `canExplosion` down for 0.25 seconds. After a hit at 10.0 s, a second message at 10.1 s is
// dropped in `blasted`, and one at 10.3 s counts again.
Routine puzzleTrigger::resetExplosion()
{
    canExplosion = false;
    co_await seconds(deafTime);
    canExplosion = true;
}

void puzzleTrigger::doRaycastEvent(float dist)
{
    // The sender measures `dist`. The limit itself is out of reach: with the default of 6, 5.9
    // fires and 6 does not.
    if (triggerByTap && dist < tapDistance)
        callEvent();
}

void puzzleTrigger::update()
{
    if (!triggerByTap || !playerControls::player)
        return;
    // The tap must hit this very object, not one below it. The reach is measured from the player
    // to this object's position, so neither the camera's distance nor the exact point hit matters.
    const auto tap = worldTap();
    if (tap && &tap->object() == &object() &&
        distance(playerControls::player->position(), object().position()) < tapDistance)
        callEvent();
}
