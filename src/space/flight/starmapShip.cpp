#include "space/flight/starmapShip.h"

#include "engine/audio/AudioSource.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "player/camera/cameraManager.h"
#include "space/flight/flightPlanetsManager.h"
#include "ui/input/mouseManager.h"
#include "ui/options/optionsManager.h"

namespace {

const Registered<starmapShip> registered;

constexpr float throttleRate = 2;
constexpr float steeringRate = 3;
constexpr float steepestPitch = 89;
// A full tilt of a stick steers like a drag of this many pixels a second.
constexpr float stickDragSpeed = 700;
constexpr float endlessShake = 1000;
// The loop starts this many seconds early, to leave no gap.
constexpr float loopOverlap = 0.02f;

// Degrees for each pixel.
float sensitivity(float option)
{
    return option * 0.15f + 0.01f;
}

bool isOnAccelerateCorner(Vec2 point)
{
    return point.x >= Screen::size().x * 0.75f && point.y <= Screen::size().y / 3;
}

// In pixels.
Vec2 readLookMove()
{
    const Vec2 tilt{clamp(Input::axis("MoveHorizontal") + Input::axis("LookHorizontal"), -1, 1),
                    clamp(Input::axis("MoveVertical") + Input::axis("LookVertical"), -1, 1)};
    Vec2 lookMove = tilt * stickDragSpeed * Time::delta();
    if (Screen::isMouseCaptured())
        lookMove += Input::mouseMovement();
    // A thumb on the accelerate button leaves the other free to steer, whichever came down first.
    for (const Touch& touch : Input::touches())
        if (!isOnAccelerateCorner(touch.position))
            lookMove = touch.movement;
    return lookMove;
}

} // namespace

void starmapShip::describe(Type<starmapShip>& type)
{
    type.field("shipSpeed", &starmapShip::shipSpeed)
        .field("flightManager", &starmapShip::flightManager)
        .field("abortButton", &starmapShip::abortButton)
        .field("accelerateButton", &starmapShip::accelerateButton)
        .field("flightHud", &starmapShip::flightHud)
        .field("cams", &starmapShip::cams)
        .field("jetIntro", &starmapShip::jetIntro)
        .field("jetLoop", &starmapShip::jetLoop)
        .state("flying", &starmapShip::flying)
        .state("speed", &starmapShip::speed)
        .message("setFlyingState", &starmapShip::setFlyingState)
        .message("speedUp", &starmapShip::speedUp)
        .message("speedDown", &starmapShip::speedDown);
}

void starmapShip::setFlyingState(bool state)
{
    flying = state;
    if (flying) {
        flightManager->setPlanetColors();
    } else {
        speedDown();
        speed = 0;
    }
    targetSpeed = 0;
    for (const Ref<SceneObject>& control : {abortButton, accelerateButton, flightHud})
        control->setActive(flying);
    mouseManager::setAiming(*this, flying);
}

void starmapShip::update()
{
    speed = lerp(speed, targetSpeed, throttleRate * Time::delta());
    object().translate(object().forward() * speed * Time::delta());
    if (!flying)
        return;
    if (Input::released("Jump") || Input::released("Shoot"))
        speedDown();
    if (Time::delta() > 0) {
        steer();
        readButtons();
    } else {
        lookLerp = {};
    }
}

void starmapShip::readButtons()
{
    if (Input::pressed("Jump") || (Input::pressed("Shoot") && !Pointer::isOnWidget()))
        speedUp();
    // Escape pauses instead.
    if (Input::pressed("Cancel") && !Input::pressed("Pause") && !mouseManager::isScreenOpen())
        abortButton->get<Button>()->click();
}

// The input is in pixels, not degrees, so it is smoothed straight: taken as an angle, a drag of more than 180 pixels
// in one frame would be the short way round and turn the ship against the finger.
void starmapShip::steer()
{
    lookLerp = lerp(lookLerp, readLookMove(), steeringRate * Time::delta());
    const float rotX = object().localEulerAngles().y + lookLerp.x * sensitivity(optionsManager::aimXValue);
    rotY = clamp(rotY + lookLerp.y * sensitivity(optionsManager::aimYValue), -steepestPitch, steepestPitch);
    object().setLocalEulerAngles({-rotY, rotX, 0});
}

void starmapShip::speedUp()
{
    targetSpeed = shipSpeed;
    setShakeState(true);
    changeSound(startSound());
}

void starmapShip::speedDown()
{
    targetSpeed = 0;
    setShakeState(false);
    changeSound(stopSound());
}

void starmapShip::setShakeState(bool state)
{
    for (const Ref<cameraManager>& cam : cams) {
        if (state)
            cam->doLowCameraShake(endlessShake);
        else
            cam->stopShake();
    }
}

// One at a time, or an intro that was cut short would still start its loop.
void starmapShip::changeSound(Routine change)
{
    soundChange.stop();
    soundChange = start(std::move(change));
}

Routine starmapShip::startSound()
{
    AudioSource& jet = *get<AudioSource>();
    jet.stop();
    jet.clip = nullptr;
    jet.playOneShot(jetIntro);
    for (float age = 0; age < 1 || !jet.clip; age += Time::delta()) {
        jet.volume = clamp01(age) * optionsManager::sfxValue;
        if (!jet.clip && age >= jetIntro->length() - loopOverlap) {
            jet.clip = jetLoop;
            jet.play();
        }
        co_await nextFrame();
    }
    jet.volume = optionsManager::sfxValue;
}

Routine starmapShip::stopSound()
{
    AudioSource& jet = *get<AudioSource>();
    while (jet.volume > 0) {
        jet.volume = moveTowards(jet.volume, 0, Time::realDelta());
        co_await nextFrame();
    }
    jet.stop();
}
