/*
 * Drives the Junk Beast's fight as a cycle of timed routines and per-frame steps. startBoss leads
 * through the intro to jumpFlip, which opens the shell phase; that phase ends by its timer in
 * update or early through doStun, and both ways lead to startSucking. suck then runs each frame,
 * starts swipes and at last hands back to jumpFlip. The routines steer update through shared flags
 * such as `shellAttack`, `sucking` and `followTarget`. The death does not stop routines that are
 * waiting, so they check `died` when they resume.
 */
#include "creatures/bosses/bigMonsterBoss.h"

#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "player/controls/playerControls.h"
#include "world/behaviours/velocityTrigger.h"

namespace {

const Registered<bigMonsterBoss, bigMonsterHead, monsterShotAnimation, monsterSpike> registered;

constexpr float shellTurnRate = 0.6f;
constexpr float flipRate = 2;
constexpr float swipeRange = 12;
constexpr float lungeLength = 4;
// Progress per second: a leg takes 1 / 2.5 = 0.4 s, so there and back is 0.8 s. That must stay
// below swipeTime + swipeRest (1.6 s), or the next lunge could start before this one is home.
constexpr float lungeRate = 2.5f;
constexpr float armoredShare = 0.5f;

// In seconds.
constexpr float introDelay = 0.25f;
constexpr float introPoseTime = 0.3f;
constexpr float introRest = 1;
constexpr float jumpDelay = 2;
constexpr float crouchTime = 0.25f;
constexpr float shakeDelay = 0.75f;
constexpr float shakeTime = 0.25f;
constexpr float shellTime = 20;
constexpr float shellTimePerHit = 5;
constexpr float shellRest = 1;
constexpr float flinchTime = 0.01f;
constexpr float stunTime = 4;
constexpr float suckTime = 4;
constexpr float lastSwipeAt = 3;
constexpr float swipeWindUp = 0.3f;
constexpr float swipeTime = 0.1f;
constexpr float swipeRest = 1.5f;
constexpr float hurtLock = 0.05f;
constexpr float settleTime = 3;

} // namespace

void bigMonsterBoss::describe(Type<bigMonsterBoss>& type)
{
    type.base<Boss>()
        .field("jumpSpeed", &bigMonsterBoss::jumpSpeed)
        .field("gravityMultiplier", &bigMonsterBoss::gravityMultiplier)
        .field("turnSpeed", &bigMonsterBoss::turnSpeed)
        .field("dieSound", &bigMonsterBoss::deathSound)
        .field("swipeSound", &bigMonsterBoss::swipeSound)
        .field("shootSound", &bigMonsterBoss::shootSound)
        .field("targetAnimator", &bigMonsterBoss::targetAnimator)
        .field("spikePoints", &bigMonsterBoss::spikePoints)
        .field("iceSpike", &bigMonsterBoss::iceSpike)
        .field("stunParticle", &bigMonsterBoss::stunParticle)
        .field("spikeSpeed", &bigMonsterBoss::spikeSpeed)
        .field("doorTrigger", &bigMonsterBoss::doorTrigger)
        .field("windParticle", &bigMonsterBoss::windParticle)
        .field("junkParticle", &bigMonsterBoss::junkParticle)
        .field("windSound", &bigMonsterBoss::windSound)
        .field("velocityTrigger", &bigMonsterBoss::velocityTrigger)
        .state("shellAttack", &bigMonsterBoss::shellAttack)
        .state("stunned", &bigMonsterBoss::stunned)
        .state("sucking", &bigMonsterBoss::sucking)
        .state("swiping", &bigMonsterBoss::swiping)
        .message("startBoss", &bigMonsterBoss::startBoss)
        .message("specialHit", &bigMonsterBoss::specialHit)
        .message("headHit", &bigMonsterBoss::headHit)
        .message("explosionHit", &bigMonsterBoss::explosionHit)
        .message("doStun", &bigMonsterBoss::doStun)
        .message("ignoreStun", &bigMonsterBoss::ignoreStun);
}

void bigMonsterBoss::onCreate()
{
    controller = get<CharacterController>();
    origPos = object().position();
}

void bigMonsterBoss::startBoss()
{
    if (!claimStart())
        return;
    canUseSpikes = true;
    setMusic(true);
    start(introBoss());
}

