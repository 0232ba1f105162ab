/*
 * Drives the worm through a loop: choose a hole, rumble, slide out, attack, sink, and choose
 * again. The loop is handed between routines and update: waitToMove sets canMove, slide moves the
 * body frame by frame and starts doAttack once it is out, and recoil sinks it and calls
 * pickNewPosition. Both slides share moveTime, so canMove and recoiling must not be on together,
 * and each slide begins with moveTime at 0. Death does not cancel the running routines; they check
 * died before they throw or sink.
 */
#include "creatures/bosses/wormBoss.h"

#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<wormBoss> registered;

constexpr int firstHole = 2;
constexpr float explosionDamage = 3;
constexpr float spitForce = 1800;
constexpr float throwForce = 900;
constexpr float projectileSpin = 15;
constexpr int lowAmmo = 9;
constexpr int flashesInPass = 5;

constexpr float emergeRate = 0.5f;
constexpr float emergedAt = 1.5f;
constexpr float sightRange = 120;
// The share of the way that the head turns in each physics step's worth of time.
constexpr float headTurn = 2.5f * Time::physicsStep;
constexpr float headRestRate = 1.5f;
constexpr float headLimit = 60;

// In seconds.
constexpr float cueTime = 0.1f;
constexpr float rumbleTime = 2;
constexpr float shakeTime = 0.5f;
constexpr float roarTime = 2.4f;
constexpr float spitWindUp = 0.3f;
constexpr float bombWindUp = 0.7f;
constexpr float lingerTime = 1.5f;
constexpr float recoilWindUp = 0.4f;
constexpr float sinkingDustTime = 0.5f;
constexpr float hiddenTime = 2.5f;
constexpr float settleTime = 3;

} // namespace

void wormBoss::wormPosition::describe(Type<wormPosition>& type)
{
    type.field("start", &wormPosition::start).field("end", &wormPosition::end);
}

void wormBoss::describe(Type<wormBoss>& type)
{
    type.base<Boss>()
        .field("rockParticle", &wormBoss::rockParticle)
        .field("spitProjectile", &wormBoss::spitProjectile)
        .field("bombProjectile", &wormBoss::bombProjectile)
        .field("projectilePos", &wormBoss::projectilePos)
        .field("targetAnimator", &wormBoss::targetAnimator)
        .field("spitSound", &wormBoss::spitSound)
        .field("bombSound", &wormBoss::bombSound)
        .field("emergeSound", &wormBoss::emergeSound)
        .field("emergingSound", &wormBoss::emergingSound)
        .field("dieSound", &wormBoss::deathSound)
        .field("retreatSound", &wormBoss::retreatSound)
        .field("pistolAmmo", &wormBoss::pistolAmmo)
        .field("xeniteDrop", &wormBoss::xeniteDrop)
        .field("activateOnDeath", &wormBoss::activateOnDeath)
        .field("doorTrigger", &wormBoss::doorTrigger)
        .field("bottomPositions", &wormBoss::bottomPositions)
        .field("topPositions", &wormBoss::topPositions)
        .field("headHinge", &wormBoss::headHinge)
        .state("targetEnd", &wormBoss::targetEnd)
        .state("usingBottom", &wormBoss::usingBottom)
        .state("canMove", &wormBoss::canMove)
        .state("recoiling", &wormBoss::recoiling)
        .state("canAttack", &wormBoss::canAttack)
        .message("startBoss", &wormBoss::startBoss)
        .message("gotHit", &wormBoss::gotHit)
        .message("explosionHit", &wormBoss::explosionHit);
}

void wormBoss::onStart()
{
    target = Scenes::find("Player");
}

void wormBoss::startBoss()
{
    if (!claimStart())
        return;
    setMusic(true);
    pickNewPosition();
}

void wormBoss::update()
{
    // With slide skipped, the worm stays where it died, and a waitToMove that still sets canMove
    // cannot lead to an attack.
    if (!died) {
        if (!target)
            target = playerControls::player;
        slide();
    }
    if (headHinge)
        turnHead();
}

void wormBoss::pickNewPosition()
{
    usingBottom = Random::range(0, 2) == 0 && canAttack;
    const wormPosition& drawn = Random::pick(usingBottom ? bottomPositions : topPositions);
    // Until the worm has come up once, canAttack is false and the hole is the third of the top
    // ones, index 2. The call to at throws if there are fewer than three.
    const wormPosition& hole = canAttack ? drawn : topPositions.at(firstHole);
    targetStart = hole.start;
    targetEnd = hole.end;
    object().setPosition(targetStart->position());
    // Facing the end makes the slide run along the worm's own forward direction.
    object().lookAt(targetEnd->position());
    start(waitToMove());
}

void wormBoss::setRocksFalling(bool on) const
{
    const auto rocks = rockParticle->get<ParticleSystem>();
    if (on)
        rocks->play();
    else
        rocks->stop();
}

Routine wormBoss::waitToMove()
{
    rockParticle->setPosition(targetEnd->position());
    play(emergingSound);
    setRocksFalling(true);
    co_await seconds(rumbleTime);
    play(emergeSound);
    setRocksFalling(false);
    moveTime = 0;
    canMove = true;
    shakeCamera(shakeTime);
    co_await pulse(targetAnimator, "emerging", cueTime);
}

