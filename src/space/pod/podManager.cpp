/*
 * Keeps the pod's state through a scene and runs it from update: a parked pod does nothing, and
 * otherwise the flags for landing, shelter, take-off and turning choose the work of each frame.
 * The pod outlives its scene, so leaveScene puts the flags, the door and the player back for the
 * next one. checkpointOverride suspends boarding and landing sounds for a while, and stopDropPod
 * uses it to keep the player out.
 */
#include "space/pod/podManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "planet/weather/weatherLights.h"
#include "planet/weather/weatherManager.h"
#include "player/controls/playerControls.h"
#include "player/health/playerHealth.h"
#include "space/pod/screenManager.h"
#include "space/pod/staticPlanetLoad.h"
#include "ui/fades/faderManager.h"

namespace {

const Registered<podManager, podDamage, stopDropPod> registered;

// Seconds.
constexpr float doorDelay = 2;
// How long boarding and landing sounds stay off after an override.
constexpr float overrideTime = 20;
constexpr float cancelDelay = 0.1f;

constexpr float crushDamage = 100;

} // namespace

void podManager::describe(Type<podManager>& type)
{
    type.field("player", &podManager::player)
        .field("hull", &podManager::hull)
        .field("landSound", &podManager::landSound)
        .field("doorSequence", &podManager::doorSequence)
        .field("doorUnlock", &podManager::doorUnlock)
        .field("gasHiss", &podManager::gasHiss)
        .field("launchSound", &podManager::launchSound)
        .field("landSlowSound", &podManager::landSlowSound)
        .field("pickupSound", &podManager::pickupSound)
        .field("airlockParticle", &podManager::airlockParticle)
        .field("jetParticles", &podManager::jetParticles)
        .field("exhaustParticles", &podManager::exhaustParticles)
        .field("screenM", &podManager::screenM)
        .field("staticLandingPoint", &podManager::staticLandingPoint)
        .field("fader", &podManager::fader)
        .field("damageTrigger", &podManager::damageTrigger)
        .field("bottomBar", &podManager::bottomBar)
        .field("exclusiveVehicle", &podManager::exclusiveVehicle);

    type.state("movePlayer", &podManager::movePlayer)
        .state("parked", &podManager::parked)
        .state("landed", &podManager::landed)
        .state("takeOff", &podManager::takeOff)
        .state("playerHere", &podManager::playerHere)
        .state("rotateToPlayer", &podManager::rotateToPlayer)
        .state("dropPos", &podManager::dropPos);

    type.message("doTakeOff", &podManager::doTakeOff)
        .message("goToBeacon", &podManager::goToBeacon)
        .message("checkpointOverride", &podManager::checkpointOverride)
        .message("cancelMovePlayer", &podManager::cancelMovePlayer)
        .message("stopLandSounds", &podManager::stopLandSounds)
        .message("openDoor", &podManager::openDoor)
        .message("closeDoor", &podManager::closeDoor);
}

// Parks the pod as soon as it registers, and hooks leaveScene to the unloading of scenes, since
// the pod itself is not destroyed with them.
void podManager::RegisterInstance()
{
    ComponentSingleton::RegisterInstance();
    setParked(true);
    Scenes::unloading().add(this, &podManager::leaveScene);
}

void podManager::onEnable()
{
    start(restoreOutdoors());
}

// With both reset, a pod that is enabled again begins its descent from the start.
void podManager::onDisable()
{
    landed = false;
    goTime = 0;
}

void podManager::onStart()
{
    if (movePlayer) {
        Log::info("Move Player");
        // A pod that is still parked has no drop point yet, so the player is left where she
        // stands.
        if (player && !parked) {
            takeAboard();
            player->get<playerHealth>()->canGetHurt(false);
        }
    }
    if (staticLandingPoint) {
        Log::error("Static Landing Point");
        // Passes false, so this landing does not ask for the player to be moved.
        setDropPoint(staticLandingPoint->position(), Vec3::zero, false);
    }
}

void podManager::update()
{
    if (parked)
        return;
    if (!landed)
        descend();
    if (playerHere)
        heal();
    if (takeOff)
        climb();
    if (rotateToPlayer && player)
        facePlayer();
}

// Only the hull and the collider are switched. The component stays enabled, which is why update
// has to check `parked` itself.
void podManager::setParked(bool state)
{
    parked = state;
    hull->setActive(!parked);
    get<Collider>()->setEnabled(!parked);
}

