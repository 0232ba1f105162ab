/*
 * Runs a mission giver from the first offer to the end of the mission. After a delay it takes a
 * copy of one catalogue mission, or switches its object off when it has none to offer. A tap opens
 * the shared panel, and the answer arrives through setDecision(), which subscribes to the
 * manager's events, adds the mission and sets up the scene. A failure makes the giver usable
 * again, while a success switches on the objects kept for it. The icons are worked out afresh on
 * each approach, from what the manager says of the mission.
 */
#include "story/missions/sideMissionNPC.h"

#include "creatures/ground/enemyAnimator.h"
#include "economy/markers/toolTip.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "story/dialogue/npcDialogue.h"
#include "story/missions/sideMissionUI.h"
#include "world/activation/worldTap.h"

namespace {

const Registered<sideMissionNPC> registered;

// Icons reach further than taps: at a distance of 10 an icon may show, while doRaycastEvent()
// ignores the tap.
constexpr float talkDistance = 7;
constexpr float iconDistance = 25;
constexpr float leastRunningTimeScale = 0.1f;

void setAllActive(const sideMissionNPC::Objects& objects, bool active)
{
    for (const Ref<SceneObject> object : objects)
        if (object)
            object->setActive(active);
}

} // namespace

void sideMissionNPC::describe(Type<sideMissionNPC>& type)
{
    using T = sideMissionNPC;
    type.field("missionIcon", &T::missionIcon)
        .field("missionCompleteIcon", &T::missionCompleteIcon)
        .field("specificMission", &T::specificMission)
        .field("location", &T::location)
        .field("startDelay", &T::startDelay)
        .field("spawnOnAccept", &T::spawnOnAccept)
        .field("spawnPos", &T::spawnPos)
        .field("activateOnAccept", &T::activateOnAccept)
        .field("activateOnFail", &T::activateOnFail)
        .field("activateOnSucceed", &T::activateOnSucceed)
        .state("canUse", &T::canUse)
        .message("doRaycastEvent", &T::doRaycastEvent)
        .message("doTapEvent", &T::doTapEvent);
}

void sideMissionNPC::onStart()
{
    object().setTag("Untagged");
    showIcons(false, false);
    start(takeMission());
}

void sideMissionNPC::onDisable()
{
    listening = false;
    sideMissionManager::missionFailedEvent.remove(this);
    sideMissionManager::missionSucceededEvent.remove(this);
}

Routine sideMissionNPC::takeMission()
{
    // Until the delay is over `curMission` is empty, so neither icons nor taps do anything.
    co_await seconds(startDelay);
    if (specificMission.empty())
        takeRandomMission();
    else
        takeNamedMission();
    if (!curMission)
        turnOffNPC();
}

void sideMissionNPC::takeRandomMission()
{
    const auto missions = sideMissionManager::manager();
    const auto* mission = missions ? missions->getRandomMission(location) : nullptr;
    // There is a single draw: if it hits a mission already accepted, the giver ends up with none
    // and takeMission() switches it off.
    if (mission && !missions->isMissionActive(mission->name))
        curMission = *mission;
}

void sideMissionNPC::takeNamedMission()
{
    const auto missions = sideMissionManager::manager();
    if (!missions)
        return Log::info("Side Mission manager was null, turning off NPC");
    const auto* mission = missions->getSpecificMission(specificMission);
    if (!mission)
        return Log::info("Mission was null, turning off NPC");

    // resumeMission() relies on this copy, so it is made before the checks and dropped again below
    // if the mission was completed.
    curMission = *mission;
    const int mark = saveManager::GetInt(mission->completedPref);
    // An accepted mission is picked up again. One that is only marked completed has its success
    // objects switched on before the giver leaves, so they are back when the scene is loaded
    // later.
    if (missions->isMissionActive(specificMission))
        resumeMission();
    else if (mark == 1)
        checkSucceedActivate();
    if (mark > 0) {
        Log::info("PlayerPref was completed already, turning off NPC");
        curMission.reset();
    }
}

void sideMissionNPC::resumeMission()
{
    // A mission that completes by itself needs no further talk, so the giver only stays in the
    // scene to listen.
    if (!curMission->requiresReturnToNPC) {
        Log::info("SHOULD BE LISTENING FOR COMPLETING EVENT");
        applyDisableNPC();
    }
    // Also one that waits for a return: it can still fail, and succeed.
    listen();
    checkForSpawnAndActivate();
}

void sideMissionNPC::update()
{
    if (const auto animator = get<enemyAnimator>(); animator && playerControls::player)
        animator->setHeadTarget(playerControls::player);
    if (const auto dist = tapDistance(object(), object()))
        doRaycastEvent(*dist);
    if (curMission && canUse && playerControls::player)
        chooseIcon();
}

