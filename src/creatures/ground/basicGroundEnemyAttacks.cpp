/*
 * Runs a fight frame by frame: chaseAndAttack turns towards the target, closes in and starts
 * attacks, and hands over to maneuver while doingManeuver is set. Both steer by writing speed,
 * move, targetPos or gravity instead of shifting the creature themselves. Whatever takes time,
 * such as the pause after an attack or the delay before a shot, runs as a routine beside them, and
 * isAttacking keeps later frames from starting a second attack meanwhile.
 */
#include "creatures/ground/basicGroundEnemy.h"
#include "creatures/ground/enemyAnimator.h"
#include "creatures/steering.h"
#include "player/projectiles/bulletManager.h"

namespace {

constexpr float haltTime = 0.3f;
constexpr float flashTime = 0.1f;
constexpr float shotSpread = 3;
constexpr float preyReach = 4;

constexpr float backOffTime = 5;
constexpr float nearestBackOff = 3;
constexpr float farthestBackOff = 12;

constexpr float maneuverRate = 4;
constexpr float nearestKeptDistance = 15;
constexpr float farthestKeptDistance = 20;
constexpr float flyUpHeight = 20;

} // namespace

void basicGroundEnemy::chaseAndAttack()
{
    if (doingManeuver) {
        maneuver();
        return;
    }
    if (gravityBehavior != gravityType::normal) {
        resetManeuver -= Time::delta();
        if (resetManeuver <= 0)
            setManeuverState(true);
    }
    const bool inRange = aggroTarget && distanceTo(*aggroTarget) < attackDistance;
    if (inRange)
        countDownToDodge();

    const bool blind = needTargetVisibleToAttack && !targetVisible;
    speed = runSpeed;
    if (aggroTarget)
        targetPos = aggroTarget->position().flat();
    move = aggroTarget && blind ? Vec3::zero : ahead();

    // A creature that needs to see its target and cannot tries the nav mesh, and gives up if that
    // fails. The return skips the turn below, as the mesh route does its own turning. An attack
    // under way is finished first.
    if (blind && !chaseCreatures && !isAttacking) {
        if (!seekOnNavMesh())
            giveUp();
        return;
    }
    if (m_trackerState == TrackerAIState::usingNavMeshForAgro)
        m_trackerState = TrackerAIState::basicGroundEnemyState;
    rotateToTarget(targetPos);
    if (chaseCreatures)
        chasePrey();
    else if (!isAttacking && (inRange || forceDelayAttack))
        startAttack();
    else if (inRange)
        halt();
}

void basicGroundEnemy::chasePrey()
{
    if ((targetPos - object().position()).flat().length() < preyReach)
        move = {};
    // setAggroTarget fills this counter with 10 to 20 seconds when the prey is a creature, which
    // bounds the hunt.
    boredomCounter -= Time::delta();
    if (boredomCounter <= 0)
        giveUp();
}

void basicGroundEnemy::giveUp()
{
    // dropTarget leaves the tracker state alone unless the nav mesh was in use for the fight, so
    // wandering is set here for the other states.
    dropTarget();
    m_trackerState = TrackerAIState::wandering;
}

void basicGroundEnemy::startAttack()
{
    if (typeOfAttack == attackType::dash)
        dashAttackSpeed = attackMultiplier;
    halt();
    enemyAnim->doAttackAnimation();
    start(resetAttack());
    if (usesProjectile)
        start(shootProjectile());
}

void basicGroundEnemy::halt()
{
    if (!dodging && typeOfAttack != attackType::dash)
        start(resetStop());
}

Routine basicGroundEnemy::resetStop()
{
    stopped = true;
    co_await seconds(haltTime);
    stopped = false;
}

Routine basicGroundEnemy::resetAttack()
{
    isAttacking = true;
    // Drawn from the original delay each time, so the variation does not add up: a delay of 2
    // gives 1.5 to 2.5 seconds.
    attackDelay = origAttackDelay * Random::range(0.75f, 1.25f);
    co_await seconds(attackDelay);
    isAttacking = false;
}

