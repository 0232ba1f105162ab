// The ways out of a fight: the abort question and the flight, destruction, and the story's ending.

#include "engine/input/Input.h"
#include "foundation/saves/saveManager.h"
#include "player/camera/cameraManager.h"
#include "space/combat/artilleryRoom.h"
#include "space/combat/shipSpawner.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/fades/faderManager.h"
#include "ui/input/mouseManager.h"
#include "ui/panels/uiManagement.h"

namespace {

// Held in seconds and counted from the start of delayAbort, so the question cannot open before
// then.
constexpr float earliestAbort = 6;
constexpr float flightTime = 10;
constexpr float flightSpeed = 10;
constexpr float flightDecidedAt = 3;
constexpr float lastWordsTime = 3.25f;
constexpr float fadeTime = 1.1f;

} // namespace

Routine artilleryRoom::delayAbort()
{
    // If the fight ends within these six seconds, finishedLevel has already set over, and the
    // abort stays locked.
    co_await seconds(earliestAbort);
    canAbort = !over;
}

void artilleryRoom::readAbort()
{
    if (dodging || !Input::pressed("Cancel") || !uiManagement::hasInput(object()))
        return;
    if (showingAbort)
        cancelAbort();
    // Escape is also Pause, which comes first while nothing is open.
    else if (!Input::pressed("Pause"))
        setupAbort();
}

void artilleryRoom::setupAbort()
{
    // A running question counts too, since showingAbort is still false while the dialogue is being
    // shown.
    if (canAbort && !dodging && !showingAbort && !asking.isRunning())
        asking = start(askAbort());
}

Routine artilleryRoom::askAbort()
{
    co_await npcDialogue::dialogue->showQuestion(shipIcon, "meow.2",
                                                 "Abort? There is a chance your ship will be destroyed.", abortSound);
    // Set before the buttons appear, so that a Cancel in the half second between already takes the
    // question back.
    showingAbort = true;
    mouseManager::setNeedsPointer(*this, true);
    co_await abortButtonState(0.5f, true);
}

Routine artilleryRoom::abortButtonState(float delay, bool state)
{
    co_await seconds(delay);
    for (const Ref<SceneObject>& button : abortButtons)
        button->setActive(state);
    showingAbort = state;
    mouseManager::setNeedsPointer(*this, state);
}

void artilleryRoom::cancelAbort()
{
    // A question stopped before showingAbort was set has no buttons to hide, so the rest is
    // skipped.
    asking.stop();
    if (!showingAbort)
        return;
    // A moment later, so that the press that answered does not also dodge.
    start(abortButtonState(0.025f, false));
    npcDialogue::dialogue->closeDialogue();
}

void artilleryRoom::finishedLevel()
{
    over = true;
    canAbort = false;
    cancelAbort();
}

void artilleryRoom::confirmAbort()
{
    if (!canAbort)
        return;
    // This clears canAbort, so a second confirmation does nothing.
    finishedLevel();
    shipSpawn->stopShooting();
    start(doFleeAnimation());
}

Routine artilleryRoom::doFleeAnimation()
{
    // Keeps readAbort and setupAbort from asking again during the flight.
    dodging = true;
    cameraManager::Instance()->doLowCameraShake(flightTime);
    bool decided = false;
    for (float flown = 0; flown < flightTime; flown += Time::delta()) {
        object().parent()->translate(object().forward() * (flightSpeed * Time::delta()));
        // The exchange lets the decision fall once, on the first frame past three seconds. The
        // ship flies on meanwhile: an ordinary escape loads the next scene 1.5 + 3 + 1.1 = 5.6
        // seconds later, at about 8.6 of the 10 seconds.
        if (flown > flightDecidedAt && !std::exchange(decided, true))
            decideFlight();
        co_await nextFrame();
    }
}

void artilleryRoom::decideFlight()
{
    // Draws 0, 1 or 2, so two flights in three succeed.
    if (Random::range(0, 3) != 0) {
        // The story's fight is no stop on a trip, so an escape from it goes on with the story, not to the approach.
        start(specialCombat ? doSpecialScene() : shipSpawn->showFleeDialogue());
        return;
    }
    dodging = false;
    deathParticle->setActive(true);
    hullHealth = 0;
    gotHit(10);
}

Routine artilleryRoom::doDeath()
{
    // Shared with doSpecialScene: whichever comes first keeps the other from loading a second
    // scene.
    if (std::exchange(leaving, true))
        co_return;
    finishedLevel();
    deathParticle->setActive(true);
    if (storyScene)
        saveManager::SetString("checkpointScene", "combatQuellium");
    co_await fadeTo("death");
}

Routine artilleryRoom::doSpecialScene()
{
    if (std::exchange(leaving, true))
        co_return;
    finishedLevel();
    specialDialogue->setActive(true);
    co_await seconds(lastWordsTime);
    co_await fadeTo(loadSceneAtEnd);
}

// Takes the name by value, because the routine is suspended during the fade and a reference could
// outlive its string.
Routine artilleryRoom::fadeTo(std::string scene)
{
    faderManager::fader->doFadeOut();
    co_await seconds(fadeTime);
    npcDialogue::dialogue->closeAllDialogue();
    Scenes::load(scene);
}
