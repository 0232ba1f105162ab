/*
 * Holds the player still while a cutscene runs, and leads out of a level to the star map. The two
 * cutscene triggers each end in a routine that calls freeze(), then startCutscene(), waits, and
 * calls release(). Skipping the cutscene or disabling the trigger also calls release(), so control
 * may come back before the routine ends. `activated` and `used` limit the triggers to one use, and
 * are registered as state along with the story lock.
 */
#include "story/cutscenes/cutsceneTriggers.h"

#include "engine/physics/Collider.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "space/pod/staticPlanetLoad.h"
#include "story/cutscenes/cutsceneManager.h"
#include "story/progress/storyManager.h"
#include "ui/fades/faderManager.h"
#include "world/vehicles/basicVehicle.h"

namespace {

const Registered<inGameCutscene, cutsceneTrigger, endSceneTrigger> registered;

void sendCompanionAway()
{
    if (!playerControls::player)
        return;
    if (const auto weapons = playerControls::player->getBelow<playerWeapons>(Search::all))
        weapons->removeVezezid();
}

} // namespace

void CutsceneStarter::describe(Type<CutsceneStarter>& type)
{
    type.field("cutsceneManager", &CutsceneStarter::cutsceneManager)
        .field("cutsceneDelay", &CutsceneStarter::cutsceneDelay)
        .state("activated", &CutsceneStarter::activated);
}

void CutsceneStarter::freeze(Ref<SceneObject> player)
{
    // Remembered so that release() frees the same object that was stopped here.
    frozen = player;
    if (frozen)
        frozen->broadcast("playerCanMove", false);
}

void CutsceneStarter::startCutscene()
{
    if (!cutsceneManager)
        return;
    // Listens before the cutscene is told to start, so that a skip during the start is heard too.
    // The `::` picks the type, which the field of the same name hides here.
    if (const auto cutscene = cutsceneManager->get<::cutsceneManager>())
        cutscene->skipped.add(this, &CutsceneStarter::release);
    cutsceneManager->send("startCutscene");
}

void CutsceneStarter::release()
{
    // Emptied before the message goes out, so of the skip, the timer and onDisable() the first one
    // frees the player and the later ones find nothing to do.
    if (const Ref<SceneObject> player = std::exchange(frozen, nullptr))
        player->broadcast("playerCanMove", true);
}

void inGameCutscene::describe(Type<inGameCutscene>& type)
{
    type.base<CutsceneStarter>()
        .field("delayBeforeStart", &inGameCutscene::delayBeforeStart)
        .field("disableForCheckpoint", &inGameCutscene::disableForCheckpoint)
        .field("activateOnEnable", &inGameCutscene::activateOnEnable)
        .field("canTriggerWhenInVehicle", &inGameCutscene::canTriggerWhenInVehicle)
        .state("lockedByStory", &inGameCutscene::lockedByStory)
        .message("doActivation", &inGameCutscene::doActivation);
}

void inGameCutscene::onStart()
{
    // A level loaded for step 3 while the story is at step 5 is locked; at equal steps it still
    // plays.
    lockedByStory = staticPlanetLoad::load && staticPlanetLoad::load->storyId < storyManager::storyId;
    if (activateOnEnable && !lockedByStory)
        doActivation(playerControls::player);
}

void inGameCutscene::onTriggerEnter(Collider& other)
{
    // Once used it lets a rider drive through, rather than throwing them out of the vehicle again.
    if (lockedByStory || activated)
        return;
    if (other.object().hasTag("Player"))
        return doActivation(other.object());

    const Ref<basicVehicle> vehicle = other.get<basicVehicle>();
    if (canTriggerWhenInVehicle && vehicle && vehicle->IsPlayerInVehicle()) {
        // The collider here is the vehicle's, so the player is passed on in its place, after
        // leaving the vehicle.
        playerControls::player->get<playerControls>()->fastExitVehicle();
        doActivation(playerControls::player);
    }
}

void inGameCutscene::doActivation(Ref<SceneObject> other)
{
    // Entering, starting with the scene and the message all meet here, and the first one wins. The
    // story lock is checked by the callers, so a "doActivation" message plays even when it is set.
    if (!std::exchange(activated, true))
        start(play(other));
}

Routine inGameCutscene::play(Ref<SceneObject> other)
{
    co_await seconds(delayBeforeStart);
    // Checked before freeze(), so that a trigger which retires has nobody to let go.
    if (disableForCheckpoint && saveManager::GetInt("checkpointId") > 0) {
        activateOnEnable = false;
        object().setActive(false);
        if (cutsceneManager)
            cutsceneManager->setActive(false);
        co_return;
    }
    freeze(other);
    sendCompanionAway();
    startCutscene();
    co_await endOfFrame();
    // Runs its full length even after a skip; the release() that follows then does nothing.
    co_await seconds(cutsceneDelay);
    co_await endOfFrame();
    release();
}

void cutsceneTrigger::describe(Type<cutsceneTrigger>& type)
{
    type.base<CutsceneStarter>()
        .field("m_DelayedActivate", &cutsceneTrigger::m_DelayedActivate)
        .field("m_Active", &cutsceneTrigger::m_Active)
        .field("m_ActivateDelay", &cutsceneTrigger::m_ActivateDelay)
        .message("ActivateNow", &cutsceneTrigger::ActivateNow);
}

void cutsceneTrigger::onCreate()
{
    if (m_DelayedActivate)
        start(armLater());
}

Routine cutsceneTrigger::armLater()
{
    // Overrides an authored `m_Active`. With a delay of 3, a player who walks in after 2 seconds
    // starts nothing and has to enter again, because only entering is watched.
    m_Active = false;
    co_await seconds(m_ActivateDelay);
    ActivateNow();
}

void cutsceneTrigger::onTriggerEnter(Collider& other)
{
    // The exchange stands last, so that another object, or a player who comes too early, does not
    // use the trigger up.
    if (other.object().hasTag("Player") && m_Active && !std::exchange(activated, true))
        start(play(other.object()));
}

Routine cutsceneTrigger::play(Ref<SceneObject> player)
{
    freeze(player);
    startCutscene();
    co_await seconds(cutsceneDelay);
    release();
}

void endSceneTrigger::describe(Type<endSceneTrigger>& type)
{
    type.field("targetTag", &endSceneTrigger::targetTag)
        .state("used", &endSceneTrigger::used)
        .message("endScene", &endSceneTrigger::endScene);
}

void endSceneTrigger::onTriggerEnter(Collider& other)
{
    // Guards entering alone: an "endScene" message goes straight to endScene() and neither reads
    // nor sets `used`.
    if (other.object().hasTag(targetTag) && !std::exchange(used, true))
        endScene();
}

void endSceneTrigger::endScene()
{
    if (faderManager::fader)
        faderManager::fader->fadeToScene("starmap");
    else
        Scenes::load("starmap");
}
