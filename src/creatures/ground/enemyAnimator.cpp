/*
 * Drives a creature's animation, head and voice from its motion and from events. Each update
 * measures the speed, turns it into one of the exclusive gaits and moves the head hinge towards
 * headTarget or back to rest. Speed comes from basicGroundEnemy if there is one, otherwise from a
 * character controller found in onStart. Water overrides the choice of gait, and death stops the
 * updates altogether.
 */
#include "creatures/ground/enemyAnimator.h"

#include "creatures/ground/basicGroundEnemy.h"
#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "player/controls/playerControls.h"
#include "ui/audio/sfxManager.h"

namespace {

const Registered<enemyAnimator> registered;

constexpr float swimmingSpeed = 0.4f;
constexpr float speedResetDelay = 0.1f;
constexpr float attackSoundRest = 2.5f;
constexpr float attackTime = 0.5f;
constexpr float lookRate = 2.5f;
constexpr float relaxRate = 1.5f;
constexpr float forgetDistance = 50;
// In degrees.
constexpr float neckLimit = 60;
constexpr float hurtNod = 30;

} // namespace

void enemyAnimator::floatRange::describe(Type<floatRange>& type)
{
    type.field("min", &floatRange::min).field("max", &floatRange::max);
}

void enemyAnimator::describe(Type<enemyAnimator>& type)
{
    type.field("walkSpeedRange", &enemyAnimator::walkSpeedRange)
        .field("runSpeedRange", &enemyAnimator::runSpeedRange)
        .field("animator", &enemyAnimator::animator)
        .field("headHinge", &enemyAnimator::headHinge)
        .field("attackSound", &enemyAnimator::attackSound)
        .field("hurtSound", &enemyAnimator::hurtSound)
        .field("deathSound", &enemyAnimator::deathSound)
        .field("seeSound", &enemyAnimator::seeSound)
        .field("limitAttackSound", &enemyAnimator::limitAttackSound)
        .field("invertHeadLook", &enemyAnimator::invertHeadLook)
        .field("headTurnDistance", &enemyAnimator::headTurnDistance)
        .field("autoUsePlayerForHead", &enemyAnimator::autoUsePlayerForHead)
        .field("interactiveNPC", &enemyAnimator::interactiveNPC)
        .state("gait", &enemyAnimator::gait)
        .message("enemyHurt", &enemyAnimator::enemyHurt)
        .message("enemyDied", &enemyAnimator::enemyDied);
}

void enemyAnimator::onStart()
{
    lastRot = object().rotation();
    m_basicGroundEnemyAI = get<basicGroundEnemy>();
    if (m_basicGroundEnemyAI)
        return;
    // Its own first: in a level many characters share one root.
    m_controller = object().getAbove<CharacterController>();
    if (!m_controller)
        m_controller = object().root().getBelow<CharacterController>();
    if (!m_controller)
        Log::error("Enemy animator on ({}) neds either a charactercontroller or a basicgroundenemy component to update "
                   "its velocity. this instance has neither",
                   object().name());
}

void enemyAnimator::update()
{
    if (isDead)
        return;
    // lookAtTarget lets go of a target farther than forgetDistance, so this also hands the player
    // back on the next frame, however far away.
    if (autoUsePlayerForHead && !headTarget)
        headTarget = playerControls::player;
    const float vel = measureSpeed();
    if (!inWater)
        chooseGait(vel);
    if (headHinge && headTarget)
        lookAtTarget();
    else if (headHinge)
        relaxHead();
}

float enemyAnimator::measureSpeed()
{
    float vel = 0;
    if (m_basicGroundEnemyAI)
        vel = m_basicGroundEnemyAI->m_velocity.flat().length();
    else if (m_controller)
        vel = m_controller->velocity().flat().length();
    else
        Log::error("enemyAnimator requires either a basicgroundenemy script or a charcter controller to determine its "
                   "velocity. This doesn't have either");
    // Turning on the spot counts as motion.
    const Quat before = std::exchange(lastRot, object().rotation());
    // The angle turned since the last call stands in for the speed and is held against the same
    // ranges. As each call resets lastRot, a second call in one frame would find no turn.
    return vel == 0 ? angleBetween(before, lastRot) : vel;
}

void enemyAnimator::chooseGait(float vel)
{
    // Starting from the current gait means a speed that fits no range changes nothing: with
    // walking from 0.5 to 3 and running from 4 to 9, a speed of 3.5 keeps whichever gait was on.
    // Running is tested first, so it wins where the ranges overlap.
    Gait next = gait;
    if (runSpeedRange.holds(vel))
        next = Gait::running;
    else if (walkSpeedRange.holds(vel))
        next = Gait::walking;
    else if (vel < walkSpeedRange.min)
        next = Gait::idle;
    if (next == gait)
        return;
    start(resetSpeed());
    setGait(next);
}

