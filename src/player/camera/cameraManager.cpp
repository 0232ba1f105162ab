/*
 * Moves the camera and the gun about their resting places while a shake runs. The two shake calls
 * choose the strength and start a routine, which raises isShaking, rumbles the controller and
 * stops the shake when its time is up. In between, update does the moving. The resting places are
 * taken in onStart, so a shake needs that to have run.
 */
#include "player/camera/cameraManager.h"

#include "engine/render/Camera.h"
#include "planet/climate/colorManager.h"
#include "player/camera/ControllerVibrationHelper.h"

namespace {

const Registered<cameraManager> registered;

constexpr float lowShakeShare = 0.25f;
constexpr float gunShakeShare = 1.f / 20;

} // namespace

void cameraManager::describe(Type<cameraManager>& type)
{
    type.field("shakeIntensity", &cameraManager::shakeIntensity)
        .field("shakeSpeed", &cameraManager::shakeSpeed)
        .field("gun", &cameraManager::gun)
        .field("affectCameraColor", &cameraManager::affectCameraColor)
        .field("checkAlwaysStatic", &cameraManager::checkAlwaysStatic)
        .state("isShaking", &cameraManager::isShaking)
        .message("doCameraShake", &cameraManager::doCameraShake)
        .message("doLowCameraShake", &cameraManager::doLowCameraShake)
        .message("stopShake", &cameraManager::stopShake);
}

// A second camera is reported like any other second manager, and then takes over all the same: the camera that came
// last is the one in use.
void cameraManager::RegisterInstance()
{
    claimInstance("ComponentSingleton");
    m_Instance = this;
    thisCam = get<Camera>();
    if (thisCam)
        thisCam->depthTextureMode = Camera::DepthTextureMode::depth;
    // Kept because the shakes overwrite shakeIntensity.
    origIntensity = shakeIntensity;
}

void cameraManager::onEnable()
{
    applyColor();
    if (checkAlwaysStatic)
        m_Instance = this;
}

void cameraManager::onStart()
{
    origPos = object().localPosition();
    if (gun)
        origGunPos = gun->localPosition();
    // Picks up a colour that was chosen after onEnable.
    applyColor();
}

void cameraManager::onDisable()
{
    // A disabled camera gets no more updates, so it is put back at rest here.
    if (isShaking)
        stopShake();
}

void cameraManager::applyColor()
{
    if (affectCameraColor && thisCam)
        thisCam->background = colorManager::cameraColor;
}

void cameraManager::update()
{
    if (checkAlwaysStatic && thisCam)
        m_Instance = this;
    if (!isShaking) {
        // Lets the next shake set out from rest.
        shakePos = {};
        return;
    }

    shakeInterval -= Time::delta() * shakeSpeed;
    // At speed 35 and 60 frames a second the interval falls by about 0.58 a frame: from 1 to 0.42,
    // then below 0, so every second frame picks a target.
    if (shakeInterval < 0) {
        shakeInterval = 1;
        for (float* coordinate : {&endShake.x, &endShake.y, &endShake.z})
            *coordinate = Random::range(-shakeIntensity, shakeIntensity);
    }
    shakePos = lerp(shakePos, endShake, shakeSpeed * Time::delta());
    place(shakePos);
}

void cameraManager::place(Vec3 offset)
{
    // Measured from the resting place and not from the last position, so the offsets do not add
    // up.
    object().setLocalPosition(origPos + offset);
    if (gun)
        gun->setLocalPosition(origGunPos + offset * gunShakeShare);
}

void cameraManager::doCameraShake(float time)
{
    shakeIntensity = origIntensity;
    start(shake(time));
}

void cameraManager::doLowCameraShake(float time)
{
    // Taken from the original strength, so repeated low shakes stay at a quarter.
    shakeIntensity = origIntensity * lowShakeShare;
    start(shake(time));
}

Routine cameraManager::shake(float time)
{
    isShaking = true;
    ControllerVibrationHelper::DoVibration(1, time);
    co_await seconds(time);
    stopShake();
}

void cameraManager::stopShake()
{
    if (std::exchange(isShaking, false))
        place(Vec3::zero);
}
