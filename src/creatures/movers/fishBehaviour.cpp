/*
 * Steers a fish through strolls, rests, chases and returns home. In each frame the current mode
 * picks targetPos or, in a chase, turns the body towards the player; swim() then makes one
 * smoothed controller move of it. stateTime paces strolls and rests, and swimTo() restarts it with
 * each course it sets. yClamp caps the height of that move, and resubmerge() sets it at the start
 * and again when the sensor component sees the fish leave the water.
 */
#include "creatures/movers/fishBehaviour.h"

#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<fishBehaviour, checkSubmerge> registered;

// A share of the authored times: an idleTime of 6 becomes 4.5 to 7.5 seconds, which puts fish
// placed together out of step.
constexpr float timeSpread = 0.25f;
constexpr float strollReach = 8;
constexpr float cruisingHeight = 6;
constexpr float heightSpread = 4;
// In the world, when nothing lies below.
constexpr float fallbackHeight = 5;
constexpr float ceilingMargin = 0.5f;
constexpr float blindDive = 6;
constexpr float bumpRetreat = 2;

constexpr float leashMargin = 5;
constexpr float strayDistance = 30;
constexpr float homeDistance = 2;
constexpr float arrivalDistance = 1;

// Both scale speed: at a speed of 4 it dives at 2 and chases at 6.
constexpr float diveFactor = 0.5f;
constexpr float chaseFactor = 1.5f;
constexpr float steeringRate = 4;
constexpr float slowestSteering = 1.5f;
constexpr float slowestStroke = 0.5f;

} // namespace

void fishBehaviour::describe(Type<fishBehaviour>& type)
{
    type.field("animator", &fishBehaviour::animator)
        .field("idleTime", &fishBehaviour::idleTime)
        .field("swimTime", &fishBehaviour::swimTime)
        .field("startYOffset", &fishBehaviour::startYOffset)
        .field("speed", &fishBehaviour::speed)
        .field("turnSpeed", &fishBehaviour::turnSpeed)
        .field("aggroDistance", &fishBehaviour::aggroDistance)
        .field("attackDistance", &fishBehaviour::attackDistance)
        .field("aggressive", &fishBehaviour::aggressive)
        .state("attacking", &fishBehaviour::attacking)
        .message("alerted", &fishBehaviour::alerted);
}

void fishBehaviour::onStart()
{
    controller = get<CharacterController>();
    object().translate(Vec3::up * startYOffset);
    targetPos = origPos = object().position();
    idleTime += Random::range(-timeSpread * idleTime, timeSpread * idleTime);
    swimTime += Random::range(-timeSpread * swimTime, timeSpread * swimTime);
    // Has to come before resubmerge(), which starts from the targetPos set here when it finds no
    // bed below.
    setNewDestination();
    resubmerge();
    object().setParent(nullptr);
}

void fishBehaviour::update()
{
    if (aggressive)
        watchPlayer();
    if (controller->isEnabled()) {
        if (returning)
            swimHome();
        else if (!attacking)
            swimOrRest();
        swim();
    }
}

void fishBehaviour::watchPlayer()
{
    if (!aggroTarget) {
        aggroTarget = playerControls::player;
        // Without a target, swim() must not enter its attack branch, which reads aggroTarget.
        attacking = false;
        return;
    }
    if (returning)
        return;
    // The leash is measured from home, not from the player: with an aggroDistance of 15 the chase
    // ends 20 away. returning then holds until swimHome() gets within homeDistance, so the fish
    // does not flicker between chase and retreat at the edge.
    returning = distanceTo(origPos) >= aggroDistance + leashMargin;
    if (returning || (attacking && !playerControls::inWater))
        setAttackState(false);
    else if (!attacking && playerControls::inWater && distanceTo(aggroTarget->position()) < aggroDistance)
        setAttackState(true);
}

void fishBehaviour::setAttackState(bool state)
{
    attacking = state;
    curSpeed = state ? chaseFactor * speed : speed;
    if (animator)
        animator->setBool("attacking", state);
}

void fishBehaviour::swimHome()
{
    if (distanceTo(origPos) > homeDistance) {
        targetPos = origPos;
        rotateToTarget(targetPos);
    } else {
        Log::info("Stopped returning");
        returning = false;
    }
}

