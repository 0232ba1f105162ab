/*
 * Carries the player from stop to stop behind a pair of screen fades. onTriggerEnter() starts a
 * ride, headFor() fixes its two ends, and startMove() times the fades and swaps the player for a
 * model and a camera. Meanwhile update() does the actual moving whenever `movingElevator` is set.
 * `usingElevator` spans the whole ride, including the fade before it and the rest after it, and
 * blocks new rides. When idle, the platform can instead keep to the stop nearest the player.
 */
#include "world/transit/elevatorPlatform.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "ui/fades/faderManager.h"
#include "ui/hud/uiManager.h"

namespace {

const Registered<elevatorPlatform> registered;

constexpr float warmUpTime = 3;
constexpr float restTime = 2;
// Degrees to either side.
constexpr float cameraSweep = 25;
constexpr float followInterval = 0.25f;
constexpr float followRange = 1000;

} // namespace

void elevatorPlatform::describe(Type<elevatorPlatform>& type)
{
    type.field("playerModel", &elevatorPlatform::playerModel)
        .field("cam", &elevatorPlatform::cam)
        .field("destinations", &elevatorPlatform::destinations)
        .field("targetFader", &elevatorPlatform::targetFader)
        .field("playerPos", &elevatorPlatform::playerPos)
        .field("elevatorSpeed", &elevatorPlatform::elevatorSpeed)
        .field("fadeSpeed", &elevatorPlatform::fadeSpeed)
        .field("playerRotation", &elevatorPlatform::playerRotation)
        .field("elevatorSound", &elevatorPlatform::elevatorSound)
        .field("requiresUnlock", &elevatorPlatform::requiresUnlock)
        .field("checkPlayerHeight", &elevatorPlatform::checkPlayerHeight)
        .state("current", &elevatorPlatform::current)
        .state("canUse", &elevatorPlatform::canUse)
        .state("locked", &elevatorPlatform::locked)
        .state("usingElevator", &elevatorPlatform::usingElevator)
        .message("callEvent", &elevatorPlatform::callEvent)
        .message("setPlayerState", &elevatorPlatform::setPlayerState);
}

void elevatorPlatform::onStart()
{
    locked = requiresUnlock;
    start(allowUse());
}

Routine elevatorPlatform::allowUse()
{
    // Entries in the first 3 seconds are ignored, so a player who is already in the volume at the
    // start does not set off a ride.
    co_await seconds(warmUpTime);
    canUse = true;
}

void elevatorPlatform::callEvent()
{
    locked = false;
}

void elevatorPlatform::onTriggerEnter(Collider& other)
{
    if (canUse && other.object().hasTag("Player") && !usingElevator && !locked && !destinations.empty())
        startElevator();
}

void elevatorPlatform::startElevator()
{
    // Holds her on the platform while the screen fades, since she is not deactivated until the
    // fade is over.
    playerControls::player->get<playerControls>()->playerCanMove(false);
    usingElevator = true;
    // A lift that a checkpoint forced to its stop still counts as moving, and would leave before the fade.
    movingElevator = false;
    // Wraps around: with three stops, a lift at 2 goes to (2 + 1) % 3 = 0. With a single stop it
    // rides to where it already is.
    headFor((current + 1) % countOf(destinations));
    goTime = 0;
    start(startMove());
}

void elevatorPlatform::headFor(int stop)
{
    // Has to be read before `current` changes, or both ends of the ride would be the same stop.
    oldPos = stopPosition(current);
    current = stop;
    newPos = stopPosition(current);
}

Routine elevatorPlatform::startMove()
{
    if (!targetFader)
        targetFader = faderManager::fader;
    targetFader->doFadeOut();
    // Fade speeds are in fades per second, so a speed of 2 takes half a second.
    co_await seconds(1 / fadeSpeed);

    playerControls::player->setActive(false);
    setRideShown(true);
    get<AudioSource>()->playOneShot(elevatorSound);
    // Leaves room for the closing fade within the ride. With an elevator speed of 0.1 and a fade
    // speed of 1, this waits 10 - 1 = 9 seconds and the fade takes the tenth, just as `goTime`
    // reaches 1. The fade speed has to be the higher of the two for any wait to remain.
    co_await seconds(1 / elevatorSpeed - 1 / fadeSpeed);
    targetFader->doFadeOut();
    co_await seconds(1 / fadeSpeed);

    // The timed waits and the per-frame movement need not end on the same frame, so the platform
    // is put exactly on its stop before the player is placed on it.
    object().setPosition(newPos);
    playerControls::player->setPosition(playerPos->position());
    playerControls::player->setEulerAngles({0, playerRotation, 0});
    setPlayerState(true);
    setRideShown(false);
    // She is put back on the platform while `usingElevator` is still set, so an entry caused by
    // that does not start the next ride.
    co_await seconds(restTime);
    usingElevator = false;
}

void elevatorPlatform::setRideShown(bool shown)
{
    if (uiManager::manager)
        uiManager::manager->setUICanvasState(!shown);
    cam->setActive(shown);
    playerModel->setActive(shown);
    // Both calls come after a fade-out, so the swap of cameras and models happens while the screen
    // is covered.
    targetFader->doFadeIn();
    movingElevator = shown;
}

void elevatorPlatform::setPlayerState(bool state)
{
    playerControls::player->setActive(state);
    playerControls::player->get<playerControls>()->playerCanMove(state);
    if (state && playerWeapons::manager())
        playerWeapons::manager()->unholsterWeapon();
}

void elevatorPlatform::forceToState(int num)
{
    if (num < 0 || num >= countOf(destinations))
        return;
    headFor(num);
    // Marks the ride as finished, so the next update() puts the platform at the stop without a
    // journey. `movingElevator` then stays set, which also keeps followPlayer() from running until
    // a ride has cleared it.
    goTime = 1;
    movingElevator = true;
}

void elevatorPlatform::update()
{
    if (movingElevator) {
        goTime += Time::delta() * elevatorSpeed;
        object().setPosition(lerp(oldPos, newPos, goTime));
        // Turns from -25 to 25 degrees over the ride and passes the middle at a `goTime` of 0.5.
        cam->setLocalRotation(lerp(Quat::euler(0, -cameraSweep, 0), Quat::euler(0, cameraSweep, 0), goTime));
    } else if (checkPlayerHeight && !usingElevator) {
        // Only while idle: in the fade before a ride sets off it would take the stop it is bound for back to the one it
        // leaves.
        counter += Time::delta();
        if (counter > followInterval) {
            counter = 0;
            followPlayer();
        }
    }
}

void elevatorPlatform::followPlayer()
{
    if (!playerControls::player || destinations.empty())
        return;
    // The fallback when no stop is within 1000 units of her. Of two stops equally near, the lower
    // number wins, because only a smaller distance replaces the choice.
    current = 0;
    float nearest = followRange;
    for (int stop = 0; stop < countOf(destinations); ++stop) {
        const float away = distance(stopPosition(stop), playerControls::player->position());
        if (away < nearest) {
            nearest = away;
            current = stop;
        }
    }
    object().setPosition(stopPosition(current));
}
