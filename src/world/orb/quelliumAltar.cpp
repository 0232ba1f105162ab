/*
 * Starts an altar's events when an orb reaches it or when the player walks up. In the first case
 * the altar draws the orb in and activates itself. In the second a trigger halts the player, sends
 * its orb off, activates the altar, and then holds the player through a dialogue or a fixed
 * silence. Both ways meet in the altar's `doActivation`, which acts once.
 */
#include "world/orb/quelliumAltar.h"

#include "engine/physics/Collider.h"
#include "player/controls/playerControls.h"
#include "world/orb/quelliumPickup.h"

namespace {

const Registered<quelliumAltar, weaponAltarTrigger> registered;

constexpr float silentHoldTime = 5;

} // namespace

void quelliumAltar::describe(Type<quelliumAltar>& type)
{
    type.field("quelliumTargetPos", &quelliumAltar::quelliumTargetPos)
        .field("useTrigger", &quelliumAltar::useTrigger)
        .field("weapon", &quelliumAltar::weapon)
        .field("cutsceneTrigger", &quelliumAltar::cutsceneTrigger)
        .field("eventTargets", &quelliumAltar::eventTargets)
        .message("doActivation", &quelliumAltar::doActivation)
        .message("activateWeapon", &quelliumAltar::activateWeapon);
}

void quelliumAltar::onTriggerEnter(Collider& other)
{
    const auto orb = quelliumPickup::of(other);
    if (!orb || !useTrigger)
        return;
    // Each orb that comes in is redirected, even when the events have already run.
    orb->setSpecialTarget(quelliumTargetPos, this);
    doActivation();
}

void quelliumAltar::doActivation()
{
    if (std::exchange(used, true))
        return;
    for (const Ref<SceneObject>& target : eventTargets)
        if (target)
            target->broadcast("callEvent");
}

void quelliumAltar::activateWeapon()
{
    // Doesn't look at `used`, so it works the same before or after the events.
    for (const Ref<SceneObject>& revealed : {cutsceneTrigger, weapon})
        if (revealed)
            revealed->setActive(true);
}

void weaponAltarTrigger::describe(Type<weaponAltarTrigger>& type)
{
    type.field("stopPlayer", &weaponAltarTrigger::stopPlayer)
        .field("quellium", &weaponAltarTrigger::quellium)
        .field("quelliumTarget", &weaponAltarTrigger::quelliumTarget)
        .field("altar", &weaponAltarTrigger::altar)
        .field("dialogueObject", &weaponAltarTrigger::dialogueObject)
        .field("dialogueDelay", &weaponAltarTrigger::dialogueDelay)
        .message("finishedDialogue", &weaponAltarTrigger::doFinish)
        .message("doFinish", &weaponAltarTrigger::doFinish)
        .message("setPlayerMove", &weaponAltarTrigger::setPlayerMove);
}

void weaponAltarTrigger::onTriggerEnter(Collider& other)
{
    // The tag is tested first, so that other objects don't use up the trigger. The player's first
    // touch does, even with `stopPlayer` off, when nothing further happens.
    if (!other.object().hasTag("Player") || std::exchange(used, true) || !stopPlayer)
        return;
    setPlayerMove(false);
    doActivation();
}

// A missing orb or altar must not leave the player standing for ever.
void weaponAltarTrigger::doActivation()
{
    if (quellium)
        quellium->setSpecialTarget(quelliumTarget, nullptr);
    if (altar)
        altar->doActivation();
    // With a dialogue nothing here times the release: it waits for the `finishedDialogue` or
    // `doFinish` message. Without one, `delayFinish` calls `doFinish` after five seconds.
    start(dialogueObject ? activateDialogue() : delayFinish());
}

Routine weaponAltarTrigger::activateDialogue()
{
    co_await seconds(dialogueDelay);
    dialogueObject->setActive(true);
    dialogueObject->broadcast("forceStartDialogue");
}

Routine weaponAltarTrigger::delayFinish()
{
    co_await seconds(silentHoldTime);
    doFinish();
}

void weaponAltarTrigger::setPlayerMove(bool state)
{
    Log::info("Set player movement to: {}", state ? "True" : "False");
    playerControls::ofPlayer().playerCanMove(state);
}
