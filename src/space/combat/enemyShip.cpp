/*
 * Flies enemy fighters in repeated attack runs and keeps their health. Each update either runs in
 * at the target or breaks off from it, as flyTowardsTarget says, then moves the ship, fires if
 * allowed, and offers it to the turret's camera as a target. flyBy ends a run, and breakOff starts
 * the next once the ship is far enough away. The two components meet through the stopShooting
 * message: a hit that leaves the ship alive may make it break off.
 */
#include "space/combat/enemyShip.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Renderer.h"
#include "space/combat/artilleryRoom.h"
#include "space/combat/combatCamera.h"
#include "space/combat/shipShots.h"
#include "space/combat/shipSpawner.h"
#include "story/missions/sideMissionProgress.h"

namespace {

const Registered<enemyShip, enemyShipHealth> registered;

// In seconds of flight from the target.
constexpr float firingRange = 2.5f;
// At the default speed of 6, a ship decides on firing at 15 units, breaks off at 6 and turns back
// at 30.
constexpr float turningRange = 5;
constexpr float bankPerDegree = 35;
constexpr float missDistance = 1000;
// In the ship's own space, and subtracted when used: with the nose at -z, each one means 45
// degrees off the course, to one side, up or down.
constexpr std::array<Vec3, 4> breakDirections{{{0, 1, 1}, {0, -1, 1}, {1, 0, 1}, {-1, 0, 1}}};

constexpr float smokingShare = 0.33f;
constexpr float hurtPause = 0.1f;

} // namespace

void enemyShip::describe(Type<enemyShip>& type)
{
    type.field("speed", &enemyShip::speed)
        .field("turnSpeed", &enemyShip::turnSpeed)
        .field("shootSpeed", &enemyShip::shootSpeed)
        .field("shootBullets", &enemyShip::shootBullets)
        .field("bulletPos", &enemyShip::bulletPos)
        .field("bullet", &enemyShip::bullet)
        .field("bulletSound", &enemyShip::bulletSound)
        .field("renderer", &enemyShip::renderer)
        .field("doFlight", &enemyShip::doFlight)
        .field("staticTarget", &enemyShip::staticTarget)
        .state("canShoot", &enemyShip::canShoot)
        .state("bankAngle", &enemyShip::bankAngle)
        .message("getTarget", &enemyShip::getTarget)
        .message("sendPlayerTarget", &enemyShip::sendPlayerTarget)
        .message("stopShooting", &enemyShip::stopShooting)
        .message("forceStopShooting", &enemyShip::forceStopShooting);
}

void enemyShip::onStart()
{
    if (staticTarget)
        target = staticTarget;
}

void enemyShip::getTarget(Ref<SceneObject> other)
{
    target = other;
    // Keeps the direction from the world's origin and changes the distance, so the ship must not
    // start at the origin itself.
    object().setPosition(object().position().normalized() * Random::range(60.f, 120.f));
    // One factor for both keeps the width of the turns in proportion, since a faster ship also
    // turns faster. A second call would multiply the speeds again.
    const float temper = Random::range(0.7f, 1.3f);
    speed *= temper;
    turnSpeed *= temper;
}

void enemyShip::sendPlayerTarget()
{
    artilleryRoom::room->getTarget(object());
}

void enemyShip::update()
{
    // The time check matters in a pause: rotateToTarget turns by a fixed share a call and would go
    // on turning.
    if (!target || !doFlight || Time::delta() == 0)
        return;
    if (flyTowardsTarget)
        runIn();
    else
        breakOff();
    get<CharacterController>()->move(-object().forward() * (speed * Time::delta()));
    if (shootBullets)
        fire();
    combatCamera::offerTarget(object(), *renderer);
}

void enemyShip::runIn()
{
    rotateToTarget(target->position());
    const float gap = distance(object().position(), target->position());
    // Decided once a run. The exchange gives false the first time and true from then on, so the
    // first run passes without a shot.
    if (canCheck && gap < firingRange * speed) {
        canShoot = std::exchange(didFirstPass, true);
        canCheck = false;
    }
    if (gap < speed) {
        // Only a pass rearms the range check: a run that a hit broke off leaves it spent, and the next run holds fire.
        canCheck = true;
        start(flyBy());
    }
}

