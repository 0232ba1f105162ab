/*
 * Runs a creature's frame, from start to corpse. Unless it is a tracker, each frame leans it,
 * updates gravity, lets `behave` choose a stride, probes the ground ahead and then moves the
 * controller once. These steps share `move`, `speed`, `gravity` and `hoverStep`: the earlier ones
 * fill them in, and `applyMove` joins them into one velocity. Death keeps the same loop running
 * for a while, so the body can slow down and settle before it is removed.
 */
#include "creatures/ground/basicGroundEnemy.h"

#include "creatures/ground/enemyAnimator.h"
#include "creatures/steering.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "player/controls/playerControls.h"

namespace {

constexpr float aiCheckInterval = 1;
constexpr float corpseTime = 3;
constexpr float fallAcceleration = 16;
// Keeps it on the ground.
constexpr float groundedSpeed = -0.5f;
constexpr float plungeSpeed = -0.25f;
constexpr float waterAcceleration = 0.5f;
constexpr float lookAheadDistance = 3;
// In degrees.
constexpr float forbiddingSlope = 60;
constexpr float hoverRate = 3;
constexpr float pushRate = 3;

} // namespace

// Found early, because messages also reach a creature that has not had its first run.
void basicGroundEnemy::onCreate()
{
    controller = get<CharacterController>();
    enemyAnim = get<enemyAnimator>();
}

void basicGroundEnemy::setupClone()
{
    if (behaviorType == aggressionType::random)
        isAggressive = Random::range(0, 2) == 0;
    // Gives clones of one template a different courage, from half to double. A multiplier of 0
    // stays 0.
    fearMultiplier *= Random::range(0.5f, 2.f);
}

void basicGroundEnemy::onStart()
{
    steering::handHeadingTo(*yChild, object());
    origAttackDelay = attackDelay;
    origPos = object().position();
    usesProjectile = behaviorType == aggressionType::projectile;
    // A `random` creature keeps what `setupClone` chose, or stays unaggressive if that was not
    // called. The other types overwrite the flag here.
    if (behaviorType != aggressionType::random)
        isAggressive = behaviorType != aggressionType::tame;

    if (aggroOnStart && aggroOnStartObject) {
        forceSetAggroTarget(aggroOnStartObject);
        aggroTarget = aggroOnStartObject;
        isAggro = true;
    } else if (aggroOnStart) {
        alerted();
    }
    if (puzzleTriggerAggro)
        aggroOnHitOnly = true;
    object().broadcast("setEnemyParent", Ref<SceneObject>(object()));
    // Depends on `isAggressive` being settled above: an aggressive creature does not also hunt
    // creatures.
    if (isAggressive)
        chaseCreatures = false;
    rend = object().getBelow<Renderer>();
    m_navAgentAI = object().getBelow<NavAgent>();
}

// The routines that would have reset these end with the object.
void basicGroundEnemy::onDisable()
{
    isAttacking = stopped = stunned = false;
    canTurnAround = true;
}

void basicGroundEnemy::update()
{
    timeSinceStart += Time::delta();
    // A standard exception costs this creature the rest of its frame and is logged; the next frame
    // tries again.
    try {
        if (m_navAiType == NavMeshUsageType::tracker)
            doTracker();
        else
            doBasicGroundEnemy();
    } catch (const std::exception& failure) {
        Log::fault("Exception in basicGroundEnemy update loop for [{}] - [{}].", description(), failure.what());
    }
}

void basicGroundEnemy::doBasicGroundEnemy()
{
    rotateToSlope();
    applyGravity();
    timeSinceLastAiCheck += Time::delta();
    if (timeSinceLastAiCheck > aiCheckInterval) {
        timeSinceLastAiCheck = 0;
        checkAIChangeState();
    }

    const Ref<SceneObject> player = playerControls::player;
    // Beyond 200 from the player and out of view it neither decides nor probes the ground, but
    // gravity and the final move still run.
    if (!stunned && player && (distanceTo(*player) < activeDistance || (rend && rend->isVisible()))) {
        behave();
        lookAhead();
    }
    // Clears only its own stride. Gravity, kickback and outside pushes still reach `applyMove`.
    if (stopped || stunned || isOnNavMesh())
        move = {};
    applyMove();
}

void basicGroundEnemy::rotateToSlope()
{
    if (!isDead && timeSinceStart > delayBeforeNavMeshCanBeUsed)
        steering::leanOnSlope(object(), layerMask, normal);
}

void basicGroundEnemy::applyGravity()
{
    const float dt = Time::delta();
    // `followTarget` has no branch here: out of the water its vertical speed is set in
    // `lookAhead`.
    if (gravityBehavior == gravityType::floatAbove)
        gravity = 0;
    else if (gravityBehavior == gravityType::normal && !inWater)
        gravity = !controller || controller->isGrounded() ? groundedSpeed : gravity - fallAcceleration * dt;

    if (!inWater)
        return;
    // From the plunge at -0.25, a floating creature with normal gravity stops sinking after 0.5
    // seconds and reaches the limit of 1 after 2.5. Matching a target has no such limit, and
    // changes the speed by the difference in height each second.
    if (buoyancyType == buoyancy::floatUp)
        gravity = clamp(gravity + waterAcceleration * dt, -1, 1);
    else if (buoyancyType == buoyancy::sink)
        gravity = clamp(gravity - waterAcceleration * dt, -1, 1);
    else if (aggroTarget && isAggro)
        gravity += (aggroTarget->position().y - object().position().y) * dt;
}

