// Swimming, biting and being hurt. The attack on land is in sharkBossLeap.cpp.

#include "creatures/bosses/sharkBoss.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/ParticleSystem.h"
#include "player/controls/playerControls.h"
#include "player/health/playerHealth.h"

namespace {

const Registered<sharkBoss, sharkWaterTrigger> registered;

constexpr int fewestWaypoints = 4;
constexpr int mostWaypoints = 10;
constexpr float huntingRange = 18;
constexpr float bitingRange = 5;
constexpr float huntingMultiplier = 3;
constexpr float hurtMultiplier = 4;
constexpr float calmingRate = 3;
constexpr float agility = 8;
constexpr float biteInWater = 6;
constexpr float biteOnLand = 2;

// In seconds.
constexpr float barDelay = 3;
constexpr float biteLock = 1;
constexpr float explosionLock = 0.4f;
constexpr float settleTime = 1;
constexpr float removalDelay = 2;

} // namespace

void sharkBoss::describe(Type<sharkBoss>& type)
{
    type.base<Boss>()
        .field("waypoints", &sharkBoss::waypoints)
        .field("landpoints", &sharkBoss::landpoints)
        .field("beamPos", &sharkBoss::beamPos)
        .field("beam", &sharkBoss::beam)
        .field("yChild", &sharkBoss::yChild)
        .field("turnSpeed", &sharkBoss::turnSpeed)
        .field("swimSpeed", &sharkBoss::swimSpeed)
        .field("requiredDistance", &sharkBoss::requiredDistance)
        .field("animator", &sharkBoss::animator)
        .field("jetParticle", &sharkBoss::jetParticle)
        .field("dieSound", &sharkBoss::deathSound)
        .field("sharkJump", &sharkBoss::sharkJump)
        .field("sharkLaser", &sharkBoss::sharkLaser)
        .field("sharkSplash", &sharkBoss::sharkSplash)
        .field("sharkJet", &sharkBoss::sharkJet)
        .field("activateOnDeath", &sharkBoss::activateOnDeath)
        .field("activateDialogue", &sharkBoss::activateDialogue)
        .field("splashParticle", &sharkBoss::splashParticle)
        .state("attacking", &sharkBoss::attacking)
        .state("jumping", &sharkBoss::jumping)
        .state("shooting", &sharkBoss::shooting)
        .state("jetting", &sharkBoss::jetting)
        .state("landed", &sharkBoss::landed)
        .state("playerInWater", &sharkBoss::playerInWater)
        .state("curWaypoint", &sharkBoss::curWaypoint)
        .message("gotHit", &sharkBoss::gotHit)
        .message("explosionHit", &sharkBoss::explosionHit)
        .message("enteredWater", &sharkBoss::enteredWater)
        .message("playerEnteredWater", &sharkBoss::playerEnteredWater)
        .message("playerExitedWater", &sharkBoss::playerExitedWater)
        .message("startAttack", &sharkBoss::startAttack)
        .message("endAttack", &sharkBoss::endAttack);
}

void sharkBoss::onStart()
{
    controller = get<CharacterController>();
    if (!claimStart())
        return;
    // swim reads target without a null check, so a goal must be set before it first runs.
    setNextWaypoint();
    start(turnOnBar());
}

Routine sharkBoss::turnOnBar()
{
    co_await seconds(barDelay);
    setMusic(true);
    createBossBar();
}

void sharkBoss::setNextWaypoint()
{
    // The call that makes the draw also counts: a draw of 4 goes 3, 2, 1, 0 over this call and the
    // next three, and the last one starts the leap. The upper bound is excluded, hence the + 1.
    if (!playerInWater && swimCount == 0)
        swimCount = Random::range(fewestWaypoints, mostWaypoints + 1);
    // curWaypoint starts at -1, so the first goal is waypoint 0, and the last one wraps round to
    // it. An empty list would mean a remainder by zero.
    curWaypoint = (curWaypoint + 1) % countOf(waypoints);
    target = waypoints[static_cast<std::size_t>(curWaypoint)];
    if (--swimCount <= 0 && !playerInWater)
        startAttack();
}

// It heads for the one after the nearest.
void sharkBoss::setToNearestWaypoint()
{
    curWaypoint = nearestOf(waypoints);
    setNextWaypoint();
}

// Of equally near points the first wins. An empty list gives 0, which is no valid index then, so
// the lists passed in need at least one point.
int sharkBoss::nearestOf(const std::vector<Ref<SceneObject>>& points) const
{
    const auto away = [this](const Ref<SceneObject>& point) {
        return distance(point->position(), object().position());
    };
    return static_cast<int>(std::ranges::min_element(points, {}, away) - points.begin());
}

