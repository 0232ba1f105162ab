// Turning the turret, locking on, and where the next shot will go.

#include "engine/audio/AudioSource.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "player/projectiles/AimedShot.h"
#include "space/combat/artilleryRoom.h"
#include "space/combat/combatCamera.h"
#include "ui/options/optionsManager.h"

namespace {

// Look input counts in frames of this rate.
constexpr float lookRate = 60;
constexpr float lookSmoothing = 16;
// Stops short of straight up or down, where yaw and roll can no longer be told apart and the yaw
// that turn() reads back from the angles would be unreliable.
constexpr float steepestPitch = 89;
constexpr float longestTap = 0.2f;
constexpr float restFOV = 60;
constexpr float zoomedFOV = 40;

Vec2 inversion()
{
    return {1, optionsManager::invertShipValue == 1 ? -1.f : 1.f};
}

// On a 1200 by 900 screen this is x from 900 and y up to 300. Touches there belong to the fire
// button and must not turn the view.
bool isInFireCorner(Vec2 point)
{
    return point.x >= 0.75f * Screen::size().x && point.y <= Screen::size().y / 3;
}

} // namespace

// Later sources overwrite earlier ones: touches replace the axes, and a followed target replaces
// both. The factor is 1 at 60 frames a second and 2 at 30, so a held stick turns equally far per
// second.
void artilleryRoom::readLook()
{
    const Vec2 axes{Input::axis("LookHorizontal"), Input::axis("LookVertical")};
    lookMove = axes * optionsManager::aimOptions() * inversion() * (lookRate * lookSpeed * Time::delta());
    if (axes != Vec2{})
        sensitivity = {restSensitivity, restSensitivity};
    readTouches();
    if (touching)
        touchCounter += Time::delta();

    if (followingTarget && targetingTarget) {
        const Vec3 offCentre = cam->worldToScreen(targetingTarget->position()) - toVec3(Screen::center());
        // Counted in frames of the look rate like the axes, so that following turns as fast at any frame rate.
        lookMove = offCentre.normalized().xy() * (lookRate * Time::delta());
    }
}

void artilleryRoom::readTouches()
{
    for (const Touch& touch : Input::touches()) {
        sensitivity = optionsManager::pixelSensitivity();
        if (isInFireCorner(touch.position))
            continue;
        if (touch.phase == Touch::Phase::began) {
            touching = true;
            touchCounter = 0;
        } else if (touch.phase == Touch::Phase::ended) {
            touching = false;
            // A touch of 0.15 seconds is a tap and toggles following; one of 0.2 or more was a
            // look. Following can only be switched on while a target is locked.
            if (touchCounter < longestTap)
                toggleFollowing();
        }
        // A finger at rest sets zero, so it also cancels any axis input from this frame.
        lookMove = touch.phase == Touch::Phase::moved ? touch.movement : Vec2{};
    }
}

void artilleryRoom::cancelTap()
{
    touching = false;
    // Any value above longestTap will do: lifting the finger then no longer counts as a tap.
    touchCounter = 1;
}

void artilleryRoom::turn()
{
    const Vec2 mouse = Screen::isMouseCaptured() ? Input::mouseMovement() * inversion() : Vec2{};
    const Vec2 mouseTurn = mouse * optionsManager::pixelSensitivity();
    // Measured before lookLerp catches up below: the gap between wanted and smoothed motion drives
    // the loudness, so sudden movements are heard most.
    turnVolume = lerp(turnVolume, distance(lookMove, lookLerp) + mouseTurn.length(), 3 * Time::delta());
    turning->volume = clamp01(turnVolume) * optionsManager::sfxValue;

    lookLerp = lerp(lookLerp, lookMove, lookSmoothing * Time::delta());
    // Mouse motion is added after the smoothing and with its own sensitivity, so it acts at once
    // while sticks and touches glide.
    const Vec2 step = lookLerp * sensitivity + mouseTurn;
    rotY = clamp(rotY + step.y, -steepestPitch, steepestPitch);
    // A positive x angle tips the view down, hence the minus on the upward pitch.
    roomPivot->setRotation(Quat::euler(-rotY, roomPivot->localEulerAngles().y + step.x, 0));
}

void artilleryRoom::aim()
{
    const SceneObject& eye = cam->object();
    Vec3 direction = eye.forward();
    if (targetingTarget) {
        direction = (targetingTarget->position() - eye.position()).normalized();
        const Vec2 mark = cam->worldToScreen(targetingTarget->position()).xy();
        reticule->setPosition(toVec3(mark));
        // The lock is lost once the target leaves the lock area. The direction was already taken,
        // so this frame's shot still goes toward it.
        if (!combatCamera::isInLockArea(mark)) {
            targeting = false;
            targetingTarget = nullptr;
        }
    } else if (targeting) {
        // It has been destroyed.
        targeting = followingTarget = false;
    } else {
        reticule->setLocalPosition(Vec3::zero);
    }
    // An offset from the eye, not a point in the world. An accuracy of 90 passes 10 to scatter(),
    // and 100 passes 0.
    bulletPath = direction * AimedShot::aimDistance + AimedShot::scatter(100 - activeWeapon().curAccuracy);
}

void artilleryRoom::moveCamera()
{
    // The camera leans with the look input and eases back as it stops: an input of 0.5 at the
    // default sensitivity aims for 5 degrees.
    const Quat sway = Quat::euler(-lookMove.y * cameraSensitivity, lookMove.x * cameraSensitivity, 0);
    cam->object().setLocalRotation(lerp(cam->object().localRotation(), sway, 4 * Time::delta()));
    cam->fieldOfView = lerp(cam->fieldOfView, zooming ? zoomedFOV : restFOV, 3.5f * Time::delta());
}

void artilleryRoom::setZoom(bool on)
{
    zooming = on;
    zoomCounter = 0;
}

void artilleryRoom::getTargetingTarget(Ref<SceneObject> enemy)
{
    // The first lock holds; another enemy can take it only after aim() has released this one.
    if (targeting)
        return;
    Log::info("targeting: {}", enemy->name());
    targetingTarget = enemy;
    targeting = true;
}

void artilleryRoom::getTarget(Ref<SceneObject> enemy)
{
    SceneObject& arrow = instantiateUnder(*arrowPivot, *arrowPivot->parent());
    // The copy gets its enemy before it is activated, so it has something to point at from its
    // first active frame.
    arrow.get<arrowPoint>()->getTargets(enemy, object());
    arrow.setActive(true);
}
