/*
 * Runs a boss that goes round three attacks: sweeping lasers, a spawn of bombers, and a retreat
 * into its shell while it throws grenades. startBoss opens the fight after a short delay, and
 * update then counts the pause between attacks and lets doAttack start the next routine. The
 * routines set flags that update reads to tilt the turrets, raise the shell and turn the body, and
 * they clear attacking at their end so that the count resumes. The running routine is kept in
 * attack, so that death can stop it midway.
 */
#include "creatures/bosses/snailBoss.h"

#include "creatures/bosses/snailParts.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "player/controls/playerControls.h"

#include <array>

namespace {

const Registered<snailBoss> registered;

constexpr Vec3 missileShellDown{0, 1.725924f, -0.154413f};
constexpr Vec3 missileShellUp{0, 2.08f, -0.154413f};
constexpr float mountRate = 3;
constexpr Vec3 laserScale{0.00815f, 0.00815f, 0.25f};
// Degrees a second.
constexpr float sweepSpeed = 15;
constexpr float hurtLock = 0.1f;
constexpr float explosionDamage = 3;
constexpr float spawnShake = 2.1f;
constexpr int grenadesPerHide = 5;

// Every entry leaves its place.
std::array<int, 3> shuffledVents()
{
    std::array order{0, 1, 2};
    // The upper bound is excluded, so an entry is never swapped with itself, and that is what
    // moves them all. Only two orders can result: 1, 2, 0 and 2, 0, 1.
    for (int k = countOf(order) - 1; k > 0; --k)
        std::swap(order[k], order[Random::range(0, k)]);
    return order;
}

} // namespace

void snailBoss::describe(Type<snailBoss>& type)
{
    type.base<Boss>()
        .field("turnSpeed", &snailBoss::turnSpeed)
        .field("missileShell", &snailBoss::missileShell)
        .field("sideTurrets", &snailBoss::sideTurrets)
        .field("screechSpawnSound", &snailBoss::screechSpawnSound)
        .field("deathSound", &snailBoss::deathSound)
        .field("laserSound", &snailBoss::laserSound)
        .field("snailAlarm", &snailBoss::snailAlarm)
        .field("activateOnDeath", &snailBoss::activateOnDeath)
        .field("lasers", &snailBoss::lasers)
        .field("snailSpawnPos", &snailBoss::snailSpawnPos)
        .field("snailBombEnemy", &snailBoss::snailBombEnemy)
        .field("grenadeSpawnPos", &snailBoss::grenadeSpawnPos)
        .field("grenadeParticle", &snailBoss::grenadeParticle)
        .field("grenade", &snailBoss::grenade)
        .field("animator", &snailBoss::animator)
        .field("hidingSpots", &snailBoss::hidingSpots)
        .field("vents", &snailBoss::vents)
        .field("headVents", &snailBoss::headVents)
        .field("riderModel", &snailBoss::riderModel)
        .state("fighting", &snailBoss::fighting)
        .state("usingLasers", &snailBoss::usingLasers)
        .state("slowlySpin", &snailBoss::slowlySpin)
        .state("hiding", &snailBoss::hiding)
        .state("attacking", &snailBoss::attacking)
        .message("callEvent", &snailBoss::startBoss)
        .message("startBoss", &snailBoss::startBoss)
        .message("gotHit", &snailBoss::gotHit)
        .message("explosionHit", &snailBoss::explosionHit);
}

void snailBoss::startBoss()
{
    if (claimStart())
        start(doStartBoss());
}

Routine snailBoss::doStartBoss()
{
    animator->play("cybersnail-idle");
    object().broadcast("setEnemyParent", Ref<SceneObject>(object()));
    // Started and not awaited, so it runs alongside: the bar appears after 0.5 s and the fighting
    // begins after 2 s.
    start(turnOnBar());
    co_await seconds(2);
    fighting = true;
}

Routine snailBoss::turnOnBar()
{
    riderModel->setActive(true);
    co_await seconds(0.5f);
    setMusic(true);
    createBossBar();
}

void snailBoss::update()
{
    if (!fighting || !playerControls::player)
        return;
    // The count stands still during an attack, so attackTime is a pause that begins when the
    // attack ends.
    if (!attacking && !died) {
        attackCounter += Time::delta();
        if (attackCounter > attackTime)
            doAttack();
    }
    moveMounts();
    // In the first 2 s of the laser attack usingLasers is set without slowlySpin, and the body
    // holds its heading. The sweep then covers about 15 * 4 = 60 degrees.
    if (slowlySpin)
        object().rotateInWorld({0, (randomDir ? sweepSpeed : -sweepSpeed) * Time::delta(), 0});
    else if (!usingLasers)
        turnToPlayer(object(), turnSpeed);
}

void snailBoss::moveMounts()
{
    // A share of the way that is left, 6% in a frame of 0.02 s, so the mounts ease into place
    // after a flag changes.
    const float fraction = mountRate * Time::delta();
    const Quat tilt = Quat::euler(usingLasers ? 0 : -90, 0, 0);
    for (const Ref<SceneObject>& turret : sideTurrets)
        turret->setLocalRotation(lerp(turret->localRotation(), tilt, fraction));
    const Vec3 seat = hiding ? missileShellUp : missileShellDown;
    missileShell->setLocalPosition(lerp(missileShell->localPosition(), seat, fraction));
}

bool snailBoss::checkHiding() const
{
    return std::ranges::any_of(hidingSpots, [](const Ref<snailPlayerTrigger>& spot) { return spot->playerHere; });
}