void sharkBoss::update()
{
    // The boost fades by 3 a second, so the 4 of a hit is back to 1 after one second. While the
    // player is in the water it does not fade at all.
    if (!playerInWater)
        swimMultiplier = swimMultiplier > 1 ? swimMultiplier - calmingRate * Time::delta() : 1;
    // Death outranks an attack, so a leap or jet under way gives way to sinking. The result is
    // only the velocity wanted: the controller's own moves towards it, by 16% in a frame of 0.02
    // s.
    const Vec3 velocity = died ? sink() : attacking ? leapAndJet() : swim();
    // A move of no length would wipe out its momentum.
    if (Time::delta() > 0)
        controller->move(lerp(controller->velocity(), velocity, agility * Time::delta()) * Time::delta());
}

// Hunts a swimming player within 18 and stops advancing within 5. A player on land counts as
// infinitely far, which leaves plain patrol. Once she is the target she remains so beyond 18 as
// well, until playerExitedWater picks a waypoint.
Vec3 sharkBoss::swim()
{
    const Ref<SceneObject> player = playerControls::player;
    const float gap = playerInWater ? distance(object().position(), player->position()) : infinity;
    const Vec3 velocity = gap > bitingRange ? -yChild->forward() * swimSpeed * swimMultiplier : Vec3::zero;
    const bool hunting = gap <= huntingRange;
    if (hunting)
        target = player;
    else if (distance(object().position(), target->position()) < requiredDistance)
        setNextWaypoint();
    rotateToTarget();
    animator->setBool("attacking", hunting);
    animator->setFloat("speed", controller->velocity().length());
    return velocity;
}

// It stays level while it is in the air.
void sharkBoss::rotateToTarget()
{
    // Points from the target to the body, since swim moves along the backward axis of yChild:
    // turning forward away from the target makes it swim there.
    const Vec3 away = object().position() - target->position();
    const bool level = attacking && !controller->isGrounded() && target == playerControls::player;
    const Quat lookRot = Quat::lookRotation(level ? away.flat() : away);
    yChild->setRotation(slerp(yChild->rotation(), lookRot, Time::physicsStep * turnSpeed * swimMultiplier));
}

void sharkBoss::playerEnteredWater()
{
    playerInWater = true;
    // This quickens the patrol too, not only the hunt: 10 * 3 = 30 with the default swimSpeed.
    swimMultiplier = huntingMultiplier;
}

// During a leap the player is the target too, and must stay so.
void sharkBoss::playerExitedWater()
{
    playerInWater = false;
    swimMultiplier = 1;
    if (target == playerControls::player && !attacking)
        setToNearestWaypoint();
}

// Once dead it only sinks and dissolves: its jaws no longer bite.
void sharkBoss::onTriggerStay(Collider& other)
{
    if (died || !canHurt || !other.object().hasTag("Player"))
        return;
    // The stay event repeats while she is inside the volume, and this lock limits the bites to one
    // a second. Whatever carries the Player tag must have both playerHealth and playerControls, as
    // neither is checked for.
    start(lockFor(&canHurt, biteLock));
    other.get<playerHealth>()->gotHit(playerInWater ? biteInWater : biteOnLand);
    other.get<playerControls>()->cancelFreeze();
}

void sharkBoss::gotHit(float amount)
{
    swimMultiplier = hurtMultiplier;
    if (!died)
        takeDamage(amount);
}

// Explosions within 0.4 s of one that counted are dropped. Hits that come straight to gotHit have
// no such lock.
void sharkBoss::explosionHit(float amount)
{
    if (!canGetHurt)
        return;
    start(lockFor(&canGetHurt, explosionLock));
    gotHit(amount);
}

void sharkBoss::doDeath()
{
    // A leap can leave gravity anywhere between 15 upwards and 50 downwards; sink is to start from
    // rest.
    gravity = 0;
    Boss::doDeath();
    animator->setBool("died", true);
    // The beam carries the freeze: left stretched out, it would go on freezing her all through the death. The jet goes
    // out with it, and with the jet the leave to pass through her.
    retractBeam();
    stopJet();
}

Routine sharkBoss::deathAnimation()
{
    co_await flashAndDissolve(settleTime);
    if (activateDialogue)
        activateDialogue->setActive(true);
    callEvents(activateOnDeath);
    object().destroyAfter(removalDelay);
}

void sharkWaterTrigger::describe(Type<sharkWaterTrigger>& type)
{
    type.field("boss", &sharkWaterTrigger::boss);
}

// The boss is recognised by identity and the player by tag. With no boss set, nothing is reported.
void sharkWaterTrigger::onTriggerEnter(Collider& other)
{
    if (boss && &other.object() == &boss->object())
        boss->enteredWater();
    if (boss && other.object().hasTag("Player"))
        boss->playerEnteredWater();
}

// The boss leaving the water goes unreported, as it does so by its own leap.
void sharkWaterTrigger::onTriggerExit(Collider& other)
{
    if (boss && other.object().hasTag("Player"))
        boss->playerExitedWater();
}
