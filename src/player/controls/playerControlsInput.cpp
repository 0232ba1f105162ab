// What the player's fingers, keys, mouse and controller ask for, and the view that follows from it.

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "player/controls/playerControls.h"
#include "player/weapons/playerWeapons.h"
#include "player/weapons/weaponsPopup.h"
#include "ui/input/mouseManager.h"
#include "ui/options/optionsManager.h"
#include "ui/pause/screenshotManager.h"

namespace {

// The on-screen stick, in pixels.
constexpr float stickRadius = 60;
constexpr float stickSlack = 30;
constexpr float stickTravel = 100;
// A mere tap does not show it.
constexpr float stickShowDelay = 0.15f;

constexpr float lookStickRate = 120;
constexpr float lookSmoothing = 16;
constexpr float slowestLookTimeScale = 0.1f;
constexpr float lockedPitch = 45;
constexpr float actionRange = 100;
constexpr int weaponKeys = 9;

Vec2 stickSensitivity()
{
    return optionsManager::aimOptions() * 0.4f + Vec2{0.01f, 0.01f};
}

float headBobRoll(float forwardVelocity)
{
    return optionsManager::headBobValue == 1 ? std::sin(Time::now() * 8) * clamp(forwardVelocity, 0, 10) / 20 : 0;
}

void easeRotation(SceneObject& object, Quat target, float rate)
{
    object.setLocalRotation(lerp(object.localRotation(), target, Time::delta() * rate));
}

void closePopupOnRequest()
{
    const auto popup = weaponsPopup::popup;
    if (popup && popup->isActive && (Input::pressed("TabLeft") || Input::pressed("Cancel")))
        popup->closePopup();
}

} // namespace

// The left half of the screen is the move stick and the right half the look pad.
void playerControls::readTouches()
{
    const auto touches = Input::touches();
    if (std::ranges::find(touches, curTouch, &Touch::finger) == touches.end())
        releaseStick();

    const float halfWidth = std::floor(Screen::size().x / 2);
    for (const Touch& touch : touches) {
        usingController = false;
        if (touch.position.x < halfWidth) {
            readStickTouch(touch);
            continue;
        }
        if (touches.size() == 1)
            releaseStick();
        if (touch.position.x > halfWidth) {
            sensitivity = optionsManager::pixelSensitivity();
            if (touch.phase == Touch::Phase::moved)
                lookMove = touch.movement;
        }
    }
}

void playerControls::readStickTouch(const Touch& touch)
{
    if (touch.phase == Touch::Phase::began && !usingJoystick && !Pointer::isOverWidget(touch.position)) {
        usingJoystick = true;
        curTouch = touch.finger;
        leftStickStart = touch.position;
        startJoy->object().setPosition(toVec3(leftStickStart));
        start(showStickSoon());
    }
    if (touch.finger != curTouch)
        return;

    const Vec2 offset = touch.position - leftStickStart;
    const float option = optionsManager::moveValue;
    if (offset.length() > stickRadius * (1 - option)) {
        const Vec2 tilt = offset.normalized() * clamp((offset.length() - stickSlack) / stickTravel, 0.1f * option, 1);
        x = tilt.x;
        z = tilt.y;
    }
    endJoy->object().setPosition(toVec3(leftStickStart) + clampLength(toVec3(offset), stickRadius));
}

void playerControls::releaseStick()
{
    curTouch = -1;
    usingJoystick = false;
    showStick(false);
}

void playerControls::showStick(bool shown)
{
    for (const Ref<Image>& image : {startJoy, endJoy})
        if (image)
            image->setEnabled(shown);
}

Routine playerControls::showStickSoon()
{
    co_await seconds(stickShowDelay);
    showStick(usingJoystick);
}

// The movement came in before anything of this frame ran, so what it turns is asked of the frame's start: the capture
// is only let go after every update, and the frame's time step was set when the frame began. A screen that opens
// in this frame, the inventory by pausing the player and a list or menu by stopping time, does not lose it.
void playerControls::takeMouseMovement()
{
    if (Screen::isMouseCaptured() && Time::delta() > 0)
        mouseToTurn += Input::mouseMovement();
}