void sideMissionNPC::chooseIcon()
{
    using enum sideMissionManager::TurnIn;
    // Going out of range clears `checkedState`, so the next approach asks the manager again;
    // within range it is asked once, not every frame. `notNeeded` shows the offer icon, `ready`
    // the turn-in icon and `notYet` neither.
    if (distance(playerControls::player->position(), object().position()) >= iconDistance) {
        checkedState = false;
        showIcons(false, false);
    } else if (!std::exchange(checkedState, true)) {
        const auto missions = sideMissionManager::manager();
        const auto state = missions ? missions->currentMissionNeedsNPCCompletion(curMission->name) : notNeeded;
        showIcons(state == notNeeded, state == ready);
    }
}

void sideMissionNPC::showIcons(bool offer, bool turnIn)
{
    if (missionIcon)
        missionIcon->setEnabled(offer);
    if (missionCompleteIcon)
        missionCompleteIcon->setEnabled(turnIn);
}

void sideMissionNPC::doRaycastEvent(float dist)
{
    if (dist < talkDistance)
        doTapEvent();
}

void sideMissionNPC::doTapEvent()
{
    if (canUse)
        showMessage();
}

void sideMissionNPC::showMessage()
{
    const bool talking = npcDialogue::dialogue && npcDialogue::dialogue->isDialogueActive();
    const Ref<sideMissionUI> panel = sideMissionUI::ui;
    // While another giver has the panel open, taking it over would leave that one waiting on a panel it no longer has.
    if (showingMessage || talking || Time::scale() < leastRunningTimeScale || !curMission || !panel || panel->inUse)
        return;
    // Two givers may have drawn the same mission, and the other one's may be under way or done.
    const auto missions = sideMissionManager::manager();
    if (!missions)
        return;
    // An accepted mission that needs a return gets past this, because the panel must open again
    // for the turn-in.
    if ((missions->isMissionActive(curMission->name) && !curMission->requiresReturnToNPC) ||
        missions->isMissionCompleted(curMission->name))
        return applyDisableNPC();
    // Blocks further taps until setDecision() or setShowingMessage() clears it.
    showingMessage = true;
    panel->showNewSideMission(*curMission, this);
}

void sideMissionNPC::setDecision(bool accepted)
{
    showingMessage = false;
    if (!accepted)
        return;
    // Objects switched on by an earlier failure go off again for the new attempt.
    setActivateFailState(false);
    // Subscribed before the mission is added, so no event for it can be missed.
    listen();
    if (curMission->requiresReturnToNPC)
        showIcons(false, false);
    else
        applyDisableNPC();
    if (const auto missions = sideMissionManager::manager())
        missions->addNewMission(*curMission);
    checkForSpawnAndActivate();
    setTipDisabled(true);
}

void sideMissionNPC::applyDisableNPC()
{
    canUse = false;
    showIcons(false, false);
}

void sideMissionNPC::setTipDisabled(bool disabled)
{
    if (const auto tip = get<toolTip>())
        tip->isDisabled = disabled;
}

void sideMissionNPC::listen()
{
    // A mission can be accepted, failed and accepted again; the flag keeps the handlers from being
    // added twice.
    if (std::exchange(listening, true))
        return;
    sideMissionManager::missionFailedEvent.add(this, &sideMissionNPC::MissionFailedEvent);
    sideMissionManager::missionSucceededEvent.add(this, &sideMissionNPC::MissionSucceededEvent);
}

void sideMissionNPC::MissionFailedEvent(const std::string& missionName)
{
    if (missionName != curMission->name)
        return;
    // The manager has already removed the mission, so with `checkedState` cleared the next update
    // within range shows the offer icon again.
    canUse = true;
    showingMessage = checkedState = false;
    setActivateFailState(true);
    setTipDisabled(false);
}

void sideMissionNPC::MissionSucceededEvent(const std::string& missionName)
{
    Log::info("SUCCEED EVENT CALLED");
    if (missionName == curMission->name)
        checkSucceedActivate();
}

void sideMissionNPC::checkForSpawnAndActivate()
{
    // A second acceptance after a failure replaces the earlier spawn instead of adding another
    // beside it.
    if (targetSpawn)
        targetSpawn->destroy();
    if (spawnOnAccept) {
        const SceneObject& place = spawnPos ? *spawnPos : object();
        targetSpawn = instantiate(*spawnOnAccept, place.position(), place.rotation());
        targetSpawn->setActive(true);
    }
    setAllActive(activateOnAccept, true);
}

void sideMissionNPC::checkSucceedActivate()
{
    for (const Ref<SceneObject> reward : activateOnSucceed) {
        Log::info("SHOULD HAVE SET TRIGGER ACTIVE");
        if (reward)
            reward->setActive(true);
    }
}

void sideMissionNPC::setActivateFailState(bool state)
{
    setAllActive(activateOnFail, state);
}
