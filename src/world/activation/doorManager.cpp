/*
 * Toggles a door on activations and shots, or sets it through openDoor and closeDoor. These ways
 * in meet in move, which enforces the single use, sets the animator and starts a routine for the
 * sounds and the collider. A door that requires activation ignores shots until callEvent has
 * unlocked it.
 */
#include "world/activation/doorManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"

namespace {

const Registered<doorManager> registered;

constexpr float halfTravelTime = 0.5f;

} // namespace

void doorManager::describe(Type<doorManager>& type)
{
    type.field("doorSound", &doorManager::doorSound)
        .field("clickSound", &doorManager::clickSound)
        .field("oneTimeUse", &doorManager::oneTimeUse)
        .field("requiresActivation", &doorManager::requiresActivation)
        .field("openOnActivation", &doorManager::openOnActivation)
        .field("openOnStart", &doorManager::openOnStart)
        .field("ignoreBullets", &doorManager::ignoreBullets)
        .state("open", &doorManager::open)
        .state("unlocked", &doorManager::unlocked)
        .message("callEvent", &doorManager::callEvent)
        .message("gotHit", &doorManager::gotHit)
        .message("callActivatedEvent", &doorManager::callActivatedEvent)
        .message("openDoor", &doorManager::openDoor)
        .message("closeDoor", &doorManager::closeDoor);
}

void doorManager::onStart()
{
    if (openOnStart) {
        openDoor(false);
        // Opening at the start does not cost a one-time door its single use.
        used = false;
    }
}

void doorManager::callEvent()
{
    // Kept even when the door stays put: with requiresActivation and no openOnActivation, this
    // call only unlocks, and a later shot moves the door.
    unlocked = true;
    if (!requiresActivation || openOnActivation)
        callActivatedEvent();
}

void doorManager::gotHit(float)
{
    if (!ignoreBullets && (!requiresActivation || unlocked))
        callActivatedEvent();
}

void doorManager::callActivatedEvent()
{
    move(!open, true);
}

void doorManager::openDoor(bool useSound)
{
    move(true, useSound);
}

void doorManager::closeDoor(bool useSound)
{
    move(false, useSound);
}

void doorManager::move(bool opening, bool useSound)
{
    if (used && oneTimeUse)
        return;
    open = opening;
    used = true;
    get<Animator>()->setBool("open", open);
    start(delayCollider(useSound));
}

Routine doorManager::delayCollider(bool useSound)
{
    const Ref<AudioSource> speaker = useSound ? get<AudioSource>() : nullptr;
    if (speaker)
        speaker->playOneShot(doorSound);
    co_await seconds(halfTravelTime);
    // Halfway through the move the collider becomes passable or solid. It reads open now, not at
    // the start, so when moves overlap the latest one decides.
    get<BoxCollider>()->setTrigger(open);
    co_await seconds(halfTravelTime);
    if (speaker)
        speaker->playOneShot(clickSound);
}
