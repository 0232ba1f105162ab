/*
 * Starts spoken lines from a trigger volume, from a message or after a set delay. On entry,
 * triggerDialogue waits a limited time for the face cameras, sits out the rest of its delay, runs
 * its events and then says the lines that suit the input device; forceStartDialogue joins after
 * the camera wait. delayDialogue just waits and speaks. FireEventOnDialogueFinish closes the
 * circle: triggerDialogue names its own object as finish target, and the end of the conversation
 * runs the event list there.
 */
#include "story/dialogue/triggerDialogue.h"

#include "engine/physics/Collider.h"
#include "story/dialogue/faceManager.h"
#include "story/progress/storyManager.h"
#include "ui/input/controllerTypeManager.h"
#include "world/vehicles/basicVehicle.h"

namespace {

const Registered<triggerDialogue, delayDialogue, FireEventOnDialogueFinish> registered;

constexpr float longestWaitForFaces = 2.5f;
constexpr float usableAfter = 1;
// For a line that should last as long as its sound, and has none.
constexpr float silentTriggeredLineTime = 3;
constexpr float silentDelayedLineTime = 1;

} // namespace

void triggerDialogue::describe(Type<triggerDialogue>& type)
{
    type.field("targetTag", &triggerDialogue::targetTag)
        .field("oneTimeUse", &triggerDialogue::oneTimeUse)
        .field("delayBeforeStart", &triggerDialogue::delayBeforeStart)
        .field("delayBasedOnAudio", &triggerDialogue::delayBasedOnAudio)
        .field("dialogue", &triggerDialogue::dialogue)
        .field("keyboardDialogue", &triggerDialogue::keyboardDialogue)
        .field("controllerDialogue", &triggerDialogue::controllerDialogue)
        .field("checkControllerType", &triggerDialogue::checkControllerType)
        .field("delayAbilityToUse", &triggerDialogue::delayAbilityToUse)
        .field("disableFromStory", &triggerDialogue::disableFromStory)
        .field("storyId", &triggerDialogue::storyId)
        .field("canTriggerWhenInVehicle", &triggerDialogue::canTriggerWhenInVehicle)
        .field("m_TriggerWithDialogue", &triggerDialogue::m_TriggerWithDialogue)
        .state("used", &triggerDialogue::used)
        .message("forceStartDialogue", &triggerDialogue::forceStartDialogue);
}

void triggerDialogue::onStart()
{
    canUse = false;
    // At the wrong point of the story canUse stays false as well, so entries are ignored even if
    // something enables the component later.
    if (disableFromStory && storyId != storyManager::storyId)
        setEnabled(false);
    else if (delayAbilityToUse)
        start(delayUse());
    else
        canUse = true;
}

Routine triggerDialogue::delayUse()
{
    co_await seconds(usableAfter);
    canUse = true;
}

void triggerDialogue::onTriggerEnter(Collider& other)
{
    const Ref<basicVehicle> vehicle = other.get<basicVehicle>();
    const bool ridden = canTriggerWhenInVehicle && vehicle && vehicle->IsPlayerInVehicle();
    if (canUse && (other.object().hasTag(targetTag) || ridden))
        startDialogueWhenFaceCamReady();
}

void triggerDialogue::startDialogueWhenFaceCamReady()
{
    // Because the handle is kept, a trigger with oneTimeUse off speaks again only through
    // forceStartDialogue.
    if (!startDialogueRoutine)
        startDialogueRoutine = start(startDialogueWhenFaceCamReadyRoutine());
}

Routine triggerDialogue::startDialogueWhenFaceCamReadyRoutine()
{
    timeWaitedForFaceManager = 0;
    while (!faceManager::faces() && timeWaitedForFaceManager < longestWaitForFaces) {
        timeWaitedForFaceManager += Time::delta();
        co_await nextFrame();
    }
    startDialogue();
}

void triggerDialogue::startDialogue()
{
    // The flag is set before the delay runs, so a second start during that delay is turned away.
    // With oneTimeUse off it is neither read nor set.
    if (oneTimeUse && std::exchange(used, true))
        return;
    // With a delay of 2 and 0.5 spent waiting for the cameras, 1.5 remain; after a wait of 2.5
    // nothing remains and the lines start at once.
    if (const float delay = delayBeforeStart - timeWaitedForFaceManager; delay > 0)
        start(delayTrigger(delay));
    else
        triggeredDialogue();
}

Routine triggerDialogue::delayTrigger(float delay)
{
    co_await seconds(delay);
    triggeredDialogue();
}

void triggerDialogue::triggeredDialogue()
{
    // A failing event must not cost the player the lines, so the error is logged and the method
    // goes on.
    try {
        m_TriggerWithDialogue();
    } catch (const std::exception& failure) {
        Log::fault("Exception triggering event with dialogue [{}]", failure.what());
    }
    // Tested after the events, so one of them can silence the lines by disabling this component.
    if (!isEnabled())
        return;
    const auto relay = get<FireEventOnDialogueFinish>();
    const bool awaited = relay && !relay->m_EventToTriggerOnDialogueFinished.empty();
    // A copy, so the target filled in here does not stay in the authored line. A line with its own
    // target keeps it.
    for (dialogueClass line : linesForInput()) {
        if (awaited && !line.finishTarget)
            line.finishTarget = object();
        line.say(timeOf(line));
    }
}

const std::vector<SpokenLine>& triggerDialogue::linesForInput() const
{
    using enum controllerTypeManager::controllerTypes;
    // Without checkControllerType the device counts as screen, which selects the plain dialogue
    // list.
    const auto input = checkControllerType ? controllerTypeManager::controllerType() : screen;
    return input == keyboard ? keyboardDialogue : input == controller ? controllerDialogue : dialogue;
}

float triggerDialogue::timeOf(const dialogueClass& line) const
{
    if (!delayBasedOnAudio)
        return line.authoredTime();
    if (!line.audioTime())
        Log::error("No audio in slot to determine time based on audio for ''{}''!", line.text);
    return line.audioTime().value_or(silentTriggeredLineTime);
}

void delayDialogue::describe(Type<delayDialogue>& type)
{
    type.field("delayBeforeStart", &delayDialogue::delayBeforeStart)
        .field("delayBasedOnAudio", &delayDialogue::delayBasedOnAudio)
        .field("dialogue", &delayDialogue::dialogue);
}

void delayDialogue::onStart()
{
    start(doDelay());
}

Routine delayDialogue::doDelay()
{
    co_await seconds(delayBeforeStart);
    for (const dialogueClass& line : dialogue)
        line.say(timeOf(line));
}

// The sound's length replaces the authored time when delayBasedOnAudio is set; without a sound the
// line gets 1 s here, against 3 s in triggerDialogue.
float delayDialogue::timeOf(const dialogueClass& line) const
{
    if (!delayBasedOnAudio)
        return line.authoredTime();
    if (!line.audioTime())
        Log::error("No audioclip is attached to ''{}''! Can't determine delay time for dialogue!", line.text);
    return line.audioTime().value_or(silentDelayedLineTime);
}

void FireEventOnDialogueFinish::describe(Type<FireEventOnDialogueFinish>& type)
{
    type.field("m_EventToTriggerOnDialogueFinished", &FireEventOnDialogueFinish::m_EventToTriggerOnDialogueFinished)
        .message("finishedDialogue", &FireEventOnDialogueFinish::finishedDialogue);
}
