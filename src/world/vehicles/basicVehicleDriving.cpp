// One frame of driving: hover, momentum, pose and collisions.

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "ui/options/optionsManager.h"
#include "world/vehicles/basicVehicle.h"

namespace {

constexpr float rayLength = 1000;
constexpr float fallAcceleration = 15;
constexpr float steepestTilt = 45;

constexpr float turnRateScale = 50;
// In degrees.
constexpr float fullBank = 15;
constexpr float lookIntoTurn = 15;
constexpr float coastingAngle = 9;
constexpr float strafeSlowness = 1.5f;
constexpr float exitDrift = 20;

// Seconds of travel by which speed pushes the rider back.
constexpr float pushBack = 0.2f;
// Shares of the top speed.
constexpr float shakeFrom = 0.75f;
constexpr float crashFrom = 0.125f;
constexpr float scrapeBelow = 1 / 1.8f;
constexpr float scrapingStrafe = 5;
constexpr float crashSoundGap = 0.1f;

// The longest step of momentum and travel: a longer frame is driven in several.
constexpr float driveStepLength = 1.f / 60;

template <class T>
T ease(T from, std::type_identity_t<T> to, float rate, float step = Time::delta())
{
    return lerp(from, to, rate * step);
}

// The degrees by which `direction` leans away from `axis`, -90..90. No direction leans not at all.
float leanFrom(Vec3 axis, Vec3 direction)
{
    return direction == Vec3::zero ? 0 : angleBetween(axis, direction) - 90;
}

float limitedTilt(float degrees)
{
    return clamp(deltaAngle(0, degrees), -steepestTilt, steepestTilt);
}

} // namespace

void basicVehicle::update()
{
    const float lastAngle = angle;
    vel = {};
    followTouches();
    if (enginesRunning && canDriveVehicle && vehicleActive && !exiting) {
        if (isAI) {
            steerRival();
        } else {
            readKeys();
            readController();
            readTouches();
        }
    }
    readCancel();
    // Under pause the speed must stay what it was, or she could get off at any.
    if (Time::delta() > 0) {
        lookVel = ease(lookVel, (lastAngle - angle) / turnSpeed * turnRateScale, 3);
        updateSound();
        updateRider();
        // The bank still follows what was asked in the frame of a leave; the momentum no longer does.
        strafeAngle = clamp(leanFrom(object().forward(), vel) * -10, -1, 1) * fullBank;
        if (exiting || !vehicleActive)
            vel = {};
        hover();
        drive();
        rotateToSlope();
    } else {
        moveAudioSource->volume = 0;
    }
    readSpace();
}

void basicVehicle::updateSound()
{
    const float ratio = getMagnitude() / speed;
    moveAudioSource->volume = clamp(ratio, 0, optionsManager::sfxValue);
    if (usePitch)
        moveAudioSource->pitch = 1 + clamp01(ratio);
}

void basicVehicle::updateRider()
{
    accelMag = ease(accelMag, getMagnitude(), controller->isEnabled() ? 2 : 4);
    if (const float ratio = getMagnitude() / speed; ratio > shakeFrom) {
        shakeCounter += Time::delta();
        if (shakeCounter > shakeSpeed)
            setNewShakePos((ratio - shakeFrom) / (1 - shakeFrom));
    }
    if (exiting || !target)
        return;
    const Vec3 seat = playerPosition->position() - nose() * (accelMag * pushBack) + shakePos;
    const Vec3 gaze = playerPosition->localEulerAngles() - Vec3::up * (lookIntoTurn * lookVel);
    target->setPosition(ease(target->position(), seat, 6));
    target->setLocalRotation(ease(target->localRotation(), Quat::euler(gaze), 3));
}

void basicVehicle::setNewShakePos(float i)
{
    const float most = shakeIntensity * i;
    shakePos = {Random::range(-most, most), Random::range(-most, most), Random::range(-most, most)};
}

void basicVehicle::hover()
{
    Vec3 position = object().position();
    const auto ground = Physics::raycast({position, -object().up()}, rayLength, layerMask, Triggers::ignore);
    if (!ground)
        return;
    inAir = !yClamp && ground->distance >= heightCheck;
    if (inAir) {
        gravity -= fallAcceleration * Time::delta();
        position.y += gravity * Time::delta();
    } else {
        gravity = 0;
        const float vehicleHeight = enginesRunning ? activeHeight : idleHeight;
        position.y = ease(position.y, yClamp.value_or(ground->point.y) + vehicleHeight, heightChangeSpeed);
    }
    object().setPosition(position);
}

// Held against a wall or another vehicle, every step's contact knocks her speed while every step's input gathers it
// again: at 30 frames a second a frame-long step would have her scrape along at twice the pace of 60. A frame longer
// than a sixtieth of a second is driven in as many equal steps as make each no longer.
void basicVehicle::drive()
{
    const int steps = std::max(1, static_cast<int>(std::ceil(Time::delta() / driveStepLength - 1e-3f)));
    const float step = Time::delta() / static_cast<float>(steps);
    for (int done = 0; done < steps; ++done) {
        ++driveStep;
        driven += step;
        updateMomentum(step);
        if (done == 0)
            turnAndBank();
        move(step);
    }
}

