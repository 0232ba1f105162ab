/*
 * Runs the squid's fight from its waking to its dead body's last drift, with health held per leg
 * and summed when needed. update picks one of three states: waiting for the player to come near,
 * fighting, or dead but still turning and changing height. In the fight a timer starts one attack
 * routine at a time, and attacking holds back the timer and the aim until that routine ends. Hits
 * come in through legHit, which lowers one leg's health, refreshes the bar and ends the boss when
 * the sum reaches zero.
 */
#include "creatures/bosses/squidBoss.h"

#include "creatures/bosses/squidParts.h"
#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<squidBoss> registered;

constexpr float wakeDistance = 22;
constexpr float risingShake = 4.5f;
constexpr float risingTime = 6.25f;
constexpr float firstAttackDelay = 2;
constexpr float hintDelay = 18;
constexpr float hurtLock = 0.075f;
constexpr float mostLegHealth = 1000;
constexpr float enragedAttackSpeed = 1;
constexpr float enragedTurnSpeed = 6;
constexpr float heightRate = 2;
constexpr float deadHeightRate = 0.6f;
constexpr float sprayShake = 1.25f;

} // namespace

// This is the boss's own record of a leg, which holds its health; the component also called
// squidLeg only carries the index to it.
void squidBoss::squidLeg::describe(Type<squidLeg>& type)
{
    type.field("legParent", &squidLeg::legParent)
        .field("aoeCone", &squidLeg::aoeCone)
        .field("swipeLeg", &squidLeg::swipeLeg)
        .state("health", &squidLeg::health);
}

void squidBoss::describe(Type<squidBoss>& type)
{
    type.base<Boss>()
        .field("squidLegs", &squidBoss::squidLegs)
        .field("animator", &squidBoss::animator)
        .field("heightOffset", &squidBoss::heightOffset)
        .field("postCutscene", &squidBoss::postCutscene)
        .field("hintDialogue", &squidBoss::hintDialogue)
        .field("aoeAttackSound", &squidBoss::aoeAttackSound)
        .field("swipeSound", &squidBoss::swipeSound)
        .field("legDeathSound", &squidBoss::legDeathSound)
        .field("doors", &squidBoss::doors)
        .state("fighting", &squidBoss::fighting)
        .state("attacking", &squidBoss::attacking)
        .state("swipeAttack", &squidBoss::swipeAttack)
        .state("swipeLegsDead", &squidBoss::swipeLegsDead)
        .message("startBoss", &squidBoss::startBoss);
}

float squidBoss::barTotal() const
{
    float sum = 0;
    for (const squidLeg& leg : squidLegs)
        sum += leg.health;
    return sum;
}

void squidBoss::startBoss()
{
    // Until fighting is set, 6.25 seconds from the start, update calls this again in each frame
    // that the player is within 22 units, so only the first call may go on.
    if (!claimStart())
        return;
    setDoorState(false);
    setMusic(true);
    play(legDeathSound);
    start(pulse(animator, "bossStart", 0.5f));
    shakeCamera(risingShake);
    canHurt = true;
    createBossBar();
    start(delayFight());
}

Routine squidBoss::delayFight()
{
    co_await seconds(risingTime);
    // legHit does not wait for the rise to end, so the squid may be dead by now and must not begin
    // to fight.
    fighting = !died;
}

void squidBoss::setDoorState(bool open) const
{
    for (const Ref<Animator>& door : doors)
        door->setBool("Active", open);
}

void squidBoss::update()
{
    // This sits out the first frame, in which she may still stand where she died.
    if (!target) {
        target = playerControls::player;
        return;
    }
    try {
        if (fighting) {
            fight();
        } else if (died) {
            angleTowardsPlayer();
            rotateToTargetAngle();
            applyHeight();
        } else if (distance(object().position(), target->position()) < wakeDistance) {
            startBoss();
        }
    } catch (const std::exception& failure) {
        Log::fault("Exception in squidBoss update [{}].", failure.what());
    }
}

void squidBoss::fight()
{
    if (!attacking) {
        angleTowardsPlayer();
        attackCounter += Time::delta();
        // firstAttack is false until an attack has been made, so the first comes after 2 seconds
        // and later ones after attackSpeed, which is 4 or 1. Time spent attacking is not counted.
        if (attackCounter > (firstAttack ? attackSpeed : firstAttackDelay)) {
            firstAttack = true;
            attackCounter = 0;
            doAttack();
        }
    }
    applyHeight();
    rotateToTargetAngle();

    hintCounter += Time::delta();
    // damaged also serves as the mark that the hint was given: a hit within the first 18 seconds
    // prevents it, and showing it sets the flag so that it comes once.
    if (hintCounter > hintDelay && !std::exchange(damaged, true))
        hintDialogue->setActive(true);
}

