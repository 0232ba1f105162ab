/*
 * Flies an insect from point to point, lands it on the ground or on a reserved spot, and lets it
 * take off again. In each frame update() first settles the plan, then steers towards targetPos,
 * moves and turns. While flying is set, planFlight() may replace the target; once it is cleared,
 * the insect still travels to its target and then rests there. A specialLandTrigger reports spots,
 * and an animalLand stays occupied by one insect until that insect sets a new course or is
 * disabled.
 */
#include "creatures/movers/flyingInsect.h"

#include "creatures/steering.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace {

const Registered<flyingInsect, animalLand, specialLandTrigger> registered;

// In the world, when nothing lies below.
constexpr float fallbackHeight = 5;
// As a share of a course's reach.
constexpr float heightSpread = 0.25f;
constexpr float landingTilt = 0.5f;
constexpr float climbFactor = 0.5f;
constexpr float levelTolerance = 0.05f;

constexpr float wallCheckInterval = 0.25f;
constexpr float wallCheckRest = 1.5f;
constexpr float wallDistance = 5;
constexpr float retreatDistance = 10;
constexpr float retreatSpread = 4;

} // namespace

void flyingInsect::describe(Type<flyingInsect>& type)
{
    type.field("animator", &flyingInsect::animator)
        .field("idleTime", &flyingInsect::idleTime)
        .field("flyingTime", &flyingInsect::flyingTime)
        .field("courseChanges", &flyingInsect::courseChanges)
        .field("delayCourseChange", &flyingInsect::delayCourseChange)
        .field("startYOffset", &flyingInsect::startYOffset)
        .field("speed", &flyingInsect::speed)
        .field("turnSpeed", &flyingInsect::turnSpeed)
        .field("specialLand", &flyingInsect::specialLand)
        .field("smoothing", &flyingInsect::smoothing)
        .field("originDistance", &flyingInsect::originDistance)
        .field("targetDistance", &flyingInsect::targetDistance)
        .field("groundHeight", &flyingInsect::groundHeight)
        .field("targetAccuracy", &flyingInsect::targetAccuracy)
        .field("flyTowardsLook", &flyingInsect::flyTowardsLook)
        .field("onlyYRotation", &flyingInsect::onlyYRotation)
        .state("flying", &flyingInsect::flying)
        .message("alerted", &flyingInsect::alerted);
}

void flyingInsect::onStart()
{
    controller = get<CharacterController>();
    object().translate(Vec3::up * startYOffset);
    origPos = object().position();
    // Kept because doSpecialLand() overwrites turnSpeed; startFlying() puts it back.
    origTurnSpeed = turnSpeed;
    startFlying();
}

void flyingInsect::onDisable()
{
    // A spot still held would stay closed to other insects.
    releaseLand();
    // If a wait were cut short with its flag up, the insect would hover for good or stop checking
    // for walls.
    waitingCourse = wallReset = false;
}

void flyingInsect::update()
{
    stateTime += Time::delta();
    if (flying)
        planFlight();
    else if (stateTime > idleTime)
        startFlying();

    const float remaining = distance(object().position(), targetPos);
    if (controller->isEnabled())
        steer(remaining);
    advance(remaining);
    if (animator)
        animator->setBool("flying", flyAnimation);
    rotateToTarget();
}

void flyingInsect::planFlight()
{
    timeInAir += Time::delta();
    if (stateTime >= flyingTime)
        doLand();
    // timeInAir counts from the last course, not from take-off: 20 seconds with 4 changes allow a
    // little over 5 seconds for each.
    if (timeInAir > flyingTime / static_cast<float>(courseChanges))
        setNewFlyingCourse();
    // This and the wall check come after doLand() and may set flying again, so they outrank a
    // landing that has just begun.
    if (distance(object().position(), origPos) > originDistance)
        setFlyingCourseForOrigin();
    wallCheck += Time::delta();
    if (wallCheck > wallCheckInterval) {
        wallCheck = 0;
        doWallCheck();
    }
}

void flyingInsect::steer(float remaining)
{
    const Vec3 way = targetPos - object().position();
    move = way.normalized();
    if (remaining > targetAccuracy) {
        // Replaces the normalized climb, which would be tiny for a distant point. For a target 3
        // up and 30 away, move.y is 0.5 instead of about 0.1; for one only 0.4 down, it eases to
        // -0.2.
        if (std::abs(way.y) > levelTolerance)
            move.y = climbFactor * clamp(way.y, -1, 1);
        flyAnimation = true;
    } else if (!flying) {
        move = {};
        // Only here does the wing animation stop: an insect on its way down still flaps, and so
        // does one hovering between courses.
        flyAnimation = false;
    } else if (!waitingCourse) {
        // The test of waitingCourse keeps a hovering insect from starting another delay in each
        // frame.
        start(courseChangeDelay());
    }
    if (waitingCourse)
        move = {};
}

void flyingInsect::advance(float remaining)
{
    const float dt = Time::delta();
    // In this mode the insect follows its nose and ignores move, so neither the climb factor nor
    // smoothing applies.
    if (flyTowardsLook) {
        if (remaining >= targetAccuracy)
            controller->move(object().forward() * speed * dt);
    } else if (move != Vec3::zero) {
        const Vec3 wanted = move * speed;
        // With a smoothing of 2 and a frame of 0.02 seconds, the velocity closes 4% of its gap to
        // the wanted one.
        controller->move((smoothing > 0 ? lerp(controller->velocity(), wanted, dt * smoothing) : wanted) * dt);
    }
}

