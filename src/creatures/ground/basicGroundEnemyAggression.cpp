/*
 * Decides whom a ground creature fights or flees from, and when it stops. aggroTarget says whom,
 * while isAggro and isInFear say what the creature does about it, so a target can be held for a
 * while without a fight. Proposals pass the filter of setAggroTarget, hurts and alerts go through
 * forceSetAggroTarget, and both end in takeTarget. checkAIChangeState then turns a near target
 * into a fight, drops lost ones and sets doLeft and doRight, by which rotateAwayFromTarget steers
 * a fleeing creature off walls.
 */
#include "creatures/ground/basicGroundEnemy.h"
#include "creatures/ground/enemyAnimator.h"
#include "creatures/health/enemyHealth.h"
#include "creatures/steering.h"
#include "engine/physics/Physics.h"
#include "player/controls/playerControls.h"

namespace {

constexpr float noticeDistance = 15;
// Creatures pick fights only while the player is near enough to watch.
constexpr float audienceDistance = 50;
constexpr float hurtFearTime = 3;
constexpr float returnTime = 10;
constexpr float fleeLookRate = 4;
constexpr float fleeTurnRate = 2.5f;

// A wall is what lies within the reach and whose normal points up by less than the steepness.
constexpr float fleeWallReach = 3;
// A normal with a y of 0.5 leans 60 degrees from upright, so a fleeing creature swerves from
// slopes steeper than that; the 0.7 for strolling is reached at about 46 degrees.
constexpr float fleeWallSteepness = 0.5f;
constexpr float strollWallReach = 4;
constexpr float strollWallSteepness = 0.7f;

} // namespace

void basicGroundEnemy::checkAIChangeState()
{
    if (stunned || !playerControls::player)
        return;
    const float playerDistance = distanceTo(*playerControls::player);
    // The distance is the player's, not the target's, so a creature hunting another one also gives
    // up once the player has gone. The test stands before the activeDistance return because a far
    // creature must still let go.
    if (aggroTarget && (playerDistance > loseAggroDistance || aggroTarget->hasTag("Untagged")))
        dropTarget();
    if (playerDistance >= activeDistance)
        return;

    if (!isAggro && aggroTarget && !returningToOrigin && (isAggressive || isHunting()) &&
        distanceTo(*aggroTarget) < noticeDistance) {
        isAggro = true;
        playSeeSound();
        doLeft = doRight = false;
    }

    if (isAggro) {
        if (!isDead && !resettingAttack)
            watchTarget();
    } else if (isInFear) {
        // Each probe runs along the diagonal that rotateAwayFromTarget then takes as behind, so
        // the creature turns its back to the wall it found. The first side wins when there are
        // walls on both.
        doRight = wallAlong(ahead() - yChild->right(), fleeWallReach, fleeWallSteepness);
        doLeft = !doRight && wallAlong(ahead() + yChild->right(), fleeWallReach, fleeWallSteepness);
    } else {
        if (canTurnAround && wallAlong(ahead(), strollWallReach, strollWallSteepness))
            turnAround();
        doLeft = doRight = false;
    }
}

void basicGroundEnemy::watchTarget()
{
    if (needTargetVisibleToAttack)
        checkVisibility();
    else
        targetVisible = true;
    if (!aggroTarget || !aggroTarget->isActive())
        dropTarget();
}

// A target closer than 1 counts as seen without a ray, and a ray that hits nothing leaves
// targetVisible as it was.
void basicGroundEnemy::checkVisibility()
{
    const Vec3 here = object().position();
    if (!aggroTarget)
        targetVisible = false;
    else if (distanceTo(*aggroTarget) < 1)
        targetVisible = true;
    else if (const auto hit = raycastPast({here, aggroTarget->position() - here}))
        targetVisible = aggroTarget == hit->object();
}

bool basicGroundEnemy::isHunting() const
{
    return chaseCreatures && aggroTarget && aggroTarget->hasTag("Creature");
}

bool basicGroundEnemy::acceptsProposal(SceneObject& other) const
{
    const Ref<SceneObject> player = playerControls::player;
    if (puzzleTriggerAggro || aggroOnHitOnly || !player || distanceTo(*player) >= audienceDistance)
        return false;
    // Refused are the current target, anyone while the player is the target or a fight is on, and
    // creatures of the same name, which keeps a kind from fighting itself.
    if (aggroTarget == other || aggroTarget == player || (isAggro && aggroTarget) || other.name() == object().name())
        return false;
    return chaseCreatures ? !isHunting() && !isInFear : !other.hasTag("Creature");
}

void basicGroundEnemy::setAggroTarget(Ref<SceneObject> other)
{
    if (!other || !acceptsProposal(*other))
        return;
    if (other->hasTag("Creature"))
        boredomCounter = Random::range(10.f, 20.f);
    Log::info("Should have set aggro target!");
    takeTarget(other);
}

void basicGroundEnemy::forceSetAggroTarget(Ref<SceneObject> other)
{
    if (other == aggroTarget || isHunting())
        return;
    takeTarget(other);
    checkVisibility();
}

