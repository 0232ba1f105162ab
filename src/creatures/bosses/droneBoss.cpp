/*
 * Runs a drone boss that hovers above the player, turns to her and alternates bursts of bullets
 * with volleys of missiles. startBoss() sets the target, without which update() does nothing.
 * update() then moves and aims the drone and counts shootCounter down; at its end chargingMissiles
 * decides which firing routine starts. That routine holds its own flag, shooting or
 * firingMissiles, so that no other starts while it waits between shots, and sets the counter for
 * the next attack as it ends. Both kinds of attack share firePairs() and fire(), which are handed
 * the method that creates the shot.
 */
#include "creatures/bosses/droneBoss.h"

#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/ParticleSystem.h"
#include "player/controls/playerControls.h"
#include "player/projectiles/AimedShot.h"
#include "player/projectiles/bulletManager.h"

namespace {

const Registered<droneBoss> registered;

constexpr float heightAbovePlayer = 8;
constexpr float hoverRate = 0.25f;
constexpr float lowestHeight = 32.5f;
constexpr float greatestHeight = 1000;
constexpr float range = 250;

constexpr int bulletPairs = 10;
constexpr int missilePairs = 4;
constexpr float bulletSpread = 3;
constexpr float missileDamage = 2;
constexpr float explosionDamage = 2;

// In seconds.
constexpr float musicDelay = 1;
constexpr float barDelay = 3;
constexpr float recoilCue = 0.01f;
// With recoilCue this makes half a second a shot, so a pair takes one second, a burst of bullets
// about ten and a volley of missiles about four.
constexpr float reloadTime = 0.49f;
constexpr float muzzleFlashTime = 0.125f;
constexpr float chargeTime = 4;
constexpr float pauseTime = 4;
constexpr float hurtLock = 0.1f;
constexpr float settleTime = 1;
constexpr float removalDelay = 2;

} // namespace

void droneBoss::describe(Type<droneBoss>& type)
{
    type.base<Boss>()
        .field("leftGun", &droneBoss::leftGun)
        .field("rightGun", &droneBoss::rightGun)
        .field("bullet", &droneBoss::bullet)
        .field("missile", &droneBoss::missile)
        .field("bulletSpeed", &droneBoss::bulletSpeed)
        .field("leftBulletPos", &droneBoss::leftBulletPos)
        .field("rightBulletPos", &droneBoss::rightBulletPos)
        .field("leftParticle", &droneBoss::leftParticle)
        .field("rightParticle", &droneBoss::rightParticle)
        .field("leftFlash", &droneBoss::leftFlash)
        .field("rightFlash", &droneBoss::rightFlash)
        .field("turnSpeed", &droneBoss::turnSpeed)
        .field("shootSound", &droneBoss::shootSound)
        .field("deathSound", &droneBoss::deathSound)
        .field("activateOnDeath", &droneBoss::activateOnDeath)
        .field("animator", &droneBoss::animator)
        .state("shootCounter", &droneBoss::shootCounter)
        .state("shooting", &droneBoss::shooting)
        .state("chargingMissiles", &droneBoss::chargingMissiles)
        .state("firingMissiles", &droneBoss::firingMissiles)
        .message("startBoss", &droneBoss::startBoss)
        .message("gotHit", &droneBoss::gotHit)
        .message("explosionHit", &droneBoss::explosionHit);
}

void droneBoss::startBoss()
{
    // When claimStart() refuses, no second bar or music is started.
    if (!claimStart())
        return;
    // The target is set before the waits in turnOnBar(), so the drone is already moving during the
    // four seconds before its bar appears. If there is no player at this moment, target stays
    // empty and update() keeps returning early.
    target = playerControls::player;
    start(turnOnBar());
}

Routine droneBoss::turnOnBar()
{
    co_await seconds(musicDelay);
    setMusic(true);
    co_await seconds(barDelay);
    createBossBar();
}

void droneBoss::update()
{
    if (died || !target)
        return;
    hover();
    // Out of range the drone still keeps its height, but it stops turning and aiming, and
    // shootCounter stands still. A burst that has already begun goes on, as its routine does not
    // test the range.
    if (distance(object().position(), target->position()) >= range)
        return;
    rotateToTarget();
    aimGuns();
    if (shooting || firingMissiles)
        return;
    shootCounter -= Time::delta();
    if (shootCounter < 0)
        start(chargingMissiles ? fireMissiles() : shootGuns());
}

void droneBoss::hover()
{
    const Vec3 here = object().position();
    // The drone closes about a quarter of the remaining height each second: ten units off, it
    // moves at about 2.5 units a second. The clamp wins over the player's height, so with her at
    // 20 it stays at 32.5 and not at 28.
    const float height = lerp(here.y, target->position().y + heightAbovePlayer, hoverRate * Time::delta());
    object().setPosition(here.withY(clamp(height, lowestHeight, greatestHeight)));
}

