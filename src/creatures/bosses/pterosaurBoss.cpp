/*
 * Flies a boss through a cycle: a patrol point on one side, an attack run at the player, then a
 * patrol point on the other side, with a dive when the player stays hidden during a run. Nothing
 * moves until startBoss picks the first goal. From then on update measures the gap to the goal,
 * steers, handles arrival, picks a direction and moves the controller, in that order. Two routines
 * time the pound and steer update through moving, isPounding and recovering. A second component
 * swells a sphere collider for an instant when the dive lands.
 */
#include "creatures/bosses/pterosaurBoss.h"

#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<pterosaurBoss, pterosaurPound> registered;

// Reach is measured to the goal raised by yOffset: a strike counts within 10 of the point 8 above
// the player, and a pound begins within 8 of the point 30 above.
constexpr float patrolReach = 3;
constexpr float strikeReach = 10;
constexpr float poundReach = 8;
constexpr float strikeHeight = 8;
constexpr float poundHeight = 30;
constexpr float obstacleDistance = 10;
constexpr float longestRuns = 22;
constexpr int hiddenFramesToPound = 30;
constexpr float diveRate = 4;
constexpr float poundShake = 2;
constexpr float shockRadius = 2;
constexpr float shockRate = 3;
// After the death.
constexpr float stallRate = 5;
constexpr float fastestFall = 50;
constexpr float fastestGlide = 100;

// Only what is solid counts, or its own wings would be in the way.
std::optional<RayHit> look(const SceneObject& from, Vec3 direction)
{
    return Physics::raycast({from.position(), direction}, infinity, LayerMask::rays, Triggers::ignore);
}

} // namespace

void pterosaurPound::doColliderGrow()
{
    get<SphereCollider>()->setRadius(0);
    goTime = 0;
    growing = true;
}

void pterosaurPound::update()
{
    if (!growing)
        return;
    // goTime runs from 0 to 1 in a third of a second. After 0.2 s it is 0.6 and the radius 1.2; on
    // reaching 1 the radius drops straight back to 0.
    goTime += shockRate * Time::delta();
    growing = goTime < 1;
    get<SphereCollider>()->setRadius(growing ? shockRadius * goTime : 0);
}

void pterosaurBoss::describe(Type<pterosaurBoss>& type)
{
    type.base<Boss>()
        .field("flySpeed", &pterosaurBoss::flySpeed)
        .field("turnSpeed", &pterosaurBoss::turnSpeed)
        .field("headHinge", &pterosaurBoss::headHinge)
        .field("targetAnimator", &pterosaurBoss::targetAnimator)
        .field("attackSound", &pterosaurBoss::attackSound)
        .field("dieSound", &pterosaurBoss::deathSound)
        .field("startPound", &pterosaurBoss::startPound)
        .field("groundHit", &pterosaurBoss::groundHit)
        .field("leftTargets", &pterosaurBoss::leftTargets)
        .field("rightTargets", &pterosaurBoss::rightTargets)
        .field("groundParticle", &pterosaurBoss::groundParticle)
        .field("poundCol", &pterosaurBoss::poundCol)
        .field("activateOnDeath", &pterosaurBoss::activateOnDeath)
        .state("isAttacking", &pterosaurBoss::isAttacking)
        .state("targetPound", &pterosaurBoss::targetPound)
        .state("isPounding", &pterosaurBoss::isPounding)
        .state("recovering", &pterosaurBoss::recovering)
        .state("moving", &pterosaurBoss::moving)
        .message("startBoss", &pterosaurBoss::startBoss)
        .message("gotHit", &pterosaurBoss::gotHit);
}

void pterosaurBoss::onStart()
{
    controller = get<CharacterController>();
}

void pterosaurBoss::startBoss()
{
    if (!claimStart())
        return;
    moving = true;
    chooseTarget(leftTargets);
    setMusic(true);
}

void pterosaurBoss::update()
{
    // Its turns and sightings are counted in frames, which must not run on in a pause.
    if (Time::delta() == 0)
        return;
    // Death is handled before the target check and the steering, so flags left over from an attack
    // no longer move the body.
    if (died) {
        fall();
        return;
    }
    if (!target)
        return;

    const float gap = distance(object().position(), target->position() + Vec3::up * yOffset);
    if (!isPounding && !recovering && moving)
        steer(gap);
    if (!targetPound)
        checkGoal(gap);
    if (moving)
        chooseDirection();
    if (targetingPlayer)
        checkForPound();
    // In ordinary flight chooseDirection has just written lastMove afresh. In a dive it leaves
    // lastMove alone, so this blend builds up over the frames and bends the flight downwards, by
    // 8% of the way in a frame of 0.02 s.
    lastMove = lerp(lastMove, targetMove, diveRate * Time::delta());
    if (moving)
        controller->move(lastMove * flySpeed * Time::delta());
}

void pterosaurBoss::fall()
{
    gravity = clamp(gravity - stallRate * Time::delta(), -fastestFall, 0);
    flySpeed = clamp(flySpeed - stallRate * Time::delta(), 0, fastestGlide);
    controller->move((-object().forward() * flySpeed + Vec3::up * gravity) * Time::delta());
}