void wormBoss::slide()
{
    if (canMove) {
        moveTime += emergeRate * Time::delta();
        // The way is measured from the current position with a growing share, so the worm starts
        // gently. At 0.5 a second the share reaches 1 after 2 seconds, and the attack starts after
        // 3.
        object().setPosition(lerp(object().position(), targetEnd->position(), moveTime));
        if (moveTime > emergedAt) {
            canMove = false;
            moveTime = 0;
            start(doAttack());
        }
    }
    if (recoiling) {
        moveTime += Time::delta();
        // Unlike the way out, this runs between fixed ends at an even pace, and gets back to
        // targetStart in one second.
        object().setPosition(lerp(targetEnd->position(), targetStart->position(), moveTime));
    }
}

Routine wormBoss::doAttack()
{
    // The first time up the worm only roars, and this exchange opens the way to real attacks and
    // random holes from then on.
    if (!std::exchange(canAttack, true)) {
        play(deathSound);
        co_await pulse(targetAnimator, "biting", cueTime);
        co_await seconds(roarTime);
    } else if (usingBottom) {
        play(spitSound);
        co_await pulse(targetAnimator, "biting", cueTime);
        co_await seconds(spitWindUp);
        // The direction is normalized, so the spit leaves with the same force of 1800 whether the
        // player is near or far.
        spit(spitProjectile, (target->position() - projectilePos->position()).normalized() * spitForce);
        co_await seconds(lingerTime);
    } else {
        play(bombSound);
        co_await pulse(targetAnimator, "spitting", cueTime);
        co_await seconds(bombWindUp);
        spit(bombProjectile, projectilePos->forward() * throwForce);
        co_await seconds(lingerTime);
    }
    co_await recoil();
}

// An attack or a retreat that was under way at the death goes on, but a dying worm throws nothing, and does not sink
// and come up at another hole while it dissolves.
void wormBoss::spit(const Template& projectile, Vec3 force)
{
    if (died)
        return;
    const auto body = instantiate(*projectile, projectilePos->position()).get<RigidBody>();
    body->addForce(force);
    body->setAngularVelocity((projectilePos->forward() + projectilePos->up()) * projectileSpin);
    offerAmmo();
}

// A pickup that has been taken is only switched off.
void wormBoss::offerAmmo()
{
    // With 9 in store a pickup is thrown, with 10 none, and none while the last one is still
    // active.
    if (saveManager::GetInt("laserQuantity") > lowAmmo || (targetAmmo && targetAmmo->isActive()))
        return;
    targetAmmo = instantiate(*pistolAmmo, projectilePos->position());
    targetAmmo->get<RigidBody>()->addForce(projectilePos->forward() * throwForce);
}

Routine wormBoss::recoil()
{
    co_await pulse(targetAnimator, "recoiling", cueTime);
    co_await seconds(recoilWindUp);
    if (died)
        co_return;
    play(retreatSound);
    recoiling = true;
    moveTime = 0;
    setRocksFalling(true);
    co_await seconds(sinkingDustTime);
    setRocksFalling(false);
    co_await seconds(hiddenTime);
    // This must come before pickNewPosition, which replaces the ends that the sinking slide reads
    // and moves the worm to the new hole.
    recoiling = false;
    // The worm may have died during the 3 seconds since the last check.
    if (!died)
        pickNewPosition();
}

// With no one to watch, the head only eases home, dead or alive.
void wormBoss::turnHead()
{
    const auto easeHome = [this] {
        headHinge->setLocalRotation(lerp(headHinge->localRotation(), Quat::identity, headRestRate * Time::delta()));
    };
    if (!target) {
        easeHome();
        return;
    }
    // A dead worm's head is left as it was, even if the player moves.
    if (died)
        return;
    if (const Vec3 sight = target->position() - object().position(); sight.length() < sightRange)
        headHinge->setRotation(
            slerp(headHinge->rotation(), Quat::lookRotation(sight), steering::shareThisFrame(headTurn)));
    else
        easeHome();

    // The limits are applied after the turn, in the hinge's local angles: x and y are held by the
    // 60 degree limit, while z is copied from the body.
    const Vec3 angles = headHinge->localEulerAngles();
    headHinge->setLocalEulerAngles({steering::limitAngle(angles.x, headLimit),
                                    steering::limitAngle(angles.y, headLimit), object().localEulerAngles().z});
}

void wormBoss::gotHit(float amount)
{
    if (died)
        return;
    start(hurtAnimation());
    takeDamage(amount);
}

void wormBoss::explosionHit(float /*amount*/)
{
    // The blast's own amount is ignored: an explosion counts as a hit of 3 however strong it was.
    gotHit(explosionDamage);
}

Routine wormBoss::hurtAnimation()
{
    return pulse(targetAnimator, "hurt", cueTime);
}

Routine wormBoss::deathAnimation()
{
    for (int pass = 0; pass < 2; ++pass) {
        co_await flash(flashesInPass);
        start(hurtAnimation());
        setRocksFalling(false);
    }
    xeniteDrop->setActive(true);
    // The drop is taken off the worm first, since a child would be destroyed with it at the end of
    // this routine.
    xeniteDrop->setParent(nullptr);
    dissolve();
    co_await seconds(settleTime);

    setRocksFalling(false);
    for (const Ref<SceneObject>& unlocked : activateOnDeath)
        unlocked->setActive(true);
    if (doorTrigger)
        doorTrigger->broadcast("callEvent");
    object().destroy();
}