void basicVehicle::updateMomentum(float step)
{
    const float ahead = leanFrom(-nose(), vel);
    const float left = leanFrom(object().forward(), vel);
    forwardMomentum += acceleration * static_cast<float>(roundToInt(ahead / 90)) * step;
    strafeMomentum += acceleration * clamp(left / 45, -1, 1) * step;
    if (std::abs(ahead) < coastingAngle)
        forwardMomentum = ease(forwardMomentum, 0, slowDown, step);
    if (std::abs(left) < coastingAngle)
        strafeMomentum = ease(strafeMomentum, 0, acceleration, step);
    forwardMomentum = clamp(forwardMomentum, -speed, speed);
    strafeMomentum = clamp(strafeMomentum, -speed / strafeSlowness, speed / strafeSlowness);
}

void basicVehicle::turnAndBank()
{
    if (!isAI)
        object().setRotation(ease(object().rotation(), Quat::euler(0, angle, 0), turnAcceleration));
    const Quat bank = Quat::euler(strafeAngle - fullBank * lookVel, 0, 0);
    yChild->setLocalRotation(ease(yChild->localRotation(), bank, turnAcceleration));
}

void basicVehicle::move(float step)
{
    shipVelocity = ease(shipVelocity, nose(), exiting ? exitDrift : drift, step);
    waterSpeed = ease(waterSpeed, targetWater, 3, step);
    const Vec3 velocity = shipVelocity * forwardMomentum - object().forward() * strafeMomentum;
    controller->move(velocity.flat() * (waterSpeed * step), step);
}

// The tilt is measured from the gimbal's own up, so it settles partway to the slope.
void basicVehicle::rotateToSlope()
{
    if (const auto ground = Physics::raycast({object().position(), Vec3::down}, rayLength, layerMask, Triggers::ignore))
        normal = Quat::fromTo(gimbal->up(), ground->normal);
    const Vec3 slope = inAir ? Vec3::zero : normal.eulerAngles();
    const Quat tilt = Quat::euler(limitedTilt(slope.x), 0, limitedTilt(slope.z));
    gimbal->setEulerAngles(slerp(gimbal->rotation(), tilt, slopeSpeed * Time::delta()).eulerAngles().withY(0));
    vehicleModel->setLocalEulerAngles({0, object().eulerAngles().y, 0});
}

void basicVehicle::onControllerHit(const ControllerHit& hit)
{
    const SceneObject& other = hit.collider->object();
    const bool sidesOnly = controller->touchedSide() && !controller->isGrounded() && !controller->touchedAbove();
    if (other.hasTag("Enemy") || other.hasTag("Creature") || !sidesOnly)
        return;

    const float offNose = angleBetween(-nose(), object().position() - hit.point);
    const bool endOn = offNose < 45 || offNose > 90;
    const float ratio = getMagnitude() / speed;
    if (endOn ? ratio > crashFrom : std::abs(strafeMomentum) > scrapingStrafe && ratio < scrapeBelow) {
        if (!endOn)
            Log::info("{} ({})", other.tag(), other.name());
        doCollisionSound();
        doCollisionParticle(hit.point);
    }
    if (endOn)
        knock();
    else
        strafeMomentum = 0.01f;
}

// Each head-on contact halves her speed, but held against another vehicle or a wall she touches it in every step, and
// would crawl the slower the higher the frame rate. So a contact that follows another within a sixtieth of a second
// takes off the share of half that the driving since is of a sixtieth: held there, she then moves at the same pace at
// any rate, since each step gathers and loses the same speed per second. A bump halves her speed once at any rate: a
// first contact halves, and the contacts of the steps that end within a sixtieth after it are part of that knock, as
// the one frame that sees the bump at sixty frames a second; else a bump would knock her two or three times at 144.
// Where the steps are a sixtieth each, at 60, 30 or 20 frames a second, every step's contact halves. Further contacts
// in one step take the share of the first.
void basicVehicle::knock()
{
    constexpr float tolerance = 1e-4f;
    if (driveStep != lastKnockStep) {
        const double since = driven - lastKnockTime;
        if (since > driveStepLength + tolerance) {
            knockShare = 0.5f;
            bumpTime = driven;
        } else if (driven - bumpTime < driveStepLength - tolerance) {
            knockShare = 0;
        } else {
            knockShare = static_cast<float>(std::min(since / driveStepLength, 1.0)) / 2;
        }
        lastKnockTime = driven;
        lastKnockStep = driveStep;
    }
    forwardMomentum *= 1 - knockShare;
}

void basicVehicle::doCollisionSound()
{
    if (!useCollisionSound)
        return;
    engineAudioSource->playOneShot(collisionSound);
    start(resetCollisionSound());
}

Routine basicVehicle::resetCollisionSound()
{
    useCollisionSound = false;
    co_await seconds(crashSoundGap);
    useCollisionSound = true;
}

void basicVehicle::doCollisionParticle(Vec3 point) const
{
    collisionParticle->object().setPosition(point);
    collisionParticle->stop();
    collisionParticle->play();
}
