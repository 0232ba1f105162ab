/*
 * Holds two plain walkers that turn yChild gradually and travel along the reverse of its forward
 * axis, so their paths curve towards the target. randomMovement keeps drawing points around its
 * home, with one counter timing both trips and rests. walkToPoint stops following after its first
 * arrival but goes on turning and falling.
 */
#include "creatures/movers/simpleMovers.h"

#include "creatures/steering.h"
#include "engine/physics/CharacterController.h"

namespace {

const Registered<randomMovement, walkToPoint> registered;

constexpr float fallAcceleration = 3;
constexpr float groundedSpeed = -0.5f;
constexpr float firstLeg = 5;
constexpr float wanderArrival = 0.5f;
constexpr float walkArrival = 1.5f;

} // namespace

void randomMovement::describe(Type<randomMovement>& type)
{
    type.field("xRange", &randomMovement::xRange)
        .field("yRange", &randomMovement::yRange)
        .field("zRange", &randomMovement::zRange)
        .field("speed", &randomMovement::speed)
        .field("turnSpeed", &randomMovement::turnSpeed)
        .field("idleTime", &randomMovement::idleTime)
        .field("destinationWaitTime", &randomMovement::destinationWaitTime)
        .field("usingGravity", &randomMovement::usingGravity)
        .field("yChild", &randomMovement::yChild)
        .message("enemyDied", &randomMovement::enemyDied);
}

void randomMovement::onStart()
{
    controller = get<CharacterController>();
    // With gravity on, home and targets are kept at height 0 and compared with a flattened
    // position, so slopes do not affect arrival.
    origPos = flatVector3(object().position());
    targetPos = origPos + yChild->forward() * firstLeg;
    object().setRotation(Quat::identity);
}

void randomMovement::update()
{
    if (died)
        return;
    if (usingGravity)
        gravity = controller->isGrounded() ? 0 : gravity - fallAcceleration * Time::delta();
    // While moving, this is the time left to reach the point; otherwise it is the rest left.
    counter -= Time::delta();
    if (moving)
        travel();
    else if (counter <= 0)
        chooseNewDestination();
}

void randomMovement::travel()
{
    // Looks from the target to the body, since travel goes along the reverse of forward.
    const Quat lookRot = Quat::lookRotation(flatVector3(object().position()) - targetPos);
    yChild->setLocalRotation(slerp(yChild->localRotation(), lookRot, Time::delta() * turnSpeed));
    const Vec3 velocity = -yChild->forward() * speed;
    if (const Vec3 step = (usingGravity ? velocity.withY(gravity) : velocity) * Time::delta(); step != Vec3::zero)
        controller->move(step);

    if (distance(flatVector3(object().position()), targetPos) > wanderArrival && counter > 0)
        return;
    // Without an idle time the next point is drawn at once, and the body does not pause.
    if (idleTime > 0) {
        moving = false;
        counter = idleTime;
    } else {
        chooseNewDestination();
    }
}

void randomMovement::chooseNewDestination()
{
    moving = true;
    // Offsets from home, not from the present position, so the wandering does not drift: a home at
    // x = 50 gives points from 40 to 60.
    targetPos = origPos + Vec3{Random::range(xRange.x, xRange.y), usingGravity ? 0 : Random::range(yRange.x, yRange.y),
                               Random::range(zRange.x, zRange.y)};
    counter = destinationWaitTime;
}

void walkToPoint::describe(Type<walkToPoint>& type)
{
    type.field("speed", &walkToPoint::speed)
        .field("turnSpeed", &walkToPoint::turnSpeed)
        .field("target", &walkToPoint::target)
        .field("yChild", &walkToPoint::yChild)
        .state("following", &walkToPoint::following);
}

void walkToPoint::onStart()
{
    steering::handHeadingTo(*yChild, object());
    controller = get<CharacterController>();
}

void walkToPoint::update()
{
    Vec3 move;
    if (target) {
        steering::turnBody(*yChild, object().position(), target->position(), Time::delta() * turnSpeed);
        if (following) {
            move = -yChild->forward();
            // Once false it is not set again here, so a target that moves away later is faced but
            // not followed.
            following = distance(object().position(), target->position()) >= walkArrival;
        }
    }
    // On the ground a small downward speed remains and keeps the body pressed against it. A fall
    // starts from that value.
    gravity = controller->isGrounded() ? groundedSpeed : gravity - fallAcceleration * Time::delta();
    // speed scales the fall too: at 4, the body presses down at 2 and falls with an acceleration
    // of 12.
    controller->move(move.withY(gravity) * Time::delta() * speed);
}
