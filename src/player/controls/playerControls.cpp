/*
 * Runs the player's frame and its life across scenes. A frame clears the input, gathers touches
 * and devices, turns the view, updates the ball or walking form and then moves, each step working
 * on members that earlier ones filled. Creation sets the shared player and controller and leaves
 * the player unable to move until playerCanMove(true). Disabling and scene unloading both drop
 * held inputs and end timed states; unloading also frees the player from a vehicle, a camera lock,
 * water and a parent that would be destroyed.
 */
#include "player/controls/playerControls.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Graphic.h"
#include "foundation/saves/saveManager.h"
#include "player/health/playerHealth.h"
#include "player/placement/staticRecoverPlayer.h"
#include "player/weapons/playerWeapons.h"
#include "space/pod/podManager.h"
#include "ui/audio/musicManager.h"
#include "ui/input/mouseManager.h"

namespace {

const Registered<playerControls> registered;

constexpr float runSpeedUpgrade = 1.25f;
// Added per trinket, not compounded: three give 1 + 3 * 0.15 = 1.45, and with the run upgrade a
// speed of 11 becomes 11 * 1.25 * 1.45, about 19.9.
constexpr float speedPerCapacitor = 0.15f;
constexpr float lowestHeight = -1000;

} // namespace

void playerControls::describe(Type<playerControls>& type)
{
    type.field("speed", &playerControls::speed)
        .field("minY", &playerControls::minY)
        .field("maxY", &playerControls::maxY)
        .field("glideBoots", &playerControls::glideBoots)
        .field("layerMask", &playerControls::layerMask)
        .field("cam", &playerControls::cam)
        .field("playerModel", &playerControls::playerModel)
        .field("quelliumBall", &playerControls::quelliumBall)
        .field("freezeModel", &playerControls::freezeModel)
        .field("iceBreakParticle", &playerControls::iceBreakParticle)
        .field("bubbles", &playerControls::bubbles)
        .field("splashParticle", &playerControls::splashParticle)
        .field("underwater", &playerControls::underwater)
        .field("startJoy", &playerControls::startJoy)
        .field("endJoy", &playerControls::endJoy)
        .field("glideSrc", &playerControls::glideSrc)
        .field("jumpSound", &playerControls::jumpSound)
        .field("landSound", &playerControls::landSound)
        .field("waterSplash", &playerControls::waterSplash)
        .field("waterEmerge", &playerControls::waterEmerge)
        .field("music", &playerControls::music)
        .field("map", &playerControls::map);

    type.state("gravity", &playerControls::gravity)
        .state("canAim", &playerControls::canAim)
        .state("canJump", &playerControls::canJump)
        .state("isPaused", &playerControls::isPaused)
        .state("usingController", &playerControls::usingController)
        .state("gliding", &playerControls::gliding)
        .state("frozen", &playerControls::frozen)
        .state("quelliumForm", &playerControls::quelliumForm)
        .state("speedModifier", &playerControls::speedModifier)
        .state("usingGravity", &playerControls::usingGravity)
        .state("inVehicle", &playerControls::inVehicle);

    // Senders reach these methods by the quoted name, as readButtons does with "fingerRaycast".
    // The names are plain text, so the compiler does not notice when a renamed method and its
    // senders no longer agree.
    type.message("playerCanMove", &playerControls::playerCanMove)
        .message("playerCanAim", &playerControls::playerCanAim)
        .message("setGravityState", &playerControls::setGravityState)
        .message("setPause", &playerControls::setPause)
        .message("setScanState", &playerControls::setScanState)
        .message("setCharacterControllerState", &playerControls::setCharacterControllerState)
        .message("updateUpgrade", &playerControls::updateUpgrade)
        .message("doJump", &playerControls::doJump)
        .message("releaseJump", &playerControls::releaseJump)
        .message("forceJump", &playerControls::forceJump)
        .message("startGlide", &playerControls::startGlide)
        .message("stopGlide", &playerControls::stopGlide)
        .message("checkForAction", &playerControls::checkForAction)
        .message("addSwingVelocity", &playerControls::addSwingVelocity)
        .message("enteredVelocityTrigger", &playerControls::enteredVelocityTrigger)
        .message("exitedVelocityTrigger", &playerControls::exitedVelocityTrigger)
        .message("playerFellThroughMap", &playerControls::playerFellThroughMap)
        .message("addDebugResources", &playerControls::addDebugResources)
        .message("enteredWater", &playerControls::enteredWater)
        .message("exitedWater", &playerControls::exitedWater)
        .message("setQuelliumFormState", &playerControls::setQuelliumFormState)
        .message("setToQuelliumBall", &playerControls::setToQuelliumBall)
        .message("ForceQuelliumModeOff", &playerControls::ForceQuelliumModeOff)
        .message("doFreeze", &playerControls::doFreeze)
        .message("cancelFreeze", &playerControls::cancelFreeze)
        .message("playerFrozen", &playerControls::playerFrozen)
        .message("exitVehicle", &playerControls::exitVehicle)
        .message("fastExitVehicle", &playerControls::fastExitVehicle)
        .message("finishVehicleExit", &playerControls::finishVehicleExit)
        .message("lockPlayerAndCamera", &playerControls::lockPlayerAndCamera)
        .message("unlockPlayerAndCamera", &playerControls::unlockPlayerAndCamera)
        .message("camTeleportLerp", &playerControls::camTeleportLerp);
}