void pterosaurBoss::steer(float gap)
{
    if (!targetPound) {
        rotateToTarget(isAttacking ? strikeHeight : 0);
        return;
    }
    rotateToTarget(poundHeight);
    if (gap < poundReach) {
        Log::info("PREPARING FOR POUND");
        start(prepareForPound());
    }
}

void pterosaurBoss::rotateToTarget(float yo)
{
    yOffset = yo;
    // Runs from the goal to the body, because the animal flies along its backward axis. Where both
    // coincide there is no direction to turn to, hence the check for zero.
    const Vec3 away = object().position() - (target->position() + Vec3::up * yOffset);
    if (away != Vec3::zero)
        object().setRotation(slerp(object().rotation(), Quat::lookRotation(away),
                                   steering::shareThisFrame(turnSpeed * Time::physicsStep)));
}

void pterosaurBoss::checkGoal(float gap)
{
    if (gap < targetDist) {
        // Reaching a patrol point finds canAttack true and leads to a run. targetPlayer clears it,
        // so the end of that run leads to the other side instead.
        if (isAttacking)
            applyAttack();
        if (canAttack)
            targetPlayer();
        else
            switchSide();
    } else if (isAttacking) {
        // A strike does not clear attackCounter, so runs add up: after one of 12 s that ended in a
        // strike, the next is broken off just past 10 s.
        attackCounter += Time::delta();
        if (attackCounter > longestRuns) {
            attackCounter = 0;
            switchSide();
        }
    }
}

void pterosaurBoss::chooseDirection()
{
    if (isPounding) {
        targetMove = Vec3::down;
        if (controller->isGrounded())
            hitGround();
    } else if (recovering) {
        lastMove = Vec3::up;
    } else {
        const std::optional<RayHit> ahead = look(object(), -object().forward());
        const bool climbs = ahead && ahead->distance < obstacleDistance && !isAttacking;
        lastMove = climbs ? Vec3::up : -object().forward();
    }
}

void pterosaurBoss::checkForPound()
{
    // seePlayer also does the counting, so it has to be called first. The dive is chosen on the
    // 31st hidden frame of a run, and those frames need not follow one another.
    if (seePlayer() || seeCounter <= hiddenFramesToPound)
        return;
    Log::info("WILL POUND");
    targetingPlayer = isAttacking = false;
    targetPound = true;
}

bool pterosaurBoss::seePlayer()
{
    const std::optional<RayHit> hit = look(object(), target->position() - object().position());
    if (hit && hit->object().hasTag("Player"))
        return true;
    // A ray that meets nothing is neither a sighting nor a hidden frame.
    if (hit)
        ++seeCounter;
    return false;
}

void pterosaurBoss::chooseTarget(const std::vector<Ref<SceneObject>>& side)
{
    target = Random::pick(side);
    targetDist = patrolReach;
    canAttack = true;
    targetingPlayer = targetPound = false;
}

void pterosaurBoss::switchSide()
{
    dir = !dir;
    chooseTarget(dir ? rightTargets : leftTargets);
}

void pterosaurBoss::targetPlayer()
{
    isAttacking = targetingPlayer = true;
    seeCounter = 0;
    canAttack = false;
    target = playerControls::player;
    targetDist = strikeReach;
}

void pterosaurBoss::applyAttack()
{
    Log::info("DID NORMAL ATTACK");
    play(attackSound);
    isAttacking = false;
    start(pulse(targetAnimator, "isAttacking", 0.15f));
}

// Hangs still for 0.3 s, then dives if there is ground below. isPounding is set during the wait
// too, which keeps steer from starting this routine again; switchSide at the end clears
// targetPound and so closes the approach.
Routine pterosaurBoss::prepareForPound()
{
    play(startPound);
    moving = false;
    isPounding = true;
    co_await seconds(0.3f);
    // Over a void there is no dive, and so no landing to unfold its wings again.
    isPounding = look(object(), Vec3::down).has_value();
    targetAnimator->setBool("pounding", isPounding);
    targetAnimator->setBool("isRunning", !isPounding);
    moving = true;
    switchSide();
}

// Clearing moving and isPounding keeps chooseDirection from landing the same dive twice.
void pterosaurBoss::hitGround()
{
    poundCol->doColliderGrow();
    play(groundHit);
    groundParticle->play();
    moving = isPounding = false;
    shakeCamera(poundShake);
    start(recoverFromPound());
}

// Lies still for 2 s, then climbs for 2.5 s: recovering keeps steer from turning it and makes
// chooseDirection point straight up. Only after the climb does it head for a patrol point again.
Routine pterosaurBoss::recoverFromPound()
{
    targetAnimator->setBool("pounding", false);
    co_await seconds(2);
    targetAnimator->setBool("isRunning", true);
    recovering = moving = true;
    co_await seconds(2.5f);
    recovering = false;
    switchSide();
}

void pterosaurBoss::gotHit(float amount)
{
    if (!died)
        takeDamage(amount);
}

void pterosaurBoss::doDeath()
{
    Boss::doDeath();
    targetAnimator->setBool("dead", true);
}

Routine pterosaurBoss::deathAnimation()
{
    co_await flashAndDissolve(3);
    if (activateOnDeath)
        activateOnDeath->send("callEvent");
    object().destroy();
}