// Nothing of one scene may reach into the next: a boarding that stayed cancelled would lock the player in the pod.
void podManager::leaveScene()
{
    // Comes first, or a door or an override still waiting would change the flags after they have
    // been reset below.
    stopAllRoutines();
    // Must come before the pod moves to the origin, or a player still attached would be moved with
    // it.
    releasePlayer();
    setParked(true);
    object().setPosition(Vec3::zero);
    get<Animator>()->setBool("open", false);
    bottomBar->setActive(true);
    // These two lines restore the defaults that the flags are declared with.
    movePlayer = doLandSounds = true;
    usingCheckpoint = landed = takeOff = playerHere = rotateToPlayer = false;
}

// Started whenever the pod is enabled, and waits for the end of the frame before it looks for the
// weather and the lights. Each may be none. In a scene with a staticPlanetLoad the weather is not
// turned on.
Routine podManager::restoreOutdoors()
{
    co_await endOfFrame();
    if (const auto weather = weatherManager::weatherSys(); weather && !staticPlanetLoad::load)
        weather->turnOnWeather();
    if (weatherLight::light)
        weatherLight::light->fadeInLight();
    if (indoorLight::light)
        indoorLight::light->turnOffIndoorLight();
}

// Leaves the player where she is and silences the landing. `usingCheckpoint` stays set when the
// timer runs out, as it is meant for the next drop point. A failure is only logged, and skips the
// steps after it.
void podManager::checkpointOverride()
{
    try {
        if (const auto weather = weatherManager::weatherSys())
            weather->audioDelay = 0;
        cancelMovePlayer();
        stopLandSounds();
        start(endOverride());
        playerHere = false;
        usingCheckpoint = true;
    } catch (const std::exception& failure) {
        Log::warning("Exception in podManager checkpoint override [{}].", failure.what());
    }
}

Routine podManager::endOverride()
{
    co_await seconds(overrideTime);
    movePlayer = doLandSounds = true;
}

// Releases her before clearing the flag, and brings back the bar that takeAboard hid.
void podManager::cancelMovePlayer()
{
    releasePlayer();
    movePlayer = false;
    bottomBar->setActive(true);
}

// As a child of the pod she follows its every move until releasePlayer detaches her.
void podManager::takeAboard()
{
    player->setParent(object());
    player->setPosition(location());
    player->setRotation(object().rotation());
    bottomBar->setActive(false);
}

void podManager::releasePlayer()
{
    // Only a player attached to this pod is detached. One who stands free or hangs on something
    // else is left alone.
    if (player && player->parent() == &object())
        player->get<playerControls>()->detach();
}

void podManager::controlPlayer(bool state)
{
    if (player)
        player->get<playerControls>()->playerCanMove(state);
}

Routine podManager::openDoor()
{
    if (doLandSounds)
        doSound(doorSequence);
    // The flags are read again after this wait, so an override during these two seconds still
    // silences the unlocking and leaves the player's controls untouched.
    co_await seconds(doorDelay);
    airlockParticle->play();
    get<Animator>()->setBool("open", true);
    if (doLandSounds) {
        doSound(doorUnlock);
        doSound(gasHiss);
    }
    if (movePlayer)
        controlPlayer(true);
}

// Unlike openDoor, this plays its sounds whatever `doLandSounds` says.
void podManager::closeDoor()
{
    airlockParticle->play();
    get<Animator>()->setBool("open", false);
    for (const Asset<AudioClip>& clip : {doorUnlock, gasHiss, launchSound})
        doSound(clip);
}

void podManager::resetDisplay()
{
    screenM->doReset();
}

void podManager::activateDamageTrigger(bool state)
{
    if (damageTrigger)
        damageTrigger->setActive(state);
}

void podManager::doSound(const Asset<AudioClip>& clip)
{
    // One-shots overlap, so the clips that closeDoor starts together are all heard.
    if (const Ref<AudioSource> source = get<AudioSource>())
        source->playOneShot(clip);
}

void podDamage::onTriggerEnter(Collider& other)
{
    // Sends the damage as a message, so whatever on the enemy answers "gotHit" decides what it
    // does.
    if (other.object().hasTag("Enemy"))
        other.object().broadcast("gotHit", crushDamage);
}

Routine stopDropPod::cancelBoarding()
{
    // The pod is looked up after the wait, and may be none.
    co_await seconds(cancelDelay);
    if (const auto pod = podManager::pod())
        pod->checkpointOverride();
}
