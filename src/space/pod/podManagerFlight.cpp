// The pod's three flights: the descent, the take-off and the hop to a beacon.

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "planet/weather/weatherManager.h"
#include "player/weapons/playerWeapons.h"
#include "space/pod/podManager.h"
#include "space/pod/screenManager.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/fades/faderManager.h"

namespace {

// From the ground to the pod's middle.
constexpr Vec3 standingHeight{0, 2, 0};
constexpr Vec3 dropHeight{0, 350, 0};
constexpr float landTime = 11;
constexpr float weatherSilence = 10;
constexpr float landingShake = 0.5f;

constexpr float vehicleDistance = 6.5f;
constexpr Vec3 vehicleLift{0, 3, 0};

constexpr float climbAcceleration = 5;
constexpr float pullToCentre = 5;
constexpr float climbBeforeFade = 4.9f;
constexpr float fadeTime = 1.1f;

constexpr Vec3 hopHeight{0, 220, 0};
constexpr Vec3 hopStandingHeight{0, 2.5f, 0};
constexpr float groundReach = 250;
constexpr float turnRate = 2;

// The list is taken by value because the routine outlives the call: its own copy is still there
// when the delay has passed.
Routine setAllAfter(float delay, std::vector<Ref<ParticleSystem>> systems, bool playing)
{
    co_await seconds(delay);
    for (const Ref<ParticleSystem>& system : systems)
        playing ? system->play() : system->stop();
}

} // namespace

// Starts a descent from scratch: shuts the pod, arms the damage trigger, clears the flags of an
// earlier landing or take-off and puts the pod at the top of its path. From there descend moves
// it, and doLand ends the flight.
void podManager::setDropPoint(Vec3 other, Vec3 rot, bool a_MovePlayer)
{
    // Reads the checkpoint flag and clears it in one step, so it keeps the player out of the pod
    // for this drop alone.
    const bool mayBoard = !std::exchange(usingCheckpoint, false);
    // goToBeacon refuses a parked pod, so one that has been dropped here may hop later.
    setParked(false);
    get<Animator>()->play("shut");
    activateDamageTrigger(true);
    landed = takeOff = false;
    // For a spot at height 10 the pod comes to rest at 12 and starts from 362.
    dropPos = other + standingHeight;
    startPos = dropPos + dropHeight;
    object().setPosition(startPos);
    object().setEulerAngles({0, rot.y, 0});
    goTime = 0;

    // Either the caller or the pod's own movePlayer can ask for the player to ride along, but a
    // checkpoint start overrules both.
    if ((a_MovePlayer || movePlayer) && player && mayBoard) {
        if (const auto weather = weatherManager::weatherSys())
            weather->audioDelay = weatherSilence;
        takeAboard();
        player->get<playerWeapons>()->holsterWeapon();
    }
}

void podManager::checkExclusiveSpawn(bool landing)
{
    if (!exclusiveVehicle)
        return;
    // For a landing the place is worked out from the drop point, which doesn't depend on how far
    // down the pod is; otherwise it is where the pod stands now. The vehicle appears 6.5 units
    // ahead, turned by the pod's yaw alone, so it stays level.
    const Vec3 beside = landing ? dropPos + vehicleLift : location();
    instantiate(*exclusiveVehicle, beside + object().forward() * vehicleDistance,
                Quat::euler(0, object().eulerAngles().y, 0));
}

void podManager::descend()
{
    // goTime is the share of the way covered, not seconds. It grows evenly to 1 over 11 s, which
    // makes about 32 units a second for the 350 of the drop.
    goTime += Time::delta() / landTime;
    object().setPosition(lerp(startPos, dropPos, goTime));
    if (goTime > 1)
        doLand();
}

void podManager::doLand()
{
    try {
        activateDamageTrigger(false);
        // Set ahead of the release, the sounds and the door, so an exception in any of those still
        // leaves the pod landed for the cabin's trigger.
        landed = true;
        if (doLandSounds && player) {
            releasePlayer();
            player->broadcast("doCameraShake", landingShake);
        }
        if (doLandSounds)
            doSound(landSound);
        if (screenM)
            screenM->showSaying();
        start(openDoor());
    } catch (const std::exception& failure) {
        Log::warning("Exception caught in podmanager doland [{}].", failure.what());
    }
}

void podManager::doTakeOff()
{
    // The screen can ask again while the pod is already climbing; a second pass would restart the
    // speed from 0 and queue another scene load.
    if (takeOff)
        return;
    if (npcDialogue::dialogue)
        npcDialogue::dialogue->closeAllDialogue();
    controlPlayer(false);
    if (player)
        player->get<playerWeapons>()->dropCarryingObject();
    takeOff = true;
    speed = 0;
    if (player)
        player->setParent(object());
    closeDoor();
    start(loadStarmap());
}

// Speed grows by 5 each second. If the climb runs from the moment of take-off, the pod is about 90
// units up and doing 30 a second when loadStarmap changes the scene after 6 s.
void podManager::climb()
{
    speed += climbAcceleration * Time::delta();
    if (player) {
        // Closes a share of the remaining gap each frame, a tenth at 0.02 s, so the player glides
        // to the middle instead of jumping there.
        player->setPosition(lerp(player->position(), location(), pullToCentre * Time::delta()));
        // The screen swings back under the window, and would leave her looking at a bare wall.
        player->setRotation(slerp(player->rotation(), object().rotation(), turnRate * Time::delta()));
    }
    object().translate(Vec3::up * (speed * Time::delta()));
}