void playerControls::readDevices()
{
    if (Input::used(InputDevice::keyboard) || Input::used(InputDevice::mouse) || Input::used(InputDevice::controller))
        usingController = true;
    if (!usingController)
        return;
    if (Time::scale() == 0)
        return closePopupOnRequest();
    // Time has only just been restarted, by a press that has done its job.
    if (Time::delta() == 0)
        return;

    x = Input::axis("MoveHorizontal");
    z = Input::axis("MoveVertical");
    sensitivity = stickSensitivity();
    lookMove = Vec2{Input::axis("LookHorizontal"), Input::axis("LookVertical")} * optionsManager::aimOptions() *
               (Time::delta() * lookStickRate);
    // A vehicle has its own uses for them.
    if (!inVehicle)
        readButtons();
}

void playerControls::readButtons()
{
    if (Input::pressed("Jump"))
        doJump();
    if (Input::pressed("TabRight") || (Input::pressed("Target") && !Pointer::isOnWidget()))
        object().broadcast("fingerRaycast", Screen::center());
    if (Input::pressed("Action") && !screenshotManager::isInUse())
        checkForAction();
    // On a map or in a shop these buttons zoom, turn pages and move the focus.
    if (!mouseManager::isScreenOpen())
        readWeaponButtons();
}

void playerControls::readWeaponButtons()
{
    if (Input::pressed("Shoot") && !Pointer::isOnWidget())
        pWeapons->mobileButtonDown();
    if (Input::pressed("TabLeft") && weaponsPopup::popup)
        weaponsPopup::popup->openPopup();
    if (Input::pressed("DpadLeft"))
        pWeapons->cycleWeaponsLeft();
    if (Input::pressed("DpadRight"))
        pWeapons->cycleWeaponsRight();
    if (Input::pressed("DpadDown"))
        pWeapons->cycleLastWeapon();
    for (int number = 0; number < weaponKeys; ++number)
        if (Input::pressed(static_cast<Key>(static_cast<int>(Key::digit1) + number)))
            pWeapons->pressedWeaponNum(number);
}

void playerControls::readReleases()
{
    if (!usingController)
        return;
    if (Input::released("Jump"))
        releaseJump();
    if (Input::released("Shoot") || (pWeapons->shooting && !Input::held("Shoot")))
        pWeapons->mobileButtonUp();
}

// Escape is also Pause, and a Cancel that has closed a screen is used up.
bool playerControls::isDropPressed()
{
    return Input::pressed("Cancel") && !Input::pressed("Pause") && Time::delta() > 0 && !mouseManager::isScreenOpen();
}

void playerControls::checkForAction()
{
    pWeapons->dropCarryingObject();
    // Through the volumes round it, to what answers.
    if (const auto hit =
            Physics::raycastFor("doRaycastEvent", 1.f, {cam->position(), cam->forward()}, actionRange, layerMask)) {
        Log::info("HIT: {}", hit->object().name());
        hit->object().send("doRaycastEvent", hit->distance);
    }
}

void playerControls::look()
{
    // The sticks and the touch pad turn while time runs fast enough. The mouse moved before anything of this frame
    // ran: it turns if time ran so when the frame began, though a press of this frame may have stopped it since.
    const bool timeRuns = Time::scale() > slowestLookTimeScale;
    const bool mouseTurns = Time::delta() > slowestLookTimeScale * Time::realDelta();
    // The mouse's movement is paid out in full however the frames fall, so a distance always turns the same angle;
    // when time has just been stopped, what is left is paid out at once, as the view stands still from now on.
    const float share = clamp01(Time::delta() * lookSmoothing);
    const Vec2 mouse = mouseToTurn * (optionsManager::mouseSmoothValue == 1 && timeRuns ? share : 1);
    mouseToTurn -= mouse;
    smoothedLookMove = lerp(smoothedLookMove, lookMove, share);
    lookLerp = smoothedLookMove + mouse;

    if (cameraLocked) {
        easeRotation(*cam, Quat::euler(lockedPitch, 0, 0), 4);
    } else if (!controller->isEnabled()) {
        if (targetVehicle)
            easeRotation(*cam, Quat::identity, 6);
    } else if (canAim && (timeRuns || mouseTurns)) {
        const Vec2 turn = (timeRuns ? smoothedLookMove * sensitivity : Vec2{}) +
                          (mouseTurns ? mouse * optionsManager::pixelSensitivity() : Vec2{});
        // In the world's frame, or standing on a platform that is turned would add its angle every frame.
        object().setEulerAngles({0, object().eulerAngles().y + turn.x, 0});
        rotY = clamp(rotY + turn.y, minY, maxY);

        const Vec3 velocity = object().directionToLocal(controller->velocity());
        strafeVelocity = velocity.x;
        cam->setLocalEulerAngles({optionsManager::invertValue != 0 ? rotY : -rotY, 0, headBobRoll(velocity.z)});
    }
}