// Not left to the first run: the menu hides the player before that, and a scene's own first runs already need it.
void playerControls::onCreate()
{
    // The first one created becomes the player; a later one does not take its place while it
    // exists.
    if (!player)
        player = object();
    controller = get<CharacterController>();
    pWeapons = get<playerWeapons>();
    // This also tells playerHealth, which must sit on the same object, that the player cannot be
    // hurt yet.
    playerCanMove(false);
    Scenes::unloading().add(this, &playerControls::leaveScene);
}

void playerControls::onEnable()
{
    // Both saved values are read again at each enabling, so what was bought or found while the
    // player was hidden counts from here on.
    updateUpgrade();
    readTrinkets();
    exitedWater(false);
    mouseManager::setAiming(*this, true);
}

// A hidden player sees no release of a button or finger.
void playerControls::onDisable()
{
    releaseJump();
    releaseStick();
    endTimedStates();
}

// While the inventory pauses her, the inputs of the frame before it opened are not kept: she would walk on blind, and
// the view would go on turning behind the screen. She stands where she is until it closes (see move).
void playerControls::update()
{
    // Input lasts one frame. The stick writes x and z only when it is tilted far enough, so
    // without this reset a stick moved back to its centre would leave her walking.
    x = z = 0;
    lookMove = {};
    takeMouseMovement();
    if (!isPaused) {
        // Touches come before devices: a touch clears usingController, and a key, mouse or
        // controller used in the same frame sets it again and overwrites x, z and the look input.
        readTouches();
        applyGravity();
        updateJump();
        readDevices();
        updateIceShell();
    }
    // Outside the pause check, so that a jump or shot button let go while the inventory is open
    // still ends the jump or the shot.
    readReleases();
    look();
    if (quelliumForm)
        updateBallForm();
    else
        updateWalkingForm();
    move();
    if (object().position().y < lowestHeight)
        playerFellThroughMap();
}

// Whatever has hold of the player is about to be destroyed, and would never let go.
void playerControls::leaveScene()
{
    // A player already kept across loads needs no rescue. Otherwise it leaves its parent and keeps
    // only its heading, so angles of (10, 90, 5) become (0, 90, 0), and a scale taken from the
    // parent is reset.
    if (!object().isKeptAcrossLoads()) {
        detach();
        object().setLocalScale(Vec3::one);
        object().setEulerAngles({0, object().eulerAngles().y, 0});
    }
    if (inVehicle)
        finishVehicleExit();
    if (cameraLocked)
        unlockPlayerAndCamera();
    releaseJump();
    if (inWater)
        exitedWater(false);
    // From here on, whatever the old scene's triggers and vehicles had set goes back to its
    // default, since their exit calls will not come.
    canExitVehicle = true;
    usingGravity = true;
    inTunnel = false;
    gravity = 0;
    addedVelocity = realtimeAddedVel = {};
    endTimedStates();
}

// Each of these waits for a routine to end it.
void playerControls::endTimedStates()
{
    // The routines that would have ended the swing, the freeze and the ice effect stop here, so
    // their results have to be set by hand below.
    stopAllRoutines();
    swingVelocity = {};
    frozen = false;
    if (iceBreakParticle)
        iceBreakParticle->setActive(false);
    // The delayed switching off of the ball may have been cut short, so the ball is matched to the
    // form directly.
    if (quelliumBall)
        quelliumBall->setActive(quelliumForm);
}

void playerControls::detach()
{
    object().setParent(nullptr);
    object().keepAcrossLoads();
}

void playerControls::playerCanMove(bool state)
{
    canMove = state;
    get<playerHealth>()->canGetHurt(state);
    // Giving movement back also gives aiming back, but taking it away leaves aiming as it was: a
    // player who must not look around needs playerCanAim(false) as well.
    if (state)
        canAim = true;
}

void playerControls::setCharacterControllerState(bool state)
{
    controller->setEnabled(state);
}

void playerControls::updateUpgrade()
{
    // Any level above zero gives the same bonus; higher levels do not add to it.
    speedModifier = saveManager::GetInt("runSpeed") > 0 ? runSpeedUpgrade : 1;
}

void playerControls::readTrinkets()
{
    speedMultiplier = 1 + speedPerCapacitor * static_cast<float>(saveManager::GetInt("trinketCapacitor"));
}

void playerControls::playerFellThroughMap()
{
    // Otherwise the speed gathered in the fall would carry on at the new position.
    gravity = 0;
    // The recovery point goes before the pod. With neither, the player stays where it is, and
    // update calls this again in the next frame while it is still below the lowest height.
    if (staticRecoverPlayer::manager)
        object().setPosition(staticRecoverPlayer::manager->recoverPosition());
    else if (const auto pod = podManager::pod())
        object().setPosition(pod->object().position());
}

void playerControls::doSound(const Asset<AudioClip>& sound)
{
    get<AudioSource>()->playOneShot(sound);
}