Routine bigMonsterBoss::introBoss()
{
    Log::info("INTRO BOSS ENUM CALLED");
    co_await seconds(introDelay);
    Log::info("Should do attack animation!");
    co_await pulse(targetAnimator, "isAttacking", introPoseTime);
    co_await seconds(introRest);
    co_await jumpFlip();
}

void bigMonsterBoss::update()
{
    if (!target)
        target = playerControls::player;
    // Without a player, or after the death, nothing below runs, the shell timer and gravity
    // included.
    if (died || !target)
        return;
    if (shellAttack) {
        shellRotate();
        shellCounter += Time::delta();
        // stopShellAttack clears both the flag and the counter before its first wait, so one
        // expiry starts it once.
        if (shellCounter > shellTime)
            start(stopShellAttack());
    }
    if (followTarget)
        rotateToTarget();
    if (sucking)
        suck();
    gravity -= gravityMultiplier * Time::delta();
    controller->move(Vec3::up * (gravity * Time::delta()));
}

void bigMonsterBoss::shellRotate()
{
    turnAlong(target->position() - object().position(), shellTurnRate);
}

void bigMonsterBoss::rotateToTarget()
{
    // The reverse of the direction in shellRotate, which brings the face (-z) round to the player
    // instead of the shell.
    turnAlong(object().position() - target->position(), turnSpeed);
}

// With the player straight above or below, it goes on turning the way it last had.
void bigMonsterBoss::turnAlong(Vec3 direction, float rate)
{
    if (direction.flat() != Vec3::zero)
        lookRot = steering::heading(direction);
    // Covers a share of the angle that is left, so the turn slows as it closes in. At a rate of
    // 0.6 and a frame of 0.02 s the share is 1.2%.
    object().setRotation(slerp(object().rotation(), lookRot, rate * Time::delta()));
}

Routine bigMonsterBoss::jumpFlip()
{
    co_await seconds(jumpDelay);
    // The player may have killed it during the wait.
    if (died)
        co_return;
    const Quat from = object().rotation();
    const Quat to = Quat::euler(0, 180, 0) * from;
    start(jumpShake());
    co_await pulse(targetAnimator, "jumping", crouchTime);
    // Assigned, not added, because update goes on lowering `gravity` even while it stands. After 2
    // s at the default 16 that alone is -32, and adding 8 would still leave it pressed down.
    gravity = jumpSpeed;
    for (float progress = 0; progress < 1 && !died;) {
        progress += flipRate * Time::delta();
        object().setRotation(lerp(from, to, progress));
        co_await endOfFrame();
    }
    // Hits during the suction add to this counter too. Left in place, two of them would take 10 s
    // off the new shell phase.
    shellCounter = 0;
    shellAttack = true;
}

Routine bigMonsterBoss::jumpShake()
{
    // Runs beside the crouch and the turn, and fires as they end: 0.25 s of crouch and 0.5 s for
    // the half turn.
    co_await seconds(shakeDelay);
    shakeCamera(shakeTime);
}

void bigMonsterBoss::shootSpikes()
{
    // A volley that its animation calls for while it dies would hurt a player who has already won.
    if (died)
        return;
    Log::info("shoot sound went off");
    play(shootSound);
    for (const Ref<SceneObject>& point : spikePoints)
        instantiate(*iceSpike, point->position(), point->rotation())
            .get<RigidBody>()
            ->addForce(-point->up() * spikeSpeed);
}

Routine bigMonsterBoss::stopShellAttack()
{
    shellAttack = false;
    shellCounter = 0;
    co_await seconds(shellRest);
    stunned = false;
    co_await pulse(targetAnimator, "stunned", flinchTime);
    stunParticle->setActive(false);
    startSucking();
}

void bigMonsterBoss::doStun()
{
    // The exchange uses up an ignoreStun: the first stun after it is refused but sets the flag
    // back to true, so the second one works. After the death the flag is left as it is.
    if (died || !std::exchange(canStun, true))
        return;
    // Stops the count in update. Otherwise the phase could also run out during the stun and start
    // the suction a second time.
    shellAttack = false;
    stunned = true;
    stunParticle->setActive(true);
    start(recoverStun());
}

Routine bigMonsterBoss::recoverStun()
{
    co_await pulse(targetAnimator, "stunned", stunTime);
    stunParticle->setActive(false);
    startSucking();
}

void bigMonsterBoss::startSucking()
{
    suckCounter = 0;
    // recoverStun and stopShellAttack can both arrive here after the death, and then the wind has
    // to stay off.
    setSuction(!died);
}

