/*
 * Flies the ship along a steady forward course while the player pushes it sideways. On each
 * unpaused frame, touches or axes become a steering vector, fly() eases the velocity lastMove
 * toward it and moves the controller, and rotateForward() then turns the visible ship to face that
 * velocity. The rolling flag ties the parts together: doRoll() sets it, fly() adds speed and climb
 * under it, takeHit() ignores damage during it, and roll() clears it. Once died is set, steering,
 * new rolls, damage and ring repairs stop until the death scene loads.
 */
#include "space/asteroids/asteroidShip.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/widgets/Graphic.h"
#include "foundation/saves/saveManager.h"
#include "player/camera/cameraManager.h"
#include "space/ship/shipManager.h"
#include "space/ship/shipStats.h"
#include "ui/fades/faderManager.h"
#include "ui/input/mouseManager.h"
#include "ui/options/optionsManager.h"

namespace {

const Registered<asteroidShip> registered;

// In pixels.
constexpr float stickRadius = 60;
constexpr float easing = 4;
// Degrees for each unit of sideways speed.
constexpr float bankRate = 2.5f;
// The timer gains 0.7 pi a second, so the 2 pi of a whole roll take about 2.9 seconds.
constexpr float rollPace = 0.7f * pi;
constexpr float rollBoost = 2.5f;
constexpr float rollClimb = 54;
constexpr float asteroidShieldFactor = 6;
constexpr int deathExplosions = 7;

// Makes an axis all or nothing: 0.6 gives 1, -0.8 gives -1, and 0.5 or less either way gives 0.
float fullTilt(std::string_view action)
{
    const float tilt = Input::axis(action);
    return std::abs(tilt) > 0.5f ? sign(tilt) : 0;
}

Vec2 inverted(Vec2 steering, int option)
{
    return {steering.x, option != 0 ? -steering.y : steering.y};
}

} // namespace

void asteroidShip::describe(Type<asteroidShip>& type)
{
    type.base<shieldedShip>()
        .field("speed", &asteroidShip::speed)
        .field("turnSpeed", &asteroidShip::turnSpeed)
        .field("yChild", &asteroidShip::yChild)
        .field("model", &asteroidShip::model)
        .field("camManager", &asteroidShip::camManager)
        .field("fader", &asteroidShip::fader)
        .field("explosionParticle", &asteroidShip::explosionParticle)
        .field("shieldRect", &asteroidShip::shieldRect)
        .field("startJoy", &asteroidShip::startJoy)
        .field("endJoy", &asteroidShip::endJoy)
        .field("dodgeButton", &asteroidShip::dodgeButton)
        .field("m_DodgeTooltip", &asteroidShip::m_DodgeTooltip)
        .field("storyScene", &asteroidShip::storyScene)
        .state("died", &asteroidShip::died)
        .state("canHurt", &asteroidShip::canHurt)
        .state("canRoll", &asteroidShip::canRoll)
        .state("rolling", &asteroidShip::rolling)
        .message("asteroidHit", &asteroidShip::asteroidHit)
        .message("gotHit", &asteroidShip::gotHit)
        .message("addRingHealth", &asteroidShip::addRingHealth)
        .message("doRoll", &asteroidShip::doRoll);
}

void asteroidShip::onStart()
{
    // Gives rotateForward() a direction to look in from the first frame. Rolls change speed later,
    // so origSpeed keeps the configured value for fly() to ease back to.
    lastMove = Vec3::forward * speed;
    origSpeed = speed;
    raiseShield();
    // It does not steer, but has nothing to point at either.
    mouseManager::setAiming(*this, true);
}

void asteroidShip::update()
{
    // Leaves before the Jump check, so that a press during a pause starts no roll.
    if (Time::delta() == 0)
        return;
    if (Input::pressed("Jump"))
        doRoll();
    fly(died ? Vec2{} : readSteering());
    rotateForward();
    shipStats::easeBar(*shieldRect, shieldHealth / origShield);
    rechargeShield();
}

// The stick is wherever a finger on the left half of the screen first lands, however it got there, and it lets go
// when no finger is left there: a finger held on the right alone neither steers nor keeps an old, unseen stick.
Vec2 asteroidShip::readSteering()
{
    const auto touches = Input::touches();
    bool onLeft = false;
    for (const Touch& touch : touches) {
        if (touch.position.x < static_cast<float>(Screen::width() / 2)) {
            onLeft = true;
            // With several fingers on the left, each is read in turn and the last one read decides
            // stickTilt.
            readStickTouch(touch);
        }
    }
    if (!onLeft) {
        usingMoveStick = false;
        stickTilt = {};
    }
    setJoystickState(usingMoveStick);
    // One touch anywhere silences the axes for this frame. If it is on the right half only,
    // stickTilt is zero by now and the ship gets no sideways push.
    if (!touches.empty())
        return inverted(stickTilt, optionsManager::invertValue);
    return inverted({fullTilt("MoveHorizontal"), fullTilt("MoveVertical")}, optionsManager::invertShipValue);
}