// Runs beside the climb: the fade starts after 4.9 s and the scene changes 1.1 s later, once the
// picture has had time to go dark. The pod's own fader is preferred, with the shared one as a
// fallback.
Routine podManager::loadStarmap()
{
    co_await seconds(climbBeforeFade);
    if (const Ref<faderManager> curtain = fader ? fader : faderManager::fader)
        curtain->doFadeOut();
    co_await seconds(fadeTime);
    if (const auto weather = weatherManager::weatherSys())
        weather->turnOffWeather();
    Scenes::load("planetLeave");
}

void podManager::goToBeacon(Vec3 pos)
{
    // A scene that did not bring the pod down is not meant to be left by it.
    if (parked)
        return;
    // A hop still under way is stopped first, or two routines would both set the pod's position
    // every frame.
    hop.stop();
    hop = start(takeOffAndLand(pos));
}

// Flies three legs one after another: up from where the pod stands, across to a point above the
// beacon, and down. Each co_await holds the next leg back until the last is done, while the
// particle routines are started without waiting and run alongside.
Routine podManager::takeOffAndLand(Vec3 pos)
{
    rotateToPlayer = true;
    activateDamageTrigger(false);
    closeDoor();
    start(startJetParticles(0));
    start(startExhaustParticles(0));
    start(stopExhaustParticles(1));

    const Vec3 overhead = pos + standingHeight + hopHeight;
    // For a beacon at height 10 the ray starts at 232 and reaches down to -18, so terrain up to 28
    // units below the beacon is still found. The pod then stops 2.5 above the hit; without one it
    // stops 2 above the beacon's own position.
    const auto ground = Physics::raycast({overhead, Vec3::down}, groundReach, LayerMask::of({"Terrain"}));
    const Vec3 endPos = ground ? ground->point + hopStandingHeight : pos + standingHeight;
    // The climb is measured from the pod and the crossing ends above the beacon, so the crossing
    // slopes when the two stand at different heights.
    co_await hopUp(location() + hopHeight);
    co_await hopAcross(overhead);
    // Armed for the way down alone; takeOffAndLand disarms it before the climb and again after
    // touchdown.
    activateDamageTrigger(true);
    co_await hopDown(endPos);

    rotateToPlayer = false;
    activateDamageTrigger(false);
    start(openDoor());
    start(stopJetParticles(0.5f));
    start(stopExhaustParticles(1.5f));
}

Routine podManager::hopUp(Vec3 to)
{
    constexpr float topSpeed = 2;
    constexpr float progressPerSpeed = 0.125f;
    const Vec3 from = location();
    // The pace builds up by 1 a second to 2. The first 2 s cover a quarter of the way and the rest
    // goes at a quarter a second, so the climb takes about 5 s whatever the height.
    for (float progress = 0, pace = 0; progress < 1;) {
        pace = std::min(pace + Time::delta(), topSpeed);
        progress += Time::delta() * progressPerSpeed * pace;
        object().setPosition(lerp(from, to, progress));
        co_await nextFrame();
    }
}

Routine podManager::hopAcross(Vec3 to)
{
    constexpr float duration = 4;
    const Vec3 from = location();
    for (float progress = 0; progress < 1;) {
        progress += Time::delta() / duration;
        object().setPosition(lerp(from, to, progress));
        co_await nextFrame();
    }
}

// It brakes over the last tenth of the way, by drawing out the time that the whole way would take.
Routine podManager::hopDown(Vec3 to)
{
    constexpr float brakingFrom = 0.9f;
    constexpr float braking = 20;
    constexpr float slowest = 140;
    const Vec3 from = location();
    // Despite its name this is the seconds the whole way would take, so a larger value means a
    // slower pod. The first nine tenths take 10.8 s; then it grows by 20 a second and the last
    // tenth takes about 3.8 s, ending well before the cap of 140.
    float landSpeed = 12;
    bool slowing = false;
    for (float progress = 0; progress < 1;) {
        progress += Time::delta() / landSpeed;
        if (progress > brakingFrom) {
            // The exchange is false just once, so the sound and the exhaust start on the first
            // braking frame and not on each one after it.
            if (!std::exchange(slowing, true)) {
                doSound(landSlowSound);
                start(startExhaustParticles(0));
            }
            landSpeed = std::min(landSpeed + braking * Time::delta(), slowest);
        }
        object().setPosition(lerp(from, to, progress));
        co_await nextFrame();
    }
}

void podManager::facePlayer()
{
    const Quat facing = Quat::lookRotation((player->position() - location()).flat().normalized());
    // Turns by a share of the remaining angle each frame, a thirtieth at 60 frames a second, so
    // the pod follows a moving player smoothly.
    object().setRotation(slerp(object().rotation(), facing, turnRate * Time::delta()));
}

Routine podManager::startJetParticles(float delay)
{
    return setAllAfter(delay, jetParticles, true);
}

Routine podManager::stopJetParticles(float delay)
{
    return setAllAfter(delay, jetParticles, false);
}

Routine podManager::startExhaustParticles(float delay)
{
    return setAllAfter(delay, exhaustParticles, true);
}

Routine podManager::stopExhaustParticles(float delay)
{
    return setAllAfter(delay, exhaustParticles, false);
}