void fishBehaviour::swimOrRest()
{
    stateTime += Time::delta();
    if (swimming) {
        if (stateTime >= swimTime)
            doIdle();
        // Outranks the rest begun just above. Beyond the limit the course is set again in each
        // frame, which keeps stateTime at 0, so the fish does not settle to rest out there.
        if (distanceTo(origPos) > strayDistance)
            setCourseForOrigin();
    } else if (stateTime > idleTime) {
        setNewDestination();
    }
    rotateToTarget(targetPos);
}

void fishBehaviour::swim()
{
    if (attacking) {
        rotateToTarget(aggroTarget->position());
        // A chase follows the fish's own nose, so turnSpeed limits how sharply it can pursue.
        move = distanceTo(aggroTarget->position()) < attackDistance ? Vec3::zero : object().forward();
    } else {
        move = distanceTo(targetPos) > arrivalDistance ? (targetPos - object().position()).normalized() : Vec3::zero;
    }
    applyMove = lerp(applyMove, move, steeringRate * Time::delta());
    // The ceiling is kept by the move itself: it only ever sinks, and must not press the fish through the bed.
    const Vec3 step = applyMove * Time::delta() * curSpeed;
    // With yClamp at 10, a rise of 0.05 from 9.98 is cut to 0.02, and a fish at 10.3 is brought
    // down by at least 0.3.
    controller->move(step.withY(std::min(step.y, yClamp - object().position().y)));

    const bool stroking = controller->velocity().length() > slowestStroke;
    // False is written only at rest, so a brief slowdown in mid-swim does not stop the stroke.
    if (animator && (stroking || !swimming))
        animator->setBool("swimming", stroking);
}

void fishBehaviour::rotateToTarget(Vec3 point)
{
    // Below this speed lookRot keeps its last value, so a fish that has almost stopped does not
    // swing round to a point close by.
    if (controller->velocity().length() > slowestSteering)
        lookRot = Quat::lookRotation(point - object().position());
    // move is still the last frame's here, as swim() assigns it later. When it is zero, the fish
    // levels out on its old heading.
    const Quat goal = move != Vec3::zero ? lookRot : steering::heading(lookRot * Vec3::forward);
    object().setRotation(slerp(object().rotation(), goal, Time::delta() * turnSpeed));
}

void fishBehaviour::alerted()
{
    if (!swimming)
        setNewDestination();
}

// Leaves curSpeed alone: callers that want another pace set it themselves, and a bump keeps the
// present one.
void fishBehaviour::swimTo(Vec3 point)
{
    targetPos = point;
    swimming = true;
    stateTime = 0;
}

void fishBehaviour::setNewDestination()
{
    const Vec3 here = object().position();
    const auto bed = steering::raycastPast(object(), {here, Vec3::down});
    const float height =
        bed ? bed->point.y + cruisingHeight + Random::range(-heightSpread, heightSpread) : fallbackHeight;
    swimTo({here.x + Random::range(-strollReach, strollReach), std::min(height, yClamp),
            here.z + Random::range(-strollReach, strollReach)});
    curSpeed = speed;
}

void fishBehaviour::doIdle()
{
    stateTime = 0;
    // A target at its own position gives swim() a zero move, and applyMove then fades out.
    targetPos = object().position();
    swimming = false;
}

void fishBehaviour::setCourseForOrigin()
{
    curSpeed = speed;
    swimTo(origPos);
}

void fishBehaviour::resubmerge()
{
    const Vec3 here = object().position();
    // From height 10 over a bed at 0, the ceiling becomes 9.5 and the target 5. The slower pace
    // lasts until a stroll, a course for home or a change of attack state sets curSpeed again.
    yClamp = here.y - ceilingMargin;
    curSpeed = diveFactor * speed;
    const auto bed = steering::raycastPast(object(), {here, Vec3::down});
    swimTo(bed ? lerp(here, bed->point, 0.5f) : targetPos + Vec3::down * blindDive);
}

// Touches in frames 100, 101 and 102 turn it once, at 100; one in frame 104 counts as new, since
// 102 is below 103. The initial -2 lets even a touch in frame 0 count.
void fishBehaviour::onControllerHit(const ControllerHit& hit)
{
    // Only as the contact begins, or it would turn round in every frame of a scrape.
    if (hit.collider->object().hasTag("Ground") && std::exchange(groundTouchFrame, Time::frame()) < Time::frame() - 1)
        swimTo(object().position() - object().forward() * bumpRetreat);
}

void checkSubmerge::onTriggerExit(Collider& other)
{
    if (!other.object().hasTag("Water") || !object().parent())
        return;
    if (const Ref<fishBehaviour> fish = object().parent()->get<fishBehaviour>())
        fish->resubmerge();
}