void asteroidShip::readStickTouch(const Touch& touch)
{
    // The first finger plants the base, and its offset is then zero. A finger that lands while the
    // stick is in use is skipped for that frame, so the base stays put.
    if (!std::exchange(usingMoveStick, true)) {
        leftStickStart = touch.position;
        startJoy->object().setPosition(toVec3(leftStickStart));
    } else if (touch.phase == Touch::Phase::began) {
        return;
    }
    // Only the direction counts.
    const Vec2 offset = touch.position - leftStickStart;
    // moveValue shrinks the dead zone: at 0.75 the finger must be more than 60 * 0.25 = 15 pixels
    // from the base. The knob is drawn at most 60 pixels out, however far the finger goes.
    stickTilt = offset.length() > stickRadius * (1 - optionsManager::moveValue) ? offset : Vec2{};
    endJoy->object().setPosition(toVec3(leftStickStart) + clampLength(toVec3(offset), stickRadius));
}

void asteroidShip::setJoystickState(bool state)
{
    startJoy->setEnabled(state);
    endJoy->setEnabled(state);
}

void asteroidShip::fly(Vec2 steering)
{
    // Normalizing keeps a diagonal no faster than a straight push: at turnSpeed 8, each axis gets
    // about 5.7. In a roll the forward speed eases toward 2.5 times the original, so 20 heads for
    // 50.
    Vec3 goal = toVec3(steering.normalized() * turnSpeed, speed);
    speed = lerp(speed, rolling ? rollBoost * origSpeed : origSpeed, easing * Time::delta());
    if (rolling)
        goal.y += roll();
    lastMove = lerp(lastMove, goal, easing * Time::delta());
    get<CharacterController>()->move(lastMove * Time::delta());
}

// Advances the roll by one frame. The angle reaches 720 degrees, two full turns, as the timer
// reaches 2 pi; the cap makes it end exactly there, with a slerp weight of 1, so the model
// finishes level. The climb follows a cosine: 54 at the start, -54 halfway and 54 at the end, so
// rise and fall roughly cancel out.
float asteroidShip::roll()
{
    rollTimer = std::min(rollTimer + rollPace * Time::delta(), 2 * pi);
    rolling = rollTimer < 2 * pi;
    const Quat turned = Quat::euler(0, 0, 360 * rollTimer / pi);
    model->setLocalRotation(slerp(model->localRotation(), turned, 0.5f * rollTimer / pi));
    return rollClimb * std::cos(rollTimer);
}

void asteroidShip::rotateForward()
{
    Vec3 angles = Quat::lookRotation(lastMove).eulerAngles();
    // Leans into the turn: a sideways speed of 8 banks the ship by 20 degrees.
    angles.z -= bankRate * lastMove.x;
    yChild->setRotation(slerp(yChild->rotation(), Quat::euler(angles), turnSpeed * Time::delta()));
}

void asteroidShip::doRoll()
{
    // canRoll returns on its own timer, apart from the roll's, so rolling is checked as well to
    // keep a roll from restarting midway.
    if (!canRoll || rolling || died)
        return;
    rolling = true;
    rollTimer = 0;
    start(restFromRoll());
}

Routine asteroidShip::restFromRoll()
{
    setDodgeButtonState(false);
    // Counted from the start of the roll, not from its end.
    co_await seconds(dodgeInterval());
    setDodgeButtonState(true);
}

void asteroidShip::setDodgeButtonState(bool state)
{
    canRoll = state;
    dodgeButton->setEnabled(state);
    m_DodgeTooltip->setActive(state);
}

// Rocks wear the shield six times as hard as the hull: an amount of 1 costs 6 shield, or 1 hull
// once the shield is gone.
void asteroidShip::asteroidHit(float amount)
{
    takeHit(amount * asteroidShieldFactor, amount);
}

// Shield and hull never share a hit. A shield with 1 left absorbs a blow of 6 whole, and only the
// next one reaches the hull. The hull is kept in shipManager, and its clamp to 0 is what lets the
// exact comparison detect death.
void asteroidShip::takeHit(float shieldDamage, float hullDamage)
{
    if (!canHurt || rolling || died)
        return;
    rebootShield();
    if (camManager)
        camManager->doCameraShake(0.25f);
    if (shieldHealth > 0) {
        addShieldHealth(-shieldDamage);
        shipManager::shieldHealth = shieldHealth;
        return;
    }
    shipManager::hullHealth = clamp(shipManager::hullHealth - hullDamage, 0, shipManager::hullMax);
    if (shipManager::hullHealth == 0)
        doDeath();
}

void asteroidShip::addRingHealth()
{
    // A wreck that drifts through a ring stays a wreck.
    if (died)
        return;
    shipManager::hullHealth = clamp(shipManager::hullHealth + 1, 0, shipManager::hullMax);
    shipManager::shieldHealth = shieldHealth = shipManager::shieldMax;
}

void asteroidShip::doDeath()
{
    // Set before the routine starts, because takeHit() and the spawner's finishScene() both test
    // it: no further hit counts, and the field can no longer be won.
    died = true;
    start(delayLoadScene());
}

Routine asteroidShip::delayLoadScene()
{
    fader->fadeSpeed = 0.5f;
    fader->doFadeOut();
    // Seven explosions 0.33 seconds apart hold the scene for about 2.3 seconds under the fade,
    // before the death scene replaces it.
    for (int made = 0; made < deathExplosions; ++made) {
        const Vec3 offset{Random::range(-2.f, 2.f), Random::range(-2.f, 2.f), Random::range(-4.f, 4.f)};
        // Carried along, or it would be behind the camera before it had bloomed.
        instantiate(*explosionParticle, object().position() + offset).setParent(object());
        co_await seconds(0.33f);
    }
    if (storyScene)
        saveManager::SetString("checkpointScene", "asteroidFieldStory");
    Scenes::load("death");
}