void snailBoss::doAttack()
{
    attackCounter = 0;
    attacking = true;
    // A player in a hiding spot overrides the turn, and the round goes on from there with the
    // laser. This must precede the next line, which sets the pause after this attack by its type.
    if (checkHiding())
        attackType = Attack::shellHide;
    attackTime = attackType == Attack::laser ? 3 : 2;

    switch (attackType) {
    case Attack::laser:
        attack = start(doLaserAttack());
        attackType = Attack::bombers;
        break;
    case Attack::bombers:
        attack = start(doBomberSpawn());
        attackType = Attack::shellHide;
        break;
    case Attack::shellHide:
        attack = start(doShellHide());
        attackType = Attack::laser;
        break;
    }
}

// It only looks as if it were hiding: hits still count.
Routine snailBoss::doLaserAttack()
{
    animator->setBool("hiding", true);
    randomDir = Random::range(0, 2) == 1;
    usingLasers = true;
    co_await seconds(1.25f);
    play(laserSound);
    co_await seconds(0.75f);
    slowlySpin = true;
    setLasers(true);
    co_await seconds(4);
    setLasers(false);
    animator->setBool("hiding", false);
    slowlySpin = usingLasers = attacking = false;
}

void snailBoss::setLasers(bool on) const
{
    for (const Ref<SceneObject>& laser : lasers) {
        laser->setActive(on);
        laser->setLocalScale(laserScale);
        laser->setLocalPosition(laser->localPosition().withY(laserScale.z / 2));
    }
}

Routine snailBoss::doBomberSpawn()
{
    const std::array order = shuffledVents();
    play(screechSpawnSound);
    shakeCamera(spawnShake);
    for (const Ref<ParticleSystem>& vent : headVents)
        vent->play();
    co_await pulse(animator, "spawning", 0.1f);

    // Only the first two of three shuffled vents blow. The same indices pick the spawn points
    // below, so vents and snailSpawnPos must match by position, and each needs three entries, as
    // order holds 0 to 2.
    for (int i = 0; i < countOf(vents) - 1; ++i) {
        vents.at(order.at(i))->play();
        Log::info("SHOULD BE PLAYING VENT PARTICLE");
    }
    co_await seconds(2);

    play(snailAlarm);
    const Quat facing = Quat::euler(0, -playerControls::player->eulerAngles().y, 0);
    for (int i = 0; i < countOf(snailSpawnPos) - 1; ++i) {
        addExtraObject(instantiate(*snailBombEnemy, snailSpawnPos.at(order.at(i))->position(), facing));
        vents.at(order.at(i))->stop();
    }
    for (const Ref<ParticleSystem>& vent : headVents)
        vent->stop();
    attacking = false;
}

// hiding makes gotHit ignore damage for the whole routine, about 1 + 5 + 1 = 7 s, including the
// second in which it comes out again.
Routine snailBoss::doShellHide()
{
    hiding = true;
    animator->setBool("hiding", true);
    co_await seconds(1);
    for (int i = 0; i < grenadesPerHide; ++i) {
        throwGrenade();
        co_await seconds(1);
    }
    animator->setBool("hiding", false);
    co_await seconds(1);
    hiding = attacking = false;
}

void snailBoss::throwGrenade()
{
    if (++grenadeInt >= countOf(grenadeSpawnPos))
        grenadeInt = 0;
    SceneObject& thrown = instantiate(*grenade, grenadeSpawnPos.at(grenadeInt)->position());
    addExtraObject(thrown);
    const Ref<RigidBody> body = thrown.get<RigidBody>();
    // A grenade without a body stays where it appeared, with no puff, but is still listed for
    // removal at death.
    if (!body)
        return;
    const Ref<ParticleSystem> puff = grenadeParticle.at(grenadeInt);
    puff->stop();
    const float range = distance(object().position(), playerControls::player->position());
    // The throw grows with the distance to the player: at 15 it is 15 / 2.5 = 6 ahead and 15 / 3 =
    // 5 upwards. Ahead is the backward axis.
    body->setVelocity(-object().forward() * range / 2.5f + Vec3::up * range / 3);
    puff->play();
}

void snailBoss::addExtraObject(SceneObject& extra)
{
    // Drops entries whose object is already gone, or the list would grow throughout the fight.
    std::erase_if(extraObjects, [](const Ref<SceneObject>& known) { return !known; });
    extraObjects.emplace_back(extra);
}

void snailBoss::gotHit(float amount)
{
    if (hiding || died || !canHurt)
        return;
    takeDamage(amount);
    start(lockFor(&canHurt, hurtLock));
}

// The amount sent is ignored: an explosion does 3, under the same conditions as other hits.
void snailBoss::explosionHit(float)
{
    gotHit(explosionDamage);
}

void snailBoss::doDeath()
{
    riderModel->setActive(false);
    // The attack must stop before the extras are destroyed, or its routine could still add new
    // ones.
    stopAllAttacks();
    destroyAllExtras();
    Boss::doDeath();
    animator->setBool("died", true);
}

// A routine stopped midway never reaches its own tidying up, so the vents, lasers, animator flag
// and state flags are reset here. Whatever a new attack switches on has to be switched off here
// too.
void snailBoss::stopAllAttacks()
{
    attack.stop();
    for (const Ref<ParticleSystem>& vent : vents)
        vent->stop();
    for (const Ref<ParticleSystem>& vent : headVents)
        vent->stop();
    setLasers(false);
    animator->setBool("hiding", false);
    slowlySpin = usingLasers = attacking = hiding = false;
}

void snailBoss::destroyAllExtras()
{
    for (const Ref<SceneObject>& extra : extraObjects)
        if (extra)
            extra->destroy();
}

Routine snailBoss::deathAnimation()
{
    co_await flashAndDissolve(1);
    for (const Ref<SceneObject>& unlocked : activateOnDeath) {
        // Made active first, so that the event finds the object switched on.
        unlocked->setActive(true);
        unlocked->send("callEvent");
    }
    co_await seconds(2);
    object().destroy();
}
