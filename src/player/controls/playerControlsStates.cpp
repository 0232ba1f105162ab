// Water, the ball form, the freeze, vehicles and the teleport lock.

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "ui/audio/musicManager.h"
#include "ui/hud/uiManager.h"
#include "world/vehicles/basicVehicle.h"

namespace {

constexpr float waterEntryGravity = -0.25f;

constexpr float ballTime = 20;
constexpr float ballLingerTime = 0.5f;
constexpr float ballCameraHeight = 0.25f;
constexpr float ballCameraNearest = 0.5f;
constexpr float ballCameraWallGap = 0.1f;
constexpr float ballCameraRange = 10;
// How fast the body and the camera change between the forms.
constexpr float formEasing = 5;
constexpr float cameraHomeDistance = 0.005f;

constexpr float freezeTime = 5;
constexpr float iceBreakTime = 2;
constexpr float openShellScale = 2.5f;
// Opened this far, the shell has left the view.
constexpr float unseenShellScale = 2.4f;
constexpr float shellEasing = 8;

constexpr float fastestVehicleExit = 5;

constexpr Vec3 teleportCameraPosition{0, 1.5f, -2.5f};
constexpr float modelScale = 1.35f;
constexpr float modelShrinkDelay = 1.25f;
constexpr float modelShrinkRate = 3;

// Covers a share of the remaining way each frame, about a twelfth at 60 frames a second, so it
// slows near the target and comes close without landing on it.
void easePosition(SceneObject& object, Vec3 target)
{
    object.setLocalPosition(lerp(object.localPosition(), target, Time::delta() * formEasing));
}

} // namespace

void playerControls::showMap(bool shown)
{
    if (map)
        map->setActive(shown);
}

void playerControls::enteredWater()
{
    gravity = waterEntryGravity;
    inWater = true;
    bubbles->play();
    bubbles->get<AudioSource>()->play();
    if (music)
        music->enteredWater();
    doSound(waterSplash);
    underwater->setActive(true);
    showMap(false);
}

void playerControls::exitedWater(bool useParticle)
{
    // Comes before inWater is cleared: startGlide refuses in water, so surfacing with jump held
    // gives no glide here. The next updateJump finds inWater false and uses the full jump on land,
    // not the weaker swim stroke.
    if (holdingJump)
        forceJump();
    inWater = false;
    bubbles->stop();
    bubbles->get<AudioSource>()->stop();
    if (music)
        music->exitedWater();
    if (useParticle) {
        doSound(waterEmerge);
        splashParticle->play();
    }
    underwater->setActive(false);
    showMap(true);
}

// Switching on takes effect at once. Switching off clears quelliumForm now, but leaves the ball
// visible and the weapon holstered until delayTurnOffBall finishes the change half a second later.
void playerControls::setQuelliumFormState(bool state)
{
    quelliumForm = state;
    if (!state) {
        start(delayTurnOffBall());
        doneLerping = false;
        return;
    }
    quelliumBall->setActive(true);
    quelliumBallCounter = ballTime;
    pWeapons->holsterWeapon();
    pWeapons->dropTempWeapon();
    pWeapons->dropCarryingObject();
}

void playerControls::setToQuelliumBall()
{
    // Without this test a second call would refill the 20 seconds.
    if (!quelliumForm)
        setQuelliumFormState(true);
}

void playerControls::ForceQuelliumModeOff()
{
    quelliumForm = doneLerping = false;
    quelliumBall->setActive(false);
    pWeapons->unholsterWeapon();
}

Routine playerControls::delayTurnOffBall()
{
    co_await seconds(ballLingerTime);
    // The form may have been switched on again during the wait, and then the ball has to stay.
    if (!quelliumForm)
        ForceQuelliumModeOff();
}

void playerControls::updateBallForm()
{
    // The camera trails further the faster the ball rolls, but never through a wall.
    const float trail = ballCameraNearest + clamp01(controller->velocity().length() / (fullSpeed() * ballSpeedFactor));
    const float height = inTunnel ? 0 : ballCameraHeight;
    const Ray back{quelliumBall->position(), cam->position() - quelliumBall->position()};
    const auto wall = Physics::raycast(back, ballCameraRange, layerMask, Triggers::ignore);
    // The trail runs from 0.5 at rest to 1.5 at full speed. The wall check follows the easing so
    // that it has the last word: with a wall 0.8 away and a trail of 1, the camera goes to 0.1 -
    // 0.8 = -0.7, just in front of the wall.
    easePosition(*cam, {0, height, -trail});
    if (wall && wall->distance <= trail)
        cam->setLocalPosition(cam->localPosition().withZ(ballCameraWallGap - wall->distance));

    easeBodyTowards(0.2f, 0.4f, Vec3::up);
    // The count runs on below zero in a tunnel, and the form ends in the first frame outside,
    // where the body has room to grow back to its height of 2.
    quelliumBallCounter -= Time::delta();
    if (quelliumBallCounter < 0 && !inTunnel)
        setQuelliumFormState(false);
    if (!pWeapons->holstered)
        pWeapons->holsterWeapon();
}

// The camera is in one of three states: pulled out by the teleport lock, on its way home, or home.
// Once doneLerping is set its position is left alone, so code that moves the camera away must
// clear the flag to bring it back.
void playerControls::updateWalkingForm()
{
    if (lerpCamera) {
        easePosition(*cam, teleportCameraPosition);
    } else if (!doneLerping) {
        // Easing alone would never quite reach zero, so within 0.005 the camera is snapped home
        // and the work stops.
        doneLerping = cam->localPosition().length() < cameraHomeDistance;
        easePosition(*cam, Vec3::zero);
        if (doneLerping)
            cam->setLocalPosition(Vec3::zero);
    }
    easeBodyTowards(0.5f, 2, Vec3::zero);
}