Routine enemyShip::flyBy()
{
    // Clearing flyTowardsTarget sends the next update to breakOff, so runIn does not start this
    // again.
    canShoot = flyTowardsTarget = false;
    turn = true;
    randTurn = Random::pick(breakDirections);
    // A third of a second at turnSpeed 1, and shorter for quicker ships. After it the ship flies
    // straight on.
    co_await seconds(1 / turnSpeed / 3);
    turn = false;
}

void enemyShip::breakOff()
{
    // The point is worked out anew from the present heading, so it moves along with the ship and
    // the turn continues while the flag is set.
    if (turn)
        rotateToTarget(object().position() - object().directionToWorld(randTurn));
    if (distance(object().position(), target->position()) > turningRange * speed)
        flyTowardsTarget = true;
}

void enemyShip::rotateToTarget(Vec3 point)
{
    // Looks from the point back to the ship, because the nose is at -z.
    const Quat wanted = Quat::lookRotation(object().position() - point);
    const Vec3 angles = wanted.eulerAngles();
    // How far the wanted yaw has moved since the last call, and 0 on the first. The ship banks by
    // this: a step of 1 degree leans it toward 35. deltaAngle keeps a step from 359 to 1 at 2
    // degrees.
    const float yawStep = deltaAngle(lookRot.value_or(wanted).eulerAngles().y, angles.y);
    lookRot = wanted;
    bankAngle = lerp(bankAngle, yawStep * bankPerDegree, 1.5f * Time::delta());
    const Quat goal = Quat::euler(angles.withZ(bankAngle));
    // A fixed share in every frame, by the rule of the fighters: they turn, and so aim, faster at a higher frame rate.
    object().setRotation(slerp(object().rotation(), goal, Time::physicsStep * turnSpeed));
}

void enemyShip::fire()
{
    shotCounter += Time::delta();
    if (!canShoot || shotCounter <= shootSpeed)
        return;
    // Also reset when the guns are stopped for good, and before the shot is made.
    shotCounter = 0;
    if (shootingStopped)
        return;
    ShipShot(*bullet, *bulletPos, {bulletPos->position(), -object().forward()})
        .launch(bulletPos->forward() * missDistance);
    get<AudioSource>()->playOneShot(bulletSound);
}

void enemyShip::stopShooting()
{
    // One chance in four, and just during a firing run.
    if (canShoot && Random::range(0, 4) == 0)
        start(flyBy());
}

void enemyShipHealth::describe(Type<enemyShipHealth>& type)
{
    type.field("health", &enemyShipHealth::health)
        .field("rewardMultiplier", &enemyShipHealth::rewardMultiplier)
        .field("smokeParticle", &enemyShipHealth::smokeParticle)
        .field("explosionParticle", &enemyShipHealth::explosionParticle)
        .field("destroyParent", &enemyShipHealth::destroyParent)
        .message("gotHit", &enemyShipHealth::gotHit)
        .message("explosionHit", &enemyShipHealth::gotHit);
}

void enemyShipHealth::gotHit(float amount)
{
    // Stays false after a deadly hit, since resetHurt is not started then, so doDeath cannot run
    // twice.
    if (!std::exchange(canHurt, false))
        return;
    health -= amount;
    if (health <= 0)
        return doDeath();
    object().broadcast("stopShooting");
    // With 20 health, smoke starts below 6.6.
    if (health < origHealth * smokingShare)
        smokeParticle->setActive(true);
    start(resetHurt());
}

Routine enemyShipHealth::resetHurt()
{
    co_await seconds(hurtPause);
    canHurt = true;
}

void enemyShipHealth::doDeath()
{
    // Before the object is destroyed, because the mission component sits on it.
    if (const auto mission = get<sideMissionProgress>())
        mission->checkProgress();
    instantiate(*explosionParticle, object().position(), object().rotation());
    if (shipSpawner::spawner)
        shipSpawner::spawner->doDeathReward(rewardMultiplier);
    (destroyParent ? *object().parent() : object()).destroy();
}