// Picks one activity by priority: a return to its origin comes before backing off, and backing off
// before the attack. While `runTo` still reports progress towards `resetPos`, no later branch
// applies, so it does not attack. Fear is handled after the choice, not in place of it.
void basicGroundEnemy::behave()
{
    if (isDead) {
        deathTime += Time::delta();
        // The stride it died with fades out: after half a second half of it is left.
        move = lerp(deathMoveSpeed, Vec3::zero, deathTime);
        return;
    }

    if (!isAggro && !isInFear && !returningToOrigin)
        idleOrWander();
    else if (returningToOrigin)
        returningToOrigin = runTo(origPos);
    else if (resettingAttack && !runTo(resetPos))
        resettingAttack = dodging = false;
    else if (!resettingAttack && isAggro)
        chaseAndAttack();
    if (isInFear)
        flee();

    if (!isOnNavMesh()) {
        setNavigating(false);
        decayDash();
    }
}

void basicGroundEnemy::decayDash()
{
    // With the defaults a dash at 3 loses 1.5 a second and is back at 1 after about 1.3 seconds.
    // With no speed it runs down to 0, and returns straight to 1 once there is speed again.
    const float rest = speed > 0 ? 1 : 0;
    dashAttackSpeed = dashAttackSpeed > rest ? dashAttackSpeed - Time::delta() * attackMultiplierLoss : rest;
}

std::optional<RayHit> basicGroundEnemy::raycastPast(const Ray& ray, float length, LayerMask mask) const
{
    return steering::raycastPast(object(), ray, length, mask);
}

void basicGroundEnemy::lookAhead()
{
    // Looks down from a point 3 ahead, so a steep slope is noticed before the creature stands on
    // it.
    const auto hit = raycastPast({yChild->position() + ahead() * lookAheadDistance, Vec3::down}, infinity, layerMask);
    if (!hit)
        return;
    if (canTurnAround && angleBetween(Vec3::up, hit->normal) >= forbiddingSlope)
        turnAround();
    // During a maneuver the height is left alone here, but the slope check above still applies.
    if (doingManeuver)
        return;

    const float height = object().position().y;
    // Takes a part of the height still missing. Over ground at 2 with a float height of 3, a
    // creature at 4 lacks 1, and a frame of 0.02 seconds moves it up by 0.06.
    if (gravityBehavior == gravityType::floatAbove && !inWater)
        hoverStep = lerp(0, hit->point.y + floatAboveGround - height, Time::delta() * hoverRate);
    else if (gravityBehavior == gravityType::followTarget && isAggro && aggroTarget)
        gravity = (aggroTarget->position().y - height + gravityFollowOffset) * Time::delta() * gravityFollowSpeed;
}

void basicGroundEnemy::applyMove()
{
    const float dt = Time::delta();
    // Hovering goes through the controller too, or a drop ahead would pull it into the ground below.
    const Vec3 hover = Vec3::up * std::exchange(hoverStep, 0.f);
    // `hoverStep` has already been emptied, so a skipped frame does not leave an old step for a
    // later one.
    if (!controller->isEnabled() || dt == 0)
        return;
    // Pushes from velocity triggers build up and die away gradually, since only a share of the
    // difference is taken each frame.
    realtimeAddedVel = lerp(realtimeAddedVel, addedVelocity, dt * pushRate);
    // A speed of 0 counts as 1 and leaves the pace to the dash factor. Running at 6 with a dash
    // factor of 3 gives 18, and kickback is multiplied by it too.
    const float pace = (speed != 0 ? speed : 1) * dashAttackSpeed;
    m_velocity = (move.flat() + kickbackVel) * pace + Vec3::up * gravity + realtimeAddedVel;
    if (const Vec3 step = m_velocity * dt + hover; step.lengthSquared() > 0)
        controller->move(step);
}

void basicGroundEnemy::rotateToTarget(Vec3 point)
{
    if (speed != 0 && timeSinceStart > delayBeforeNavMeshCanBeUsed)
        steering::turnBody(*yChild, object().position(), point, Time::delta() * turnSpeed);
}

void basicGroundEnemy::enteredWater()
{
    inWater = true;
    // Replaces the fall speed outright, so a drop from any height enters the water equally slowly.
    gravity = plungeSpeed;
    if (enemyAnim)
        enemyAnim->setWaterState(true);
}

void basicGroundEnemy::exitedWater()
{
    inWater = false;
    if (enemyAnim)
        enemyAnim->setWaterState(false);
}

void basicGroundEnemy::enemyDied()
{
    isDead = true;
    // Losing the tag also makes `robotPug` drop it as a target.
    object().setTag("Untagged");
    // Saved because `behave` writes a fading copy of it into `move` from now on.
    deathMoveSpeed = move;
    // With no height to keep, the hover step in `lookAhead` lowers a floating body to the ground.
    floatAboveGround = 0;
    if (isOnNavMesh()) {
        m_trackerState = TrackerAIState::basicGroundEnemyState;
        setNavigating(false);
    }
    start(removeCorpse());
}

Routine basicGroundEnemy::removeCorpse()
{
    co_await seconds(corpseTime);
    if (forceDestroy)
        object().destroy();
    else
        object().setActive(false);
}