Routine basicGroundEnemy::shootProjectile()
{
    co_await seconds(projectileDelay);
    // Tested after the wait because the target can be dropped during it. The muzzle is also read
    // only now, so the shot leaves from where the creature has got to.
    if (!projectile || !aggroTarget)
        co_return;
    if (projectileFlash)
        start(resetFlash());
    const Vec3 muzzle = projectilePos->position();
    SceneObject& shot = instantiate(*projectile, muzzle, steering::heading(projectilePos->forward()));
    if (setProjectileAsChild)
        shot.setParent(yChild);

    const Vec3 direction = steering::scatteredAim(aggroTarget->position() - muzzle, shotSpread);
    shot.lookAt(shot.position() + direction);
    steering::launch(shot, direction * projectileSpeed);
    if (const Ref<bulletManager> bullet = shot.get<bulletManager>(); bullet && projNeedsDestination)
        bullet->setDestination(aggroTarget->position(), nullptr);
}

Routine basicGroundEnemy::resetFlash()
{
    projectileFlash->setActive(true);
    co_await seconds(flashTime);
    projectileFlash->setActive(false);
}

void basicGroundEnemy::countDownToDodge()
{
    if (chaseCreatures || typeOfAttack == attackType::stop || m_trackerState == TrackerAIState::usingNavMeshForAgro)
        return;
    dodgeCounter += Time::delta();
    if (dodgeCounter > dodgeLimit) {
        dodgeCounter = 0;
        doDodgeAttack();
    }
}

void basicGroundEnemy::doDodgeAttack()
{
    dodging = true;
    dodgeLimit = Random::range(1.5f, 3.f);
    startBackOff();
}

void basicGroundEnemy::doResetAttack()
{
    if (!aggroTarget)
        resettingAttack = dodging = false;
    else if (Random::range(0, 3) == 0 && !resettingAttack)
        startBackOff();
}

void basicGroundEnemy::startBackOff()
{
    // While this is set, checkAIChangeState skips watchTarget, so losing sight of the target does
    // not end the back-off. The counter is the one runTo counts down, which limits the run to five
    // seconds even if resetPos is never reached.
    resettingAttack = true;
    resetPos = pickNewPosition(nearestBackOff, farthestBackOff);
    resetCounter = backOffTime;
}

void basicGroundEnemy::setManeuverState(bool state)
{
    using enum maneuverTypes;
    static constexpr std::array choices{circleLeft, circleRight, keepDistance, flyUp};
    resetManeuver = maneuverReset;
    maneuverTimer = maneuverTime;
    doingManeuver = state;
    curManeuverType = state ? maneuverType : none;
    // The choice is made once and stored; drawing it in maneuver would change the movement every
    // frame.
    if (curManeuverType == random)
        curManeuverType = Random::pick(choices);
}

void basicGroundEnemy::maneuver()
{
    using enum maneuverTypes;
    const float dt = Time::delta();
    const float blend = dt * maneuverRate;
    if (aggroTarget && curManeuverType == flyUp) {
        speed = runSpeed;
        // The aim is a point 20 above the target: with the target at height 10 and the creature at
        // 5, climb is 25. It shrinks as the creature rises and turns negative above that point.
        const float climb = aggroTarget->position().y - object().position().y + flyUpHeight;
        gravity = lerp(gravity, climb * dt * gravityFollowSpeed, blend);
        move = lerp(move, ahead(), blend);
    } else if (aggroTarget && curManeuverType != none) {
        speed = runSpeed;
        targetPos = aggroTarget->position().flat();
        const float gap = distance(targetPos, object().position().flat());
        // Circling moves sideways while rotateToTarget keeps the creature facing the target, which
        // bends the path round it. For keepDistance, a gap of 12 backs off, 17 stands still and 25
        // closes in.
        if (curManeuverType != keepDistance)
            move = lerp(move, curManeuverType == circleLeft ? -yChild->right() : yChild->right(), blend);
        else if (gap < nearestKeptDistance)
            move = lerp(move, -ahead(), blend);
        else
            move = gap > farthestKeptDistance ? lerp(move, ahead(), blend) : Vec3::zero;
        rotateToTarget(targetPos);
    }
    // Runs down without a target too, so a maneuver whose target has vanished still ends.
    maneuverTimer -= dt;
    if (maneuverTimer <= 0)
        setManeuverState(false);
}