void playerControls::easeBodyTowards(float radius, float height, Vec3 center)
{
    const float share = Time::delta() * formEasing;
    controller->setRadius(lerp(controller->radius(), radius, share));
    controller->setHeight(lerp(controller->height(), height, share));
    controller->setCenter(lerp(controller->center(), center, share));
}

// Ends through thawLater after 5 seconds or through an earlier cancelFreeze. A second call while
// frozen neither restarts nor extends the time.
void playerControls::doFreeze()
{
    if (frozen)
        return;
    frozen = true;
    playerFrozen(true);
    canAim = false;
    start(thawLater());
}

Routine playerControls::thawLater()
{
    co_await seconds(freezeTime);
    cancelFreeze();
}

void playerControls::cancelFreeze()
{
    // Both the timer and an early cancel end here; whichever comes second finds frozen already
    // false and plays no second ice break.
    if (!frozen)
        return;
    frozen = false;
    playerFrozen(false);
    canAim = true;
    start(showIceBreak());
}

Routine playerControls::showIceBreak()
{
    iceBreakParticle->setActive(true);
    co_await seconds(iceBreakTime);
    iceBreakParticle->setActive(false);
}

void playerControls::updateIceShell()
{
    // A debug key: it only shows the shell.
    if (Input::pressed(Key::z))
        frozen = !frozen;
    // The shell closes in from 2.5 to 1 and opens the same way back. It approaches 2.5 without
    // reaching it, so it is hidden from 2.4 on, about a third of a second after the thaw.
    const float scale = lerp(freezeModel->localScale().x, frozen ? 1 : openShellScale, Time::delta() * shellEasing);
    freezeModel->setLocalScale(Vec3::one * scale);
    freezeModel->setActive(scale < unseenShellScale);
}

void playerControls::showVehicleBar(bool shown)
{
    if (const auto hud = uiManager::manager) {
        hud->setBottomBarState(!shown);
        hud->setBottomBarVehicleState(shown);
    }
}

// Each change made here is undone in finishVehicleExit, so a step added to one needs its
// counterpart in the other.
void playerControls::enteredVehicle(Ref<basicVehicle> vehicle)
{
    inVehicle = true;
    targetVehicle = vehicle;
    playerCanMove(false);
    setCharacterControllerState(false);
    showVehicleBar(true);
    pWeapons->holsterWeapon();
    pWeapons->HideWeapons();
}

bool playerControls::mayExitVehicle() const
{
    return canExitVehicle && targetVehicle && targetVehicle->getMagnitude() <= fastestVehicleExit;
}

// Asks the vehicle to let the player out, and does nothing while it moves faster than 5. The
// player's own state is restored by finishVehicleExit.
void playerControls::exitVehicle()
{
    if (!mayExitVehicle())
        return;
    targetVehicle->playerExit();
    // With no target left, mayExitVehicle turns down a repeated request.
    targetVehicle = nullptr;
}

// Only a rider leaves: on foot, this would set free a player whom a cutscene or a race has stopped.
void playerControls::fastExitVehicle()
{
    if (!inVehicle)
        return;
    canExitVehicle = true;
    // exitVehicle clears targetVehicle on its own, so a rider may have none by now;
    // finishVehicleExit must run all the same.
    if (targetVehicle)
        targetVehicle->forcePlayerExit();
    finishVehicleExit();
}

void playerControls::finishVehicleExit()
{
    detach();
    inVehicle = false;
    targetVehicle = nullptr;
    playerCanMove(true);
    setCharacterControllerState(true);
    showVehicleBar(false);
    pWeapons->unholsterWeapon();
    pWeapons->RevealWeapons();
}

// Turns the view to the player's own model: lerpCamera makes updateWalkingForm draw the camera out
// to 1.5 above and 2.5 behind, while shrinkModel makes the model vanish. It holds until
// unlockPlayerAndCamera.
void playerControls::lockPlayerAndCamera()
{
    if (uiManager::manager)
        uiManager::manager->setUICanvasState(false);
    showMap(false);
    setCharacterControllerState(false);
    cameraLocked = lerpCamera = true;
    playerCanMove(false);
    pWeapons->holsterWeapon();
    // An earlier shrinkModel left the scale at 0, so it is set anew before the model is shown.
    playerModel->setLocalScale(Vec3::one * modelScale);
    playerModel->setActive(true);
    start(shrinkModel());
}

void playerControls::unlockPlayerAndCamera()
{
    if (uiManager::manager)
        uiManager::manager->setUICanvasState(true);
    showMap(true);
    setCharacterControllerState(true);
    rotY = 0;
    // Clearing doneLerping along with lerpCamera sends the camera home from the teleport position.
    cameraLocked = lerpCamera = doneLerping = false;
    playerCanMove(true);
    pWeapons->unholsterWeapon();
    playerModel->setActive(false);
}

void playerControls::levelView()
{
    rotY = 0;
    // The smoothed value is cleared too, so no earlier look movement is left over to turn the
    // level view.
    lookMove = smoothedLookMove = {};
    if (cam)
        cam->setLocalEulerAngles({0, 0, 0});
}

Routine playerControls::shrinkModel()
{
    co_await seconds(modelShrinkDelay);
    // After the delay the model takes 1.35 / 3 = 0.45 s to vanish, so it is gone about 1.7 s after
    // the lock. The constant step can reach 0 and end the loop, which a lerp might not.
    for (float scale = modelScale; scale > 0;) {
        scale = moveTowards(scale, 0, modelShrinkRate * Time::delta());
        playerModel->setLocalScale(Vec3::one * scale);
        co_await nextFrame();
    }
}