void bigMonsterBoss::suck()
{
    // Set anew each frame, so it turns to the player again as soon as a swipe is over.
    followTarget = !swiping;
    suckCounter += Time::delta();
    if (suckCounter > suckTime)
        stopSucking();
    // On the frame that stops the suction the counter is already past 4, so no swipe can start
    // here. A swipe holds `swiping` for 1.9 s, which leaves room for two at most before the 3 s
    // limit.
    if (suckCounter < lastSwipeAt && !swiping && distance(object().position(), target->position()) < swipeRange)
        start(doSwipe());
}

void bigMonsterBoss::stopSucking()
{
    setSuction(false);
    // suck no longer runs to update this flag. Left true, it would make update turn the body
    // against the half turn of jumpFlip.
    followTarget = false;
    start(jumpFlip());
}

void bigMonsterBoss::setSuction(bool on)
{
    sucking = on;
    // The leading :: picks the class, since the member of the same name hides it here.
    velocityTrigger->get<::velocityTrigger>()->setScaleState(on);
    if (on) {
        windParticle->play();
        junkParticle->play();
        windSound->play();
    } else {
        windParticle->stop();
        junkParticle->stop();
        windSound->stop();
    }
}

Routine bigMonsterBoss::doSwipe()
{
    swiping = true;
    // suck has just set this to true, and update turns the body before it calls suck again.
    // Clearing it keeps the lunge on the line that was aimed.
    followTarget = false;
    start(pulse(targetAnimator, "isAttacking", swipeWindUp + swipeTime));
    co_await seconds(swipeWindUp);
    if (died)
        co_return;
    play(swipeSound);
    start(lunge(origPos, object().position() - object().forward() * lungeLength));
    co_await seconds(swipeTime + swipeRest);
    swiping = false;
}

// There and back. Each leg ends where it is going, and the way back starts afresh from the far end.
Routine bigMonsterBoss::lunge(Vec3 from, Vec3 to)
{
    for (const auto& [start, end] : {std::pair{from, to}, {to, from}}) {
        for (float swipeCounter = 0; swipeCounter < 1 && !died;) {
            co_await nextFrame();
            swipeCounter += lungeRate * Time::delta();
            object().setPosition(lerp(start, end, swipeCounter));
        }
    }
}

void bigMonsterBoss::specialHit(float amount)
{
    if (died || !canHurt)
        return;
    // Three accepted hits bring the end of a 20 s shell phase forward by 15 s.
    shellCounter += shellTimePerHit;
    // Another hit within 0.05 s is dropped whole, its shell time included.
    start(lockFor(&canHurt, hurtLock));
    takeDamage(amount);
}

void bigMonsterBoss::explosionHit(float amount)
{
    // Damage comes before the stun, so the explosion that stuns is itself halved: 4 takes 2, and a
    // second 4 takes the full 4. If the hit kills, doStun returns because `died` is set.
    specialHit(stunned ? amount : amount * armoredShare);
    if (shellAttack)
        doStun();
}

// A push volume that is destroyed with the player inside never lets go of her, so it is shrunk first.
void bigMonsterBoss::doDeath()
{
    // Has to come first: with `died` set, a routine that reaches startSucking later cannot switch
    // the suction back on.
    Boss::doDeath();
    targetAnimator->setBool("dead", true);
    setSuction(false);
}

Routine bigMonsterBoss::deathAnimation()
{
    co_await flashAndDissolve(settleTime);
    // The door is told before the destroy, which takes away the object that this routine belongs
    // to.
    if (doorTrigger)
        doorTrigger->broadcast("callEvent");
    object().destroy();
}

void bigMonsterHead::describe(Type<bigMonsterHead>& type)
{
    type.field("bossMonster", &bigMonsterHead::bossMonster)
        .message("gotHit", &bigMonsterHead::gotHit)
        .message("ignoreStun", &bigMonsterHead::ignoreStun);
}

void monsterShotAnimation::describe(Type<monsterShotAnimation>& type)
{
    type.field("bossScript", &monsterShotAnimation::bossScript);
}

void monsterShotAnimation::onEnable()
{
    // False until startBoss, so an animation that plays before the fight fires nothing. For
    // another volley the object has to be switched off and on again.
    if (bossScript->canUseSpikes)
        bossScript->shootSpikes();
}
