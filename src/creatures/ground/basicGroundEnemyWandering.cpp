/*
 * Moves a calm creature about and probes the ground for it. idleOrWander alternates between
 * walking to targetPos and resting, with isMoving telling which, and walkTo starts a walk.
 * pickNewPosition chooses the places, for back-offs in a fight as well as for strolls, and rejects
 * those that danger reports.
 */
#include "creatures/ground/basicGroundEnemy.h"
#include "creatures/ground/enemyBite.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace {

constexpr float strollArrival = 1.25f;
constexpr int positionTries = 3;
constexpr float shortestStroll = 2;
constexpr float deepestProbe = 100;
constexpr float wallProbeLength = 4;
constexpr float retreatDistance = 6;
constexpr float retreatSpread = 4;
constexpr float turnAroundRest = 2;

float drawIdleTime()
{
    return Random::range(3.f, 7.f);
}

} // namespace

void basicGroundEnemy::idleOrWander()
{
    speed = walkSpeed;
    if (isMoving) {
        isMoving = (targetPos - object().position()).flat().length() > strollArrival;
        move = ahead();
        rotateToTarget(targetPos);
        return;
    }
    // The counter is drawn when a stroll starts but runs only while the creature stands, so the
    // full 3 to 7 seconds pass after arrival.
    idleCounter -= Time::delta();
    if (idleCounter < 0) {
        m_trackerState = TrackerAIState::wandering;
        doWanderMovement();
    }
    move = {};
}

void basicGroundEnemy::doWanderMovement()
{
    idleCounter = drawIdleTime();
    walkTo(pickNewPosition(wanderRange.x, wanderRange.y));
}

void basicGroundEnemy::forceIdlePosition(Vec3 point)
{
    idleCounter = drawIdleTime();
    walkTo(point.flat());
}

void basicGroundEnemy::walkTo(Vec3 point)
{
    isMoving = true;
    targetPos = point;
}

bool basicGroundEnemy::runTo(Vec3 point)
{
    speed = runSpeed;
    targetPos = point;
    move = ahead();
    rotateToTarget(targetPos);
    resetCounter -= Time::delta();
    // True while the run is still under way; arrival and running out of time both give false.
    return distance(object().position(), point) >= arrivalDistance && resetCounter >= 0;
}

// Tries up to three random directions. A free ray gives its end, a hit within 2 is skipped as too
// short, ground within the slope limit gives the point hit, and a wall gives a point 1 before it
// and 1 up. With a limit of 45 degrees, a normal with y 0.9 is ground, as the cosine is about
// 0.71. If every try fails, the creature's own position comes back, which ends a stroll at once.
Vec3 basicGroundEnemy::pickNewPosition(float nearest, float farthest) const
{
    const Vec3 here = object().position();
    for (int attempt = 0; attempt < positionTries; ++attempt) {
        const Vec3 direction = Vec3{Random::range(-1.f, 1.f), 0, Random::range(-1.f, 1.f)}.normalized();
        const float reach = Random::range(nearest, farthest);
        const auto hit = raycastPast({here, direction}, reach);
        if (!hit) {
            if (const Vec3 open = here + direction * reach; !danger(open))
                return open;
        } else if (hit->distance <= shortestStroll) {
            continue;
        } else if (hit->normal.y > std::cos(controller->slopeLimit * degToRad)) {
            if (!danger(hit->point + Vec3::up))
                return hit->point;
        } else if (const Vec3 beforeWall = hit->point - direction + Vec3::up; !danger(beforeWall)) {
            return beforeWall;
        }
    }
    return here;
}

bool basicGroundEnemy::danger(Vec3 point) const
{
    const auto hit = raycastPast({point, Vec3::down}, deepestProbe);
    // Finding no ground within 100 counts as a cliff, and so does ground that belongs to something
    // with an enemyBite.
    return !hit || hit->distance >= cliffDistance || hit->object().get<enemyBite>();
}

bool basicGroundEnemy::wallAlong(Vec3 direction, float reach, float steepness) const
{
    constexpr LayerMask walls = ~LayerMask::only(Layer::count - 1);
    // All hits along the ray are looked at, not just the nearest, so a gentle slope in front
    // cannot hide a wall behind it.
    return std::ranges::any_of(
        Physics::raycastAll({object().position(), direction}, wallProbeLength, walls, Triggers::ignore),
        [=](const RayHit& hit) { return hit.distance < reach && hit.normal.y < steepness; });
}

// The rest starts only with a turn that is made: were an angry creature to spend its turn on a slope it does not turn
// from, nothing would ever give it back, and once calm again it would walk over every cliff.
void basicGroundEnemy::turnAround()
{
    if (isAggro)
        return;
    aggroTarget = nullptr;
    idleCounter = drawIdleTime();
    const float aside = Random::range(-retreatSpread, retreatSpread);
    walkTo(object().position() - ahead() * retreatDistance + yChild->right() * aside);
    start(resetTurnAround());
}

Routine basicGroundEnemy::resetTurnAround()
{
    canTurnAround = false;
    co_await seconds(turnAroundRest);
    canTurnAround = true;
}
