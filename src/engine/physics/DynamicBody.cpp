/*
 * Ties a game object to a Bullet body that stands for all its colliders. Before a step, beforeStep
 * takes over poses, shapes, settings and velocities from the game; after it, afterStep reads the
 * result back and shortens a move that went through something. Between steps, show blends the
 * previous and current poses onto the object. The pose last seen on the object is remembered, and
 * any difference from it is taken as a change made outside. Pending impulses and written
 * velocities wake a sleeping body.
 */
#include "engine/physics/DynamicBody.h"

#include "engine/core/Time.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Sweeper.h"

namespace engine {
namespace {

constexpr float leastMass = 1e-4f;
// Slower than these for two seconds, a body falls asleep.
constexpr float sleepSpeed = 0.08f;
constexpr float sleepSpin = 0.15f;

// By more than rounding, as from a change of parent, would explain.
bool differ(Vec3 a, Vec3 b)
{
    return distance(a, b) > 2e-3f;
}

bool differ(Quat a, Quat b)
{
    const Quat turn = a * b.inverse();
    // For unit rotations this length is the sine of half the angle between them, so the limit is
    // about 0.023 degrees. It is the same for q and -q, which are the same rotation.
    return Vec3{turn.x, turn.y, turn.z}.length() > 2e-4f;
}

} // namespace

DynamicBody::DynamicBody(RigidBody& component, const CollisionWorld& colliders, btDiscreteDynamicsWorld& simulation)
    : body(component), world(colliders), dynamics(simulation), simulated(1, nullptr, &compound, {1, 1, 1})
{
    previous = current = shown = {body.object().position(), body.object().rotation()};
    shownLocalPosition = body.object().localPosition();
    simulated.setUserPointer(this);
    // Otherwise the world would put its own gravity on the body each time it is added; beforeStep
    // sets it instead.
    simulated.setFlags(BT_DISABLE_WORLD_GRAVITY);
    simulated.setSleepingThresholds(sleepSpeed, sleepSpin);
    moveSimulated();
    dynamics.addRigidBody(&simulated);
}

DynamicBody::~DynamicBody()
{
    // The world holds a plain pointer to the body, so it has to let go before the members are
    // destroyed.
    dynamics.removeRigidBody(&simulated);
}

const DynamicBody* DynamicBody::behind(const btCollisionObject& object)
{
    // An obstacle is kinematic and keeps a Proxy in its user pointer, so the flag must be tested
    // before the cast.
    return object.isKinematicObject() ? nullptr : static_cast<const DynamicBody*>(object.getUserPointer());
}

void DynamicBody::beforeStep()
{
    followObject();
    const auto isGone = [this](const Part& part) { return !owns(world.find(part.id)); };
    if (std::exchange(shapeInDoubt, false) || std::ranges::any_of(parts, isGone))
        rebuildIfChanged();
    const btVector3 gravity = toBullet(body.useGravity ? Physics::gravity : Vec3::zero);
    // Since afterStep copies both velocities out of the simulation, a difference here means that
    // one was written since. That must wake the body before the test below, which leaves a
    // sleeping one alone.
    const bool pushed = body.pendingImpulse != Vec3::zero || body.pendingTwist != Vec3::zero ||
                        body.linear != fromBullet(simulated.getLinearVelocity()) ||
                        body.angular != fromBullet(simulated.getAngularVelocity());
    if (pushed || gravity != simulated.getGravity())
        simulated.activate();
    if (!isAwake())
        return;
    // Mass and inertia must be up to date before applyVelocities turns impulses into speed with
    // them.
    applySettings();
    simulated.setGravity(gravity);
    applyVelocities();
}

// A pose that the game has written is taken as it is; a parent that has moved takes the body along.
void DynamicBody::followObject()
{
    const SceneObject& object = body.object();
    const bool moved = differ(object.position(), shown.position);
    const bool turned = differ(object.rotation(), shown.rotation);
    // An unchanged local position means that a parent moved. With shown at 5 and current at 5.2, a
    // parent moving by 2 puts them at 7 and 7.2, and the blend goes on. A written position ends
    // the blend instead.
    if (moved && object.localPosition() == shownLocalPosition) {
        previous.position += object.position() - shown.position;
        current.position += object.position() - shown.position;
    } else if (moved) {
        previous.position = current.position = object.position();
    }
    if (turned)
        previous.rotation = current.rotation = object.rotation();
    if (moved || turned) {
        shown = {object.position(), object.rotation()};
        shownLocalPosition = object.localPosition();
        moveSimulated();
        simulated.activate();
    }
}

void DynamicBody::moveSimulated()
{
    // Bullet places a body by its centre of mass, so the offset is added here and taken off again
    // in afterStep.
    simulated.setCenterOfMassTransform(toBullet(current.position + current.rotation * centerOfMass, current.rotation));
}

bool DynamicBody::owns(const Proxy* proxy) const
{
    return proxy && proxy->isDynamic && proxy->body.get() == &body && !proxy->shape.isEmpty();
}

std::vector<DynamicBody::Part> DynamicBody::currentParts() const
{
    const Quat toBody = body.object().rotation().inverse();
    std::vector<Part> found;
    for (const Ref<Collider>& collider : body.object().getAllBelow<Collider>()) {
        const Proxy* proxy = CollisionWorld::proxyOf(*collider);
        if (owns(proxy)) {
            const Shape& shape = proxy->shape;
            const Pose pose{toBody * (shape.position() - body.object().position()), toBody * shape.rotation()};
            found.push_back({proxy->id, shape.form(), pose});
        }
    }
    return found;
}

void DynamicBody::rebuildIfChanged()
{
    std::vector<Part> found = currentParts();
    const auto same = [](const Part& a, const Part& b) {
        return a.id == b.id && a.form.resembles(b.form) && !differ(a.pose.position, b.pose.position) &&
               !differ(a.pose.rotation, b.pose.rotation);
    };
    if (std::ranges::equal(parts, found, same))
        return;

    // The compound points to shapes that the parts own, so it is emptied before the parts are
    // replaced. The body is out of the world meanwhile, which also drops its contacts with the old
    // shapes.
    dynamics.removeRigidBody(&simulated);
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(0);
    compound.recalculateLocalAabb();
    parts = std::move(found);

    Bounds extent;
    for (Part& part : parts) {
        part.shape = makeBulletShape(part.form);
        btVector3 low, high;
        part.shape->getAabb(toBullet(part.pose.position, part.pose.rotation), low, high);
        extent.add(Bounds{fromBullet(low), fromBullet(high)});
    }
    centerOfMass = extent.center();
    for (const Part& part : parts)
        compound.addChildShape(toBullet(part.pose.position - centerOfMass, part.pose.rotation), part.shape.get());
    // A compound reckons inertia from its box: a sphere of radius 1 would get about 0.67 instead
    // of its own 0.4.
    if (parts.size() == 1 && parts[0].shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        parts[0].shape->calculateLocalInertia(1, inertia);
    else if (!parts.empty())
        compound.calculateLocalInertia(1, inertia);

    // The centre of mass may have shifted within the object, so the body is placed anew before the
    // world takes it back.
    moveSimulated();
    simulated.activate();
    dynamics.addRigidBody(&simulated);
}

void DynamicBody::applySettings()
{
    const float mass = std::max(body.mass, leastMass);
    // Bullet treats a mass of 0 as static, hence the floor above. Zero inertia gets an inverse of
    // 0, so no twist can turn a frozen body.
    simulated.setMassProps(mass, body.freezeRotation ? btVector3(0, 0, 0) : inertia * mass);
    simulated.updateInertiaTensor();
    simulated.setFriction(body.friction);
    simulated.setRestitution(body.bounce);
}

void DynamicBody::applyVelocities()
{
    const auto slowed = [](Vec3 velocity, float drag) { return velocity * clamp01(1 - drag * Time::physicsStep); };
    // The exchange empties the pending impulse, so that it acts once. An impulse of 10 on a mass
    // of 2 adds a speed of 5.
    const Vec3 kick = std::exchange(body.pendingImpulse, {}) * simulated.getInvMass();
    const Vec3 twist =
        fromBullet(simulated.getInvInertiaTensorWorld() * toBullet(std::exchange(body.pendingTwist, {})));
    arrival = slowed(body.linear + kick, body.drag);
    simulated.setLinearVelocity(toBullet(arrival));
    simulated.setAngularVelocity(
        toBullet(body.freezeRotation ? Vec3::zero : slowed(body.angular + twist, body.angularDrag)));
}

Bounds DynamicBody::reach() const
{
    constexpr float spare = 0.25f;
    btVector3 low, high;
    simulated.getAabb(low, high);
    return grown(swept({fromBullet(low), fromBullet(high)}, {}, arrival * Time::physicsStep), spare);
}

void DynamicBody::afterStep()
{
    // Done for a sleeping body too, so that show has no leftover motion to blend.
    previous = current;
    body.linear = fromBullet(simulated.getLinearVelocity());
    body.angular = fromBullet(simulated.getAngularVelocity());
    if (!isAwake())
        return;
    atRest = false;
    current.rotation = fromBullet(simulated.getOrientation());
    current.position = fromBullet(simulated.getCenterOfMassPosition()) - current.rotation * centerOfMass;
    stopAtFirstObstacle();
}

// A body that went further than it is thick is put back to where it first met something, just deep enough for the
// next step to find the contact.
void DynamicBody::stopAtFirstObstacle()
{
    constexpr float leastRadius = 0.01f;
    const Vec3 motion = current.position - previous.position;
    float share = 1;
    for (const Proxy* proxy : proxies()) {
        Convex core = proxy->shape.innerSphere();
        core.radius = std::max(core.radius * 0.9f, leastRadius);
        if (motion.length() < core.radius / 2)
            continue;
        Sweeper sweeper(world, core, Proxy::solids, [&](const Proxy& other) {
            // Another body going the same way at more than half the speed is passed over: against
            // an arrival of 10, one at 6 is ignored and one at 4 can block.
            const bool keepsAhead = other.isDynamic && dot(other.body->velocity() - arrival / 2, arrival) > 0;
            return !keepsAhead && world.blocks(*proxy, other);
        });
        if (const auto touch = sweeper.sweep(previous.position - shown.position, motion, core.radius / 2))
            // One that slides along what it touches has already been dealt with by the step.
            if (touch->share > 0 || -dot(motion, touch->normal) > core.radius / 2)
                share = std::min(share, touch->share);
    }
    if (share < 1) {
        // Only the position goes back; rotation and velocity stay as the step left them.
        current.position = previous.position + motion * share;
        moveSimulated();
    }
}

void DynamicBody::show(float share)
{
    if (atRest)
        return;
    // Whatever was written to the object since the last call is taken over before the lines below
    // overwrite it.
    followObject();
    SceneObject& object = body.object();
    object.setPosition(lerp(previous.position, current.position, share));
    object.setRotation(slerp(previous.rotation, current.rotation, share));
    shown = {object.position(), object.rotation()};
    shownLocalPosition = object.localPosition();
    // Set only after writing, so a body that fell asleep gets its final pose once and is then left
    // alone until afterStep finds it awake.
    atRest = !isAwake();
}

std::vector<const Proxy*> DynamicBody::proxies() const
{
    std::vector<const Proxy*> found;
    for (const Part& part : parts)
        if (const Proxy* proxy = world.find(part.id); owns(proxy))
            found.push_back(proxy);
    return found;
}

const Proxy* DynamicBody::proxyNearest(Vec3 point) const
{
    const std::vector<const Proxy*> all = proxies();
    const auto away = [&](const Proxy* proxy) { return distance(proxy->shape.closestPoint(point), point); };
    return all.empty() ? nullptr : *std::ranges::min_element(all, {}, away);
}

} // namespace engine