void droneBoss::rotateToTarget()
{
    const Quat lookRot = steering::heading(target->position() - object().position());
    object().setRotation(slerp(object().rotation(), lookRot, steering::shareThisFrame(turnSpeed * Time::physicsStep)));
}

// The guns point straight at the player each frame, while the body only eases round to her.
void droneBoss::aimGuns()
{
    leftGun->lookAt(target->position());
    rightGun->lookAt(target->position());
}

Routine droneBoss::shootGuns()
{
    shooting = true;
    co_await firePairs(bulletPairs, &droneBoss::shootBullet);
    // No wait may come between this and the call below. update() would see the flag off with the
    // counter still below zero and start another burst.
    shooting = false;
    // Also after the death, which ends a burst after its pair: the charge shows until the drone is gone.
    startChargingMissiles();
}

void droneBoss::startChargingMissiles()
{
    chargingMissiles = true;
    // The same time drives the counter and the particles, so in range the glow ends about when the
    // missiles leave. Out of range only the counter pauses, and the glow ends earlier.
    shootCounter = chargeTime;
    start(resetChargeParticles(chargeTime));
}

Routine droneBoss::resetChargeParticles(float delay)
{
    leftParticle->play();
    rightParticle->play();
    co_await seconds(delay);
    leftParticle->stop();
    rightParticle->stop();
}

Routine droneBoss::fireMissiles()
{
    firingMissiles = true;
    co_await firePairs(missilePairs, &droneBoss::shootMissile);
    // chargingMissiles stays set through the volley and is cleared only here, which makes the next
    // attack bullets again.
    firingMissiles = chargingMissiles = false;
    shootCounter = pauseTime;
}

// Each shot is awaited before the next, so the guns alternate and never fire together.
Routine droneBoss::firePairs(int pairs, Shot shot)
{
    for (int count = 0; count < pairs && !died; ++count) {
        co_await fire(shot, leftBulletPos, leftFlash, "shootingLeft");
        co_await fire(shot, rightBulletPos, rightFlash, "shootingRight");
    }
}

Routine droneBoss::fire(Shot shot, Ref<SceneObject> pos, Ref<SceneObject> muzzleFlash, std::string_view flag)
{
    play(shootSound);
    (this->*shot)(*pos);
    // Started but not awaited, so the flash runs beside the recoil. Its 0.125 s are over well
    // before the same gun fires again.
    start(doFlash(muzzleFlash));
    co_await pulse(animator, flag, recoilCue);
    co_await seconds(reloadTime);
}

Routine droneBoss::doFlash(Ref<SceneObject> other)
{
    other->setActive(true);
    co_await seconds(muzzleFlashTime);
    other->setActive(false);
}

void droneBoss::shootBullet(const SceneObject& pos)
{
    SceneObject& shot = instantiate(*bullet, pos.position(), pos.rotation());
    // Its scatter is taken away from the aim, where other guns add theirs.
    const Vec3 aim = (target->position() - pos.position()).normalized() * AimedShot::aimDistance;
    steering::launch(shot, (aim - AimedShot::scatter(bulletSpread)).normalized() * bulletSpeed);
}

void droneBoss::shootMissile(const SceneObject& pos)
{
    const auto shot = instantiate(*missile, pos.position(), pos.rotation()).get<bulletManager>();
    // The missile gets both the player's position at this moment and the player herself, whom it
    // is also given to home in on.
    shot->setDestination(target->position(), target);
    shot->setDamage(missileDamage);
    shot->setHomingTarget(target);
}

void droneBoss::gotHit(float amount)
{
    Log::info("DRONE BOSS GOT HIT");
    // Hits that arrive during the 0.1 s lock are dropped, not saved up, so a rapid weapon lands at
    // most about ten a second.
    if (died || !canHurt)
        return;
    takeDamage(amount);
    start(lockFor(&canHurt, hurtLock));
}

// Every explosion does 2 damage, whatever amount it brings, and it goes through the same lock as
// other hits.
void droneBoss::explosionHit(float /*amount*/)
{
    gotHit(explosionDamage);
}

void droneBoss::doDeath()
{
    Boss::doDeath();
    animator->setBool("died", true);
}

Routine droneBoss::deathAnimation()
{
    co_await flashAndDissolve(settleTime);
    // The events are called once the dissolve has been awaited and before the drone's removal is
    // set for two seconds later.
    callEvents(activateOnDeath);
    object().destroyAfter(removalDelay);
}