void basicGroundEnemy::takeTarget(Ref<SceneObject> other)
{
    aggroTarget = other;
    if (enemyAnim)
        enemyAnim->setHeadTarget(other);
}

void basicGroundEnemy::dropTarget()
{
    isAggro = false;
    aggroTarget = nullptr;
    if (m_trackerState == TrackerAIState::usingNavMeshForAgro)
        m_trackerState = TrackerAIState::wandering;
}

void basicGroundEnemy::checkForHurtAggro(Ref<SceneObject> attacker)
{
    if (!aggroOnHitOnly && !bCanAggroOnHit)
        return;
    forceSetAggroTarget(attacker);
    isAggro = true;
    playSeeSound();
}

void basicGroundEnemy::alerted()
{
    // The search yields colliders, so a mate with two of them is alerted twice; the test in
    // alertOnlyMe keeps the second alert from repeating the sound. Mates get alertOnlyMe, not
    // alerted, or the alarm would run on from creature to creature.
    for (const Ref<Collider> nearby : Physics::overlapSphere(object().position(), m_alertRadius))
        if (const Ref<basicGroundEnemy> mate = nearby->get<basicGroundEnemy>();
            mate && mate != this && mate->m_team == m_team)
            start(alertLater(mate, Random::range(0.f, 1.f)));
    alertOnlyMe();
}

Routine basicGroundEnemy::alertLater(Ref<basicGroundEnemy> mate, float delay)
{
    co_await seconds(delay);
    if (mate)
        mate->alertOnlyMe();
}

void basicGroundEnemy::alertOnlyMe()
{
    if (returningToOrigin || !playerControls::player || aggroOnHitOnly)
        return;
    forceSetAggroTarget(playerControls::player);
    react(isAggressive ? !isAggro : !isInFear);
}

void basicGroundEnemy::enemyAlert()
{
    if (!returningToOrigin)
        react(true);
}

// With a fearMultiplier of 2, a creature that is not aggressive flees for 3 to 6 seconds; with 0
// it neither flees nor makes a sound here, and healthReduced frightens it instead.
void basicGroundEnemy::react(bool withSound)
{
    if (isAggressive) {
        isAggro = true;
        doLeft = doRight = false;
    } else if (fearMultiplier > 0) {
        takeFright(Random::range(1.5f, 3.f) * fearMultiplier);
    } else {
        return;
    }
    if (withSound)
        playSeeSound();
}

void basicGroundEnemy::healthReduced()
{
    if (isAggressive || fearMultiplier != 0)
        return;
    takeFright(hurtFearTime);
    playSeeSound();
}

void basicGroundEnemy::takeFright(float duration)
{
    isInFear = true;
    boredomCounter = 0;
    fearTime = duration;
}

void basicGroundEnemy::playSeeSound()
{
    if (enemyAnim && !isDead)
        enemyAnim->doSeeSound();
}

// The fear runs out with or without a target: one that lost its target to a turn-around would otherwise run on the
// way it faced, towards what it turned from, until something alerted it again.
void basicGroundEnemy::flee()
{
    fearTime -= Time::delta();
    isInFear = fearTime > 0;
    if (!aggroTarget)
        return;
    speed = runSpeed;
    targetPos = aggroTarget->position().flat();
    move = ahead();
    rotateAwayFromTarget();
}

void basicGroundEnemy::rotateAwayFromTarget()
{
    Vec3 behind = (targetPos - object().position().flat()).normalized();
    if (doRight)
        behind = ahead() - yChild->right();
    else if (doLeft)
        behind = ahead() + yChild->right();
    // The turn is smoothed twice: lookRot closes on the wanted direction, then yChild on lookRot.
    // In a frame of 0.02 seconds lookRot covers 0.08 of its gap and yChild 0.05. A zero direction
    // has no rotation to look along, hence the identity.
    lookRot =
        behind == Vec3::zero ? Quat::identity : lerp(lookRot, Quat::lookRotation(behind), Time::delta() * fleeLookRate);
    const Quat yaw = steering::heading(lookRot * Vec3::forward);
    yChild->setLocalRotation(slerp(yChild->localRotation(), yaw, Time::delta() * fleeTurnRate));
}

void basicGroundEnemy::callEvent()
{
    // The exchange lets the event work once. Both flags must be cleared before the calls below,
    // since acceptsProposal refuses while either is set and alertOnlyMe returns on aggroOnHitOnly.
    if (!std::exchange(puzzleTriggerAggro, false))
        return;
    aggroOnHitOnly = false;
    setAggroTarget(playerControls::player);
    alerted();
}

void basicGroundEnemy::returnToOrigin()
{
    returningToOrigin = true;
    dropTarget();
    resetCounter = returnTime;
}

Routine basicGroundEnemy::stunEnemy()
{
    stunned = true;
    co_await seconds(enemyHealth::stunTime);
    stunned = false;
}