void enemyAnimator::setGait(Gait next)
{
    gait = next;
    setParameter("isIdle", gait == Gait::idle);
    setParameter("isWalking", gait == Gait::walking);
    setParameter("isRunning", gait == Gait::running);
}

Routine enemyAnimator::resetSpeed()
{
    co_await seconds(speedResetDelay);
    // Water is tested after the wait, since a creature that got in meanwhile would otherwise lose
    // its slow swimming speed.
    if (animator && !inWater)
        animator->speed = 1;
}

void enemyAnimator::setWaterState(bool state)
{
    inWater = state;
    if (!inWater) {
        start(resetSpeed());
        return;
    }
    // Swimming is the running animation slowed to 0.4. update leaves the gait alone in water, so
    // this holds until the creature is out.
    setGait(Gait::running);
    if (animator)
        animator->speed = swimmingSpeed;
}

void enemyAnimator::setHeadTarget(Ref<SceneObject> other)
{
    headTarget = other;
    if (other && object().name() == "nativeAlienManNPC")
        Log::info("SHOULD HAVE SET HEAD TARGET: {} HEAD TARGET: {}", other->name(), headTarget->name());
}

void enemyAnimator::lookAtTarget()
{
    const Vec3 toTarget = headTarget->position() - object().position();
    if (toTarget.length() < headTurnDistance) {
        // The exchange comes last so that the flag is spent only when the player is the target;
        // another target in range must not use up the greeting.
        if (interactiveNPC && headTarget == playerControls::player && !std::exchange(usedSeeSound, true))
            doSeeSound();
        const Quat look = Quat::lookRotation(invertHeadLook ? toTarget : -toTarget);
        if (toTarget != Vec3::zero)
            headHinge->setRotation(slerp(headHinge->rotation(), look, Time::delta() * lookRate));
    } else {
        relaxHead();
    }
    // The hinge is turned in world space above, so the neck limit has to be applied afterwards to
    // its local angles. It covers the relaxing branch too, and roll is taken from the body.
    const Vec3 angles = headHinge->localEulerAngles();
    headHinge->setLocalEulerAngles({steering::limitAngle(angles.x, neckLimit),
                                    steering::limitAngle(angles.y, neckLimit), object().localEulerAngles().z});
    if (toTarget.length() > forgetDistance)
        headTarget = nullptr;
}

void enemyAnimator::relaxHead()
{
    if (headHinge->localRotation() != Quat::identity)
        headHinge->setLocalRotation(lerp(headHinge->localRotation(), Quat::identity, Time::delta() * relaxRate));
}

void enemyAnimator::doAttackAnimation()
{
    // Only the sound is rationed, and only with limitAttackSound; the animation shows for every
    // attack.
    if (canAttackSound) {
        play(attackSound);
        if (limitAttackSound)
            start(muteAttackSound());
    }
    start(showAttack());
}

Routine enemyAnimator::muteAttackSound()
{
    canAttackSound = false;
    co_await seconds(attackSoundRest);
    canAttackSound = true;
}

Routine enemyAnimator::showAttack()
{
    // This animator parameter lasts a fixed half second and is separate from the creature's own
    // isAttacking, which lasts for the attack delay.
    setParameter("isAttacking", true);
    co_await seconds(attackTime);
    setParameter("isAttacking", false);
}

void enemyAnimator::doSeeSound()
{
    if (const Ref<sfxManager> sfx = sfxManager::sfx(); sfx && seeSound)
        sfx->PlaySingleSound(seeSound);
}

void enemyAnimator::enemyHurt()
{
    if (isDead)
        return;
    play(hurtSound);
    // The nod is a single push of 30 degrees added to the current pitch. Nothing here takes it
    // back: the head code in update works it off over the next frames.
    if (headHinge)
        headHinge->setLocalEulerAngles(headHinge->localEulerAngles() + Vec3{hurtNod, 0, 0});
}

void enemyAnimator::enemyDied()
{
    // Stops update, so no later gait is chosen over the fall, and keeps enemyHurt from sounding or
    // nodding on a dead body.
    isDead = true;
    play(deathSound);
    // The locomotion parameters keep their last values: "dead" alone leads to the fall.
    gait = Gait::none;
    setParameter("dead", true);
}

void enemyAnimator::setParameter(std::string_view name, bool value)
{
    // The animator is optional, so gaits and attacks still run their course on a creature without
    // one.
    if (animator)
        animator->setBool(name, value);
}

void enemyAnimator::play(const Asset<AudioClip>& sound)
{
    if (const Ref<AudioSource> source = get<AudioSource>())
        source->playOneShot(sound);
}