void flyingInsect::rotateToTarget()
{
    const Vec3 way = move == Vec3::zero ? Vec3::zero : targetPos - object().position();
    const Quat lookRot = onlyYRotation ? steering::heading(way) : Quat::lookRotation(way);
    object().setRotation(slerp(object().rotation(), lookRot, Time::delta() * turnSpeed));
}

// Before onStart() there is no controller yet. An insect that holds a special spot stays put.
void flyingInsect::alerted()
{
    if (controller && !occupiedLand && !flying)
        startFlying();
}

void flyingInsect::startFlying()
{
    turnSpeed = origTurnSpeed;
    stateTime = 0;
    setNewFlyingCourse();
}

void flyingInsect::setCourseAround(Vec3 center, float reach)
{
    // Take-off passes through here, so a spot is given up as soon as its insect leaves.
    releaseLand();
    timeInAir = 0;
    const float spread = heightSpread * targetDistance;
    const auto ground = steering::raycastPast(object(), {object().position(), Vec3::down});
    // Measured from the ground below the insect, not below the new point. With the defaults it
    // lies 3 to 7 above that ground.
    const float height = ground ? ground->point.y + groundHeight + Random::range(-spread, spread) : fallbackHeight;
    targetPos = {center.x + Random::range(-reach, reach), height, center.z + Random::range(-reach, reach)};
    flying = true;
}

void flyingInsect::setFlyingCourseForOrigin()
{
    // Beyond originDistance this runs in each frame and holds both timers at 0, so neither a
    // landing nor a timed course change comes before the insect is back in range.
    stateTime = timeInAir = 0;
    targetPos = origPos;
    flying = true;
}

Routine flyingInsect::courseChangeDelay()
{
    waitingCourse = true;
    co_await seconds(delayCourseChange);
    setNewFlyingCourse();
    waitingCourse = false;
}

void flyingInsect::doWallCheck()
{
    const auto hit =
        wallReset ? std::nullopt : steering::raycastPast(object(), {object().position(), object().forward()});
    if (!hit)
        return;
    // A hit too far off to turn for starts the pause as well.
    start(resetWall());
    // Flying along +x at x = 20, it gets a point with x between 6 and 14.
    if (hit->distance < wallDistance)
        setCourseAround(object().position() - object().forward() * retreatDistance, retreatSpread);
}

Routine flyingInsect::resetWall()
{
    wallReset = true;
    co_await seconds(wallCheckRest);
    wallReset = false;
}

void flyingInsect::doLand()
{
    // From 5 above level ground, the landing point lies up to 2.5 away along each axis.
    const Vec3 way{Random::range(-landingTilt, landingTilt), -1, Random::range(-landingTilt, landingTilt)};
    if (const auto ground = steering::raycastPast(object(), {object().position(), way}))
        targetPos = ground->point;
    else
        setNewFlyingCourse();
    // Comes last because setNewFlyingCourse() sets flying. The idle time runs from here, so it
    // includes the way down.
    flying = false;
    stateTime = 0;
}

void flyingInsect::checkLandTrigger(SceneObject& other)
{
    if (!occupiedLand && other.name() == specialLand)
        checkForSpecialLanding(other);
}

void flyingInsect::checkForSpecialLanding(SceneObject& spot)
{
    const Ref<animalLand> land = spot.get<animalLand>();
    if (!land || land->getOccupied())
        return;
    occupiedLand = land;
    // Claimed before the approach, so that a second insect does not head for the same spot.
    land->setOccupied(true);
    doSpecialLand(spot.position());
}

void flyingInsect::doSpecialLand(Vec3 spot)
{
    turnSpeed = speed;
    flying = false;
    // A start below zero doubles the stay: with an idleTime of 10, the count runs from -10 to 10,
    // approach included.
    stateTime = -idleTime;
    targetPos = spot;
}

// The reference is cleared as the spot is freed. A second call therefore does nothing, and cannot
// free a spot that another insect has taken since.
void flyingInsect::releaseLand()
{
    if (const Ref<animalLand> land = std::exchange(occupiedLand, nullptr))
        land->setOccupied(false);
}

void animalLand::describe(Type<animalLand>& type)
{
    type.state("occupied", &animalLand::occupied);
}

void animalLand::onStart()
{
    // Being kinematic, the added body is not moved by gravity or forces.
    if (!get<RigidBody>())
        object().add<RigidBody>().setKinematic(true);
}

void specialLandTrigger::describe(Type<specialLandTrigger>& type)
{
    type.field("insectScript", &specialLandTrigger::insectScript);
}

void specialLandTrigger::onStart()
{
    if (!insectScript)
        insectScript = object().parent()->get<flyingInsect>();
    // Read once, so a later change of the insect's specialLand does not reach this sensor. An
    // empty name switches the sensor off.
    landTag = insectScript->getLandTag();
}

void specialLandTrigger::onTriggerEnter(Collider& other)
{
    if (!landTag.empty() && other.object().name() == landTag)
        insectScript->checkLandTrigger(other.object());
}