void squidBoss::angleTowardsPlayer()
{
    targetAngle = steering::heading(object().position() - target->position()).eulerAngles().y;
}

void squidBoss::rotateToTargetAngle()
{
    object().setRotation(lerp(object().rotation(), Quat::euler(0, targetAngle, 0), Time::delta() * turnSpeed));
}

void squidBoss::applyHeight()
{
    const Vec3 here = object().position();
    const Vec3 level = here.withY(target->position().y + heightOffset);
    object().setPosition(lerp(here, level, Time::delta() * (died ? deadHeightRate : heightRate)));
}

void squidBoss::legHit(float amount, int legNumber)
{
    if (!canHurt)
        return;
    damaged = true;
    play(hurtSound);
    start(lockFor(&canHurt, hurtLock));

    squidLeg& leg = squidLegs.at(legNumber);
    // The floor at zero keeps overkill out of the sum: 15 damage to a leg with 10 leaves 0, not
    // -5, so barTotal can be compared with exactly 0.
    leg.health = clamp(leg.health - amount, 0, mostLegHealth);
    if (leg.health <= 0)
        doLegDeath(legNumber);
    leg.legParent->broadcast("enemyHurt");
    showOnBar(barTotal());
    if (barTotal() == 0)
        doDeath();
    checkSwipeLegs();
}

void squidBoss::doLegDeath(int legNumber)
{
    play(legDeathSound);
    squidLegs.at(legNumber).legParent->broadcast("enemyDied");
}

void squidBoss::checkSwipeLegs()
{
    // Also true when no leg is marked as a swipe leg, in which case the first hit speeds the squid
    // up.
    swipeLegsDead = std::ranges::none_of(squidLegs, [](const squidLeg& leg) { return leg.swipeLeg && leg.health > 0; });
    if (!swipeLegsDead)
        return;
    attackSpeed = enragedAttackSpeed;
    turnSpeed = enragedTurnSpeed;
    Log::info("CHANGED SPEED");
}

void squidBoss::doDeath()
{
    // update tests fighting before died, so this must be cleared for the dead squid to reach its
    // slower drift.
    fighting = false;
    removeBar();
    Boss::doDeath();
    setDoorState(true);
}

Routine squidBoss::deathAnimation()
{
    co_await seconds(2);
    postCutscene->setActive(true);
}

void squidBoss::doAttack()
{
    const bool swipes = !swipeLegsDead && Random::range(0, 2) == 1;
    start(swipes ? doSwipeAttack() : doAoeAttack());
}

Routine squidBoss::doSwipeAttack()
{
    attacking = swipeAttack = true;
    co_await seconds(1);
    play(swipeSound);
    co_await pulse(animator, "swipeAttack", 0.5f);
    co_await seconds(1);
    attacking = swipeAttack = false;
}

Routine squidBoss::doAoeAttack()
{
    // A draw of 2 gives 2 * 90 + 45 = 225 degrees. fight leaves this aim alone while attacking is
    // set.
    targetAngle = static_cast<float>(Random::range(0, countOf(squidLegs))) * 90 + 45;
    attacking = true;
    play(aoeAttackSound);
    co_await pulse(animator, "aoeAttack", 1);
    co_await seconds(1);

    shakeCamera(sprayShake);
    for (const Ref<SceneObject>& cone : livingCones())
        cone->setActive(true);
    co_await seconds(1);
    // The list is built afresh, because a leg that died in the last second has already been told
    // to end its own cone.
    for (const Ref<SceneObject>& cone : livingCones())
        cone->get<squidCone>()->doAoeEnd();
    co_await seconds(0.5f);
    // Every cone, not only the living legs': one whose leg died during the spray has thinned away, but would stay
    // switched on, a sliver with its trigger, for the rest of the fight.
    for (const squidLeg& leg : squidLegs)
        leg.aoeCone->setActive(false);
    attacking = false;
}

std::vector<Ref<SceneObject>> squidBoss::livingCones() const
{
    std::vector<Ref<SceneObject>> cones;
    for (const squidLeg& leg : squidLegs)
        if (leg.health > 0)
            cones.push_back(leg.aoeCone);
    return cones;
}
