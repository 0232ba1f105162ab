/*
 * Keeps progress through a scene as one saved number and rebuilds the scene from it on load. At
 * the start each checkpoint compares its own number with the saved one: the equal one restores the
 * player, content, elevators and weather, lower ones retire, and higher ones wait to be touched. A
 * touch writes the scene name, the number and the ammunition that a later restore reads back.
 * Story play and replay keep their numbers under separate keys.
 */
#include "world/checkpoints/checkpointTrigger.h"

#include "engine/physics/Collider.h"
#include "foundation/saves/saveManager.h"
#include "planet/weather/weatherTrigger.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "space/pod/podManager.h"
#include "story/progress/storyManager.h"
#include "ui/hud/notificationManager.h"
#include "world/transit/elevatorPlatform.h"

namespace {

const Registered<checkpointTrigger> registered;

constexpr float armingTime = 2;
constexpr float noticeTime = 1.5f;
constexpr float weatherDelay = 0.25f;

std::string_view keyFor(bool replay)
{
    return replay ? "replayCheckpointId" : "checkpointId";
}

} // namespace

void checkpointTrigger::describe(Type<checkpointTrigger>& type)
{
    type.field("storyId", &checkpointTrigger::storyId)
        .field("checkpointId", &checkpointTrigger::checkpointId)
        .field("requireSpecificOrder", &checkpointTrigger::requireSpecificOrder)
        .field("callWeatherTrigger", &checkpointTrigger::callWeatherTrigger)
        .field("playerRotation", &checkpointTrigger::playerRotation)
        .field("targetPosition", &checkpointTrigger::targetPosition)
        .field("useBroadcastMessage", &checkpointTrigger::useBroadcastMessage)
        .field("activatePuzzle", &checkpointTrigger::activatePuzzle)
        .field("disable", &checkpointTrigger::disable)
        .field("enable", &checkpointTrigger::enable)
        .field("previousCheckpoints", &checkpointTrigger::previousCheckpoints)
        .field("elevators", &checkpointTrigger::elevators)
        .state("canUse", &checkpointTrigger::canUse)
        .state("enterable", &checkpointTrigger::enterable);
}

void checkpointTrigger::elevatorStates::describe(Type<elevatorStates>& type)
{
    type.field("script", &elevatorStates::script).field("setTo", &elevatorStates::setTo);
}

void checkpointTrigger::onStart()
{
    // Returning here leaves `enterable` false, so a touch in this scene saves nothing.
    if (Scenes::current() == "training")
        return;
    start(delayEnterable());
    // With the story at 5, a checkpoint of step 3 is a replay and uses the replay number. One of
    // step 6 reads that number too, but is no replay, so `onTriggerEnter` turns it away.
    doingReplay = storyId < storyManager::storyId;
    const int saved = savedNumber(storyId != storyManager::storyId);
    // With 3 saved, checkpoint 3 restores, 1 and 2 are spent, and 4 can still save.
    if (checkpointId == saved)
        start(movePlayerToCheckpoint());
    else if (checkpointId < saved)
        canUse = false;
}

// All replayed scenes share one key, so its number counts only in the scene that saved it.
int checkpointTrigger::savedNumber(bool replay) const
{
    // Zero lies below the numbers counted from 1, so no checkpoint restores or retires and the
    // scene starts afresh.
    if (replay && saveManager::GetString("checkpointScene") != Scenes::current())
        return 0;
    return saveManager::GetInt(keyFor(replay));
}

Routine checkpointTrigger::delayEnterable()
{
    co_await seconds(armingTime);
    enterable = true;
}

void checkpointTrigger::onTriggerEnter(Collider& other)
{
    if (!canUse || !enterable || !other.object().hasTag("Player"))
        return;
    Log::info("Player entered checkpoint!");
    if (storyId != storyManager::storyId && !doingReplay)
        return;
    // Checkpoint 3 saves only while 2 is the saved number. Touched out of order it stays usable,
    // since `canUse` is cleared only after this test.
    if (requireSpecificOrder && checkpointId - 1 != savedNumber(doingReplay))
        return;

    saveManager::SetString("checkpointScene", Scenes::current());
    saveManager::SetInt(keyFor(doingReplay), checkpointId);
    canUse = false;
    if (const auto bar = notificationManager::notify())
        bar->showNotification("Saved checkpoint.", noticeTime, nullptr, false);
    if (const auto weapons = playerWeapons::manager())
        weapons->saveCheckpointAmmo();
}

Routine checkpointTrigger::movePlayerToCheckpoint()
{
    Log::info("MOVED PLAYER TO CHECKPOINT");
    co_await endOfFrame();
    if (const auto pod = podManager::pod())
        pod->checkpointOverride();
    if (playerControls::player)
        restorePlayer();
    saveManager::SetString("checkpointScene", Scenes::current());
    // The player may have been put down inside this very trigger, which must not save again once
    // it is armed.
    canUse = false;
    manageCheckpointContent();
    callOtherCheckpoints();
    manageElevators();
    start(checkWeather());
}

void checkpointTrigger::restorePlayer()
{
    SceneObject& player = *playerControls::player;
    player.setPosition((targetPosition ? *targetPosition : object()).position());
    player.setEulerAngles(playerRotation);
    // Or one who died looking up comes back looking at the sky.
    player.get<playerControls>()->levelView();
    player.get<playerControls>()->playerCanMove(true);
    if (const auto weapons = playerWeapons::manager()) {
        weapons->unholsterWeapon();
        weapons->loadCheckpointAmmo();
    }
}

// Runs for this checkpoint and for those it lists. `enable` comes after `disable`, so an object in
// both ends up shown.
void checkpointTrigger::manageCheckpointContent()
{
    for (const Ref<SceneObject>& puzzle : activatePuzzle) {
        if (puzzle && useBroadcastMessage)
            puzzle->broadcast("callEvent");
        else if (puzzle)
            puzzle->send("callEvent");
    }
    for (const Ref<SceneObject>& hidden : disable)
        if (hidden)
            hidden->setActive(false);
    for (const Ref<SceneObject>& shown : enable)
        if (shown)
            shown->setActive(true);
}

void checkpointTrigger::callOtherCheckpoints()
{
    // Only the content of those listed is replayed, not their own lists or elevators, so a late
    // checkpoint must name each earlier one it depends on. They run after its own content, so
    // theirs stands where two settings clash.
    for (const Ref<SceneObject>& earlier : previousCheckpoints)
        if (const auto checkpoint = earlier ? earlier->get<checkpointTrigger>() : nullptr)
            checkpoint->manageCheckpointContent();
}

void checkpointTrigger::manageElevators()
{
    for (const elevatorStates& lift : elevators)
        if (lift.script)
            lift.script->forceToState(lift.setTo);
}

Routine checkpointTrigger::checkWeather()
{
    co_await seconds(weatherDelay);
    if (callWeatherTrigger)
        callWeatherTrigger->checkWeather();
}
