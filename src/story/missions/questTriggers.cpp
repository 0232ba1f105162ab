/*
 * Links objects in the world to the progress of side missions. Pickups and triggers count a step
 * by progressId, while fail triggers end a mission by its name; both go through
 * sideMissionManager. A flag in each component, set before the manager is told, keeps it from
 * acting twice. Counting a step also reports whether it completed the mission, and the small
 * notice is shown only when it did not.
 */
#include "story/missions/questTriggers.h"

#include "engine/physics/Collider.h"
#include "player/controls/playerControls.h"
#include "story/missions/missionNotice.h"
#include "story/missions/sideMissionManager.h"

namespace {

const Registered<questPickup, questTrigger, questFailTrigger> registered;

constexpr float pickupInterval = 0.1f;
constexpr float pickupDistance = 2;

// Without a manager, nothing is known to be unwanted.
bool isUnwanted(const std::string& progressId)
{
    const auto missions = sideMissionManager::manager();
    return missions && !missions->isMissionActiveById(progressId);
}

// Counts the step as well as asking, so it must be called once per step. Without a manager nothing
// is counted and the answer is false.
bool stepCompletes(const std::string& progressId)
{
    const auto missions = sideMissionManager::manager();
    return missions && missions->updateMissionProgressWithCompleteCheck(progressId);
}

} // namespace

void questPickup::describe(Type<questPickup>& type)
{
    using T = questPickup;
    type.field("progressId", &T::progressId)
        .field("itemName", &T::itemName)
        .field("showNotification", &T::showNotification)
        .field("breakParticle", &T::breakParticle);
}

void questPickup::onStart()
{
    // Nothing in questPickup turns the object on again if the mission is accepted later.
    if (isUnwanted(progressId))
        object().setActive(false);
}

void questPickup::physicsUpdate()
{
    counter += Time::delta();
    // Limits the distance check to about ten a second. With physics steps of 0.02 seconds, roughly
    // every fifth call gets through.
    if (pickedUp || counter < pickupInterval)
        return;
    counter = 0;
    if (playerControls::player && distance(playerControls::player->position(), object().position()) < pickupDistance)
        pickUp();
}

void questPickup::pickUp()
{
    pickedUp = true;
    // stepCompletes has to stand first: behind showNotification, an item with its notice turned
    // off would not count at all.
    if (!stepCompletes(progressId) && showNotification)
        showMissionNotice("+1 " + itemName);
    if (breakParticle)
        instantiate(*breakParticle, object().position());
    object().setActive(false);
}

void questTrigger::describe(Type<questTrigger>& type)
{
    using T = questTrigger;
    type.field("progressId", &T::progressId)
        .field("showNotification", &T::showNotification)
        .field("notifyMessage", &T::notifyMessage)
        .field("triggerTag", &T::triggerTag)
        .field("triggerType", &T::triggerType)
        .field("disableNoMission", &T::disableNoMission)
        .field("activateOnComplete", &T::activateOnComplete)
        .message("callEvent", &T::callEvent);
}

void questTrigger::onStart()
{
    // The object is both the switch for this check and its target; left empty, the trigger stays
    // as it is without a mission.
    if (disableNoMission && isUnwanted(progressId))
        disableNoMission->setActive(false);
}

void questTrigger::onTriggerEnter(Collider& other)
{
    if (triggerType == triggerTypes::onTriggerEnter && other.object().hasTag(triggerTag))
        countStep();
}

void questTrigger::callEvent()
{
    if (triggerType == triggerTypes::puzzleEvent)
        countStep();
}

void questTrigger::countStep()
{
    Log::info("QUEST TRIGGER EVENT CALLED {}", object().name());
    // The mission is checked before used is set, so an event that comes before the mission is
    // accepted does not spend the trigger.
    if (isUnwanted(progressId) || std::exchange(used, true))
        return;
    // A completing step shows no notice from here, even when there is nothing to activate.
    if (stepCompletes(progressId)) {
        if (activateOnComplete)
            activateOnComplete->setActive(true);
    } else if (showNotification) {
        showMissionNotice(notifyMessage);
    }
}

void questFailTrigger::describe(Type<questFailTrigger>& type)
{
    using T = questFailTrigger;
    type.field("missionName", &T::missionName)
        .field("triggerTag", &T::triggerTag)
        .field("triggerType", &T::triggerType)
        .message("callEvent", &T::callEvent);
}

void questFailTrigger::onTriggerEnter(Collider& other)
{
    // The tag is tested here because only collisions have another object; fireOn then compares the
    // cause with the configured type.
    if (other.object().hasTag(triggerTag))
        fireOn(triggerTypes::onEnter);
}

void questFailTrigger::onTriggerExit(Collider& other)
{
    if (other.object().hasTag(triggerTag))
        fireOn(triggerTypes::onExit);
}

void questFailTrigger::fireOn(triggerTypes cause)
{
    const auto missions = sideMissionManager::manager();
    // Returning before used is set keeps the trigger armed: entering the area before the mission
    // is accepted costs nothing, and entering it afterwards still fails the mission.
    if (cause != triggerType || used || !missions || !missions->isMissionActive(missionName))
        return;
    // Set before the call, so an event raised while the mission is failing finds the trigger
    // already spent.
    used = true;
    missions->failMission(missionName);
}
