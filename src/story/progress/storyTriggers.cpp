/*
 * Lets scene objects and cutscenes move the story on or change its log line. storyTrigger waits if
 * asked and then completes exactly the next step, whereas cutsceneUpdateStory can also write a
 * step straight to the save. storyDescriptionUpdate stores one line of text per step, under the
 * key that storyTrigger may later clear. storyUnlockPickup leaves the counter alone: it activates
 * an object, shows a notification and removes itself.
 */
#include "story/progress/storyTriggers.h"

#include "engine/physics/Collider.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "story/progress/storyManager.h"
#include "ui/hud/notificationManager.h"

static const Registered<storyTrigger, cutsceneUpdateStory, storyDescriptionUpdate, storyUnlockPickup> registered;

void storyTrigger::describe(Type<storyTrigger>& type)
{
    type.field("completedId", &storyTrigger::completedId)
        .field("completeDelay", &storyTrigger::completeDelay)
        .field("autoComplete", &storyTrigger::autoComplete)
        .field("eraseMissionUpdates", &storyTrigger::eraseMissionUpdates)
        .message("doCompletion", &storyTrigger::doCompletion)
        .message("doComplete", &storyTrigger::doComplete);
}

// With autoComplete the step completes without any contact; the delay still applies.
void storyTrigger::onStart()
{
    if (autoComplete)
        start(doCompletion());
}

void storyTrigger::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag("Player"))
        start(doCompletion());
}

Routine storyTrigger::doCompletion()
{
    if (completeDelay > 0)
        co_await seconds(completeDelay);
    doComplete();
}

// Can run more than once, as each entry of the player starts its own doCompletion. The check on
// the id stops the later runs.
void storyTrigger::doComplete()
{
    const Ref<storyManager> story = storyManager::story();
    if (!story)
        return Log::error("Story manager was not available to update!");
    // With the counter at 4 only 5 passes; 4 is already done and 6 would skip a step.
    if (completedId != storyManager::storyId + 1)
        return Log::warning("Not triggering storyTrigger because current story is [{}], and ID to unlock is [{}] which "
                            "would skip stories in between (or its already unlocked)!",
                            storyManager::storyId, completedId);

    Log::info("Story update triggered! Next storyline active: {}", story->getStoryName(completedId));
    // Written before completedStory, which reads this key back into doWaypointAnimation.
    saveManager::SetInt("doWayPointAnimation", 1);
    // Clears the line of the step being finished: completing 5 empties "storyUpdate4".
    if (eraseMissionUpdates)
        saveManager::SetString(storyManager::logLineKey(completedId - 1), "");
    story->completedStory(completedId);
}

void cutsceneUpdateStory::describe(Type<cutsceneUpdateStory>& type)
{
    type.field("showCompletion", &cutsceneUpdateStory::showCompletion)
        .message("updateStory", &cutsceneUpdateStory::updateStory);
}

// With showCompletion the manager does the work, so the counter can only rise and the banner may
// appear. Otherwise the id is saved as given, even a lower one or one that skips steps, and no
// banner is shown.
void cutsceneUpdateStory::updateStory(int id)
{
    const Ref<storyManager> story = storyManager::story();
    if (showCompletion) {
        if (!story)
            return Log::error("Story manager was not available to update!");
        return story->completedStory(id);
    }
    saveManager::SetInt("doWayPointAnimation", 1);
    saveManager::SetInt("storyId", id);
    saveManager::SetInt("checkpointId", 0);
    // The counter is the class's own, so a scene without the table still follows the save.
    storyManager::storyId = saveManager::GetInt("storyId");
    if (story)
        story->applySavedStoryId();
}

void storyDescriptionUpdate::describe(Type<storyDescriptionUpdate>& type)
{
    type.field("triggerType", &storyDescriptionUpdate::triggerType)
        .field("message", &storyDescriptionUpdate::message)
        .field("disableFromStory", &storyDescriptionUpdate::disableFromStory)
        .field("storyId", &storyDescriptionUpdate::storyId)
        .state("used", &storyDescriptionUpdate::used)
        .message("callEvent", &storyDescriptionUpdate::callEvent)
        .message("doEvent", &storyDescriptionUpdate::doEvent);
}

void storyDescriptionUpdate::onCreate()
{
    // Compares the component's own step with the counter. An update for step 3 still works while
    // the counter is 3 and is switched off at 4.
    if (disableFromStory && storyId < storyManager::storyId) {
        used = true;
        setEnabled(false);
    }
}

void storyDescriptionUpdate::onTriggerEnter(Collider& other)
{
    if (isPlayer(other.object()))
        happened(storyUpdateTrigger::onEnter);
}

void storyDescriptionUpdate::onTriggerExit(Collider& other)
{
    if (isPlayer(other.object()))
        happened(storyUpdateTrigger::onExit);
}

// Lets the configured event through once. doEvent makes none of these tests, so a message sent to
// it directly writes the line again.
void storyDescriptionUpdate::happened(storyUpdateTrigger event)
{
    if (isEnabled() && !used && event == triggerType)
        doEvent();
}

void storyDescriptionUpdate::doEvent()
{
    used = true;
    // Each step has a single line, so a later update for the same step replaces the earlier text.
    saveManager::SetString(storyManager::logLineKey(storyId), message);
}

void storyUnlockPickup::describe(Type<storyUnlockPickup>& type)
{
    type.field("activateObject", &storyUnlockPickup::activateObject)
        .field("destroyParticle", &storyUnlockPickup::destroyParticle)
        .field("notification", &storyUnlockPickup::notification)
        .field("timeOnScreen", &storyUnlockPickup::timeOnScreen)
        .state("used", &storyUnlockPickup::used)
        .message("doDestroy", &storyUnlockPickup::doDestroy);
}

void storyUnlockPickup::onTriggerEnter(Collider& other)
{
    // Compares with the player object itself, not a tag, and used keeps a further contact from
    // repeating the pickup.
    if (used || playerControls::player != &other.object())
        return;
    if (activateObject)
        activateObject->setActive(true);
    doDestroy();
    used = true;
}

// Can also be called as a message, in which case activateObject is not switched on.
void storyUnlockPickup::doDestroy()
{
    if (const auto bar = notificationManager::notify())
        bar->showNotification(notification, timeOnScreen, nullptr, false);
    // Spawned before the object is destroyed, as its position is needed here.
    if (destroyParticle)
        instantiate(*destroyParticle, object().position());
    object().destroy();
}
