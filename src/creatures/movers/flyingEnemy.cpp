/*
 * Moves a hovering creature in two separate ways: its height is set directly on the position,
 * while level travel goes through the character controller. isMoving switches between fly() and
 * rest(), and setOff() starts each flight. yChild carries the heading, and the creature travels
 * along the reverse of its forward axis.
 */
#include "creatures/movers/flyingEnemy.h"

#include "creatures/ground/enemyAnimator.h"
#include "creatures/steering.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"

namespace {

const Registered<flyingEnemy> registered;

constexpr float heightRate = 1.5f;
constexpr float turnRate = 1.5f;
constexpr float wanderReach = 15;
constexpr float arrivalDistance = 1.25f;
constexpr float wallDistance = 3;
constexpr float retreatDistance = 6;
constexpr float retreatSpread = 4;
constexpr float turnAroundRest = 2;

} // namespace

void flyingEnemy::describe(Type<flyingEnemy>& type)
{
    type.field("flySpeed", &flyingEnemy::flySpeed)
        .field("flyHeight", &flyingEnemy::flyHeight)
        .field("layerMask", &flyingEnemy::layerMask)
        .field("yChild", &flyingEnemy::yChild)
        .field("isAggro", &flyingEnemy::isAggro)
        .message("setAggroTarget", &flyingEnemy::setAggroTarget);
}

void flyingEnemy::onStart()
{
    steering::handHeadingTo(*yChild, object());
    controller = get<CharacterController>();
    enemyAnim = get<enemyAnimator>();
}

void flyingEnemy::update()
{
    setFlyHeight();
    if (!isAggro && isMoving)
        fly();
    else if (!isAggro)
        rest();
    controller->move(move.flat() * Time::delta() * flySpeed);
}

void flyingEnemy::setFlyHeight()
{
    const Vec3 here = object().position();
    if (const auto ground = steering::raycastPast(object(), {here, Vec3::down}))
        object().setPosition(lerp(here, ground->point + Vec3::up * flyHeight, heightRate * Time::delta()));
}

void flyingEnemy::fly()
{
    // Has to come before the wall probe: turnAround() sets isMoving again, and a later arrival
    // test against the old target could undo that.
    isMoving = distance(object().position().flat(), targetPos) > arrivalDistance;
    move = -yChild->forward();
    steering::turnBody(*yChild, object().position(), targetPos, turnRate * Time::delta());
    const auto hit =
        steering::raycastPast(object(), {object().position(), -yChild->forward()}, wallDistance, layerMask);
    if (hit && canTurnAround && hit->object().hasTag("Wall"))
        turnAround();
}

void flyingEnemy::rest()
{
    idleCounter -= Time::delta();
    if (idleCounter < 0)
        doWanderMovement();
    // Clears the last flight's move. It also runs in the frame that picks a new point, so travel
    // begins one frame later.
    move = {};
}

// Also draws the rest that follows the flight.
void flyingEnemy::setOff()
{
    idleCounter = Random::range(3.f, 7.f);
    isMoving = true;
}

void flyingEnemy::doWanderMovement()
{
    setOff();
    targetPos = object().position().flat() +
                Vec3{Random::range(-wanderReach, wanderReach), 0, Random::range(-wanderReach, wanderReach)};
}

void flyingEnemy::turnAround()
{
    setOff();
    const float aside = Random::range(-retreatSpread, retreatSpread);
    // forward() points behind the creature. Travelling along +x at x = 20, it gets a target at x =
    // 14, up to 4 to either side.
    targetPos = (object().position() + yChild->forward() * retreatDistance + yChild->right() * aside).flat();
    start(resetTurnAround());
}

// The body turns gradually and may face the wall for a while after turnAround(). Without this
// pause, a new retreat point would be drawn in each of those frames.
Routine flyingEnemy::resetTurnAround()
{
    canTurnAround = false;
    co_await seconds(turnAroundRest);
    canTurnAround = true;
}

void flyingEnemy::setAggroTarget(Ref<SceneObject> other)
{
    // With isAggro on, the first target is kept; with it off, a later call replaces it. The flight
    // itself does not change.
    if (isAggro && aggroTarget)
        return;
    Log::info("Set aggro happened");
    aggroTarget = other;
    if (enemyAnim)
        enemyAnim->setHeadTarget(other);
}
