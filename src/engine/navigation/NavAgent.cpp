/*
 * Moves an object along a path from the navigation mesh. setDestination stores the goal and may
 * plan at once; walk then plans again if needed, sets the pace, advances along the corners, and
 * puts the object on the ground. Paths and distances refer to the feet, so baseOffset is taken off
 * when reading the position and added back when writing it.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"

namespace engine {
namespace {

const Registered<NavAgent> registered;

// A path is kept, for this many seconds, while its goal has strayed no further than `goalSlack`.
constexpr float planLifetime = 0.5f;
constexpr float goalSlack = 1;
// Moved further than this by somebody else, it plans again.
constexpr float teleportDistance = 0.5f;
constexpr float surfaceReach = 1.5f;

} // namespace

void NavAgent::describe(Type<NavAgent>& type)
{
    type.field("speed", &NavAgent::speed)
        .field("acceleration", &NavAgent::acceleration)
        .field("turnSpeed", &NavAgent::turnSpeed)
        .field("stoppingDistance", &NavAgent::stoppingDistance)
        .field("baseOffset", &NavAgent::baseOffset)
        .field("stopped", &NavAgent::stopped);
}

void NavAgent::onCreate()
{
    navigation().agents.emplace_back(*this);
}

void NavAgent::onDisable()
{
    clearPath();
}

Vec3 NavAgent::feet() const
{
    return object().position() - Vec3::up * baseOffset;
}

bool NavAgent::setDestination(Vec3 point)
{
    // Measured from the goal last planned for, so small steps add up: three of 0.4 in one
    // direction make 1.2 and force a plan. Smaller changes wait for needsPlan.
    const bool strayed = !goal || distance(point, plannedGoal) > goalSlack;
    goal = point;
    if (strayed)
        plan();
    // While tiles are still to come, there may yet be a way.
    return route.status != NavPath::Status::invalid || navigation().mesh.isBehind();
}

void NavAgent::clearPath()
{
    goal.reset();
    route = {};
    pace = 0;
    lastVelocity = {};
}

void NavAgent::plan()
{
    NavMesh& mesh = navigation().mesh;
    route = mesh.findPath(feet(), *goal);
    // Corner 0 is the start of the path itself.
    nextCorner = 1;
    plannedGoal = *goal;
    plannedAt = Time::now();
    // Read after the search, which may itself build tiles and change the revision. An empty value
    // equals no revision, so needsPlan asks again once planLifetime is over.
    plannedRevision = mesh.isBehind() ? std::nullopt : std::optional(mesh.revision());
    leftAt = feet();
}

bool NavAgent::needsPlan() const
{
    if (distance(feet(), leftAt) > teleportDistance)
        return true;
    // An agent standing at the end of a partial path does not keep searching; it waits for a new
    // goal or a changed surface.
    return Time::now() - plannedAt >= planLifetime &&
           (*goal != plannedGoal || plannedRevision != navigation().mesh.revision() ||
            (route.status == NavPath::Status::partial && pace > 0));
}

float NavAgent::remainingDistance() const
{
    float length = 0;
    Vec3 from = feet();
    for (std::size_t i = nextCorner; i < route.corners.size(); from = route.corners[i++])
        length += (route.corners[i] - from).flat().length();
    return length;
}

Vec3 NavAgent::desiredVelocity() const
{
    if (stopped || remainingDistance() <= stoppingDistance || nextCorner >= route.corners.size())
        return {};
    return (route.corners[nextCorner] - feet()).flat().normalized() * speed;
}

bool NavAgent::isOnSurface() const
{
    return Navigation::nearestPoint(feet(), surfaceReach).has_value();
}

void NavAgent::walk(float seconds)
{
    if (!goal)
        return;
    if (needsPlan())
        plan();

    const float room = std::max(remainingDistance() - stoppingDistance, 0.f);
    // The highest pace from which it can still stop in the room left: acceleration 8 and 1 unit
    // give 4. At speed 3.5, braking starts about 0.77 units ahead.
    const float brakingPace = std::sqrt(2 * std::max(acceleration, 0.f) * room);
    pace = std::min(moveTowards(pace, stopped ? 0 : speed, acceleration * seconds), brakingPace);
    lastVelocity = {};
    if (pace <= 0)
        return;

    const Vec3 start = feet();
    // The step is capped by the room, so a long frame cannot overshoot. Keeping the result in
    // leftAt lets needsPlan tell its own moves from somebody else's.
    leftAt = ontoGround(followPath(std::min(pace * seconds, room)));
    object().setPosition(leftAt + Vec3::up * baseOffset);
    lastVelocity = (leftAt - start) / seconds;
    if (turnSpeed > 0 && lastVelocity.flat().normalized() != Vec3::zero)
        object().setRotation(
            rotateTowards(object().rotation(), Quat::lookRotation(lastVelocity.flat()), turnSpeed * seconds));
}

// Gives the place that much further along, measured over the map.
Vec3 NavAgent::followPath(float length)
{
    Vec3 place = feet();
    for (; nextCorner < route.corners.size(); ++nextCorner) {
        const Vec3 corner = route.corners[nextCorner];
        const float leg = (corner - place).flat().length();
        // A length of 5 over legs of 3 and 4 passes the first corner and ends halfway along the
        // second leg. Passed corners stay behind, as nextCorner moves with them.
        if (leg > length)
            return lerp(place, corner, length / leg);
        length -= leg;
        place = corner;
    }
    return place;
}

} // namespace engine
