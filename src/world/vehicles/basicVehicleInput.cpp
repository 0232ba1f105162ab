// What the rider asks for by keys, controller and touch, and how a rival steers.

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "player/controls/playerControls.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/input/mouseManager.h"
#include "ui/options/optionsManager.h"
#include "ui/pause/pauseManager.h"
#include "world/vehicles/basicVehicle.h"

namespace {

constexpr float stickDeadzone = 0.25f;
constexpr float strafeShare = 0.5f;
constexpr float fullStrafePixels = 100;
constexpr float nodeReach = 12;
// Of the way to its node, a rival turns this share of its turn speed in every frame, however long that is.
constexpr float rivalTurnShare = Time::physicsStep / 50;

float stick(std::string_view action)
{
    const float tilt = Input::axis(action);
    return std::abs(tilt) > stickDeadzone ? tilt : 0;
}

float keyAxis(Key negative, Key positive)
{
    return static_cast<float>(Input::held(positive) - Input::held(negative));
}

} // namespace

void basicVehicle::throttle(bool forward, bool backward)
{
    if (backward && !animalMount)
        vel = -nose();
    else if (forward)
        vel = nose();
}

void basicVehicle::strafe(float amount)
{
    if (useStrafe && !animalMount)
        vel += object().forward() * (strafeShare * amount);
}

void basicVehicle::readKeys()
{
    throttle(Input::held(Key::w), Input::held(Key::s));
    strafe(keyAxis(Key::q, Key::e));
    angle += Time::delta() * turnSpeed * keyAxis(Key::a, Key::d);
}

void basicVehicle::readController()
{
    if (!controllerTypeManager::usingController)
        return;
    angle += Time::delta() * turnSpeed * stick("MoveHorizontal");
    throttle(Input::held("Shoot"), Input::held("LeftShoot"));
    strafe(stick("LookHorizontal"));
}

void basicVehicle::TouchStick::follow(const Touch& touch)
{
    if (touch.phase == Touch::Phase::began)
        start = touch.position;
    end = touch.position;
}

float basicVehicle::TouchStick::sideways(float deadzone, float most) const
{
    const float pixels = end.x - start.x;
    if (std::abs(pixels) <= deadzone)
        return 0;
    return sign(pixels) * clamp(std::abs(pixels * optionsManager::moveValue) - deadzone, 0, most);
}

// Also without a rider: the finger that walks her aboard is down already.
void basicVehicle::followTouches()
{
    leftJoy.end = leftJoy.start;
    rightJoy.end = rightJoy.start;
    const float middle = Screen::center().x;
    for (const Touch& touch : Input::touches())
        if (touch.position.x != middle && touch.phase != Touch::Phase::ended)
            (touch.position.x < middle ? leftJoy : rightJoy).follow(touch);
}

void basicVehicle::readTouches()
{
    const float push = leftJoy.end.y - leftJoy.start.y;
    throttle(push > throttleDeadzone, push < -throttleDeadzone);
    angle += Time::delta() * leftJoy.sideways(turnDeadzone, turnSpeed);
    strafe(rightJoy.sideways(strafeDeadzone, fullStrafePixels) / fullStrafePixels);
}

// Before the momentum is gathered, so that what is asked in the same frame no longer drives her.
void basicVehicle::readCancel() const
{
    // Escape is Cancel too, but here it only pauses.
    const bool cancel = enginesRunning && Input::pressed("Cancel") && !Input::pressed("Pause") &&
                        !pauseManager::IsPaused() && !mouseManager::isScreenOpen();
    if (IsPlayerInVehicle() && cancel)
        playerControls::ofPlayer().exitVehicle();
}

// Also under pause.
void basicVehicle::readSpace() const
{
    if (IsPlayerInVehicle() && Input::pressed(Key::space))
        playerControls::ofPlayer().exitVehicle();
}

void basicVehicle::steerRival()
{
    if (!targetNode)
        return;
    rotateToTarget(*targetNode);
    vel = nose();
    if (distance(object().position(), targetNode->position()) < nodeReach)
        getNewNode();
}

void basicVehicle::rotateToTarget(const SceneObject& node)
{
    const Quat lookRot = Quat::lookRotation((node.position() - object().position()).flat());
    const Quat noseFirst = Quat::euler(0, lookRot.eulerAngles().y + 90, 0);
    object().setRotation(slerp(object().rotation(), noseFirst, rivalTurnShare * turnSpeed));
}
