/*
 * Runs Bullet over the dynamic bodies and gives back which colliders touch. Between steps,
 * noteChange and forget collect the places where solids have changed. step() wakes the bodies
 * there, brings moved obstacles up to date, admits the solids near awake bodies as obstacles,
 * advances the Bullet world once and reads its contacts. Bodies and obstacles share the one world
 * in Dynamics. Without a body, noteChange returns at once and step() gives an empty list.
 */
#include "engine/physics/Simulation.h"

#include "engine/core/Time.h"
#include "engine/physics/ContactFilter.h"
#include "engine/physics/DynamicBody.h"
#include "engine/physics/Obstacle.h"

namespace engine {
namespace {

constexpr int stepsBetweenClearOuts = 100;
constexpr float touchingGap = 0.02f;

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* found) override
    {
        // Without its force flag, activate() leaves static and kinematic objects as they are, so
        // only dynamic ones wake.
        static_cast<const btCollisionObject*>(found->m_clientObject)->activate();
        return true;
    }
};

btDefaultCollisionConstructionInfo smallPools()
{
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

} // namespace

struct Simulation::Dynamics {
    explicit Dynamics(const CollisionWorld& colliders) : dispatcher(configuration, colliders)
    {
        // Bullet would otherwise recompute the box of every object at each step, sleeping and
        // static ones too.
        world.setForceUpdateAllAabbs(false);
    }

    // Declared in the order they are needed: the dispatcher is built from the configuration, and
    // the world takes pointers to all four, so it comes last and is destroyed first.
    btDefaultCollisionConfiguration configuration{smallPools()};
    ContactFilter dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation(CollisionWorld& colliders) : world(colliders), dynamics(std::make_unique<Dynamics>(colliders)) {}

Simulation::~Simulation() = default;

DynamicBody* Simulation::find(const RigidBody* body) const
{
    const auto found = bodyOf.find(body);
    return found == bodyOf.end() ? nullptr : found->second;
}

void Simulation::add(RigidBody& body)
{
    if (!find(&body))
        bodyOf[&body] = bodies.emplace_back(std::make_unique<DynamicBody>(body, world, dynamics->world)).get();
}

void Simulation::remove(RigidBody& body)
{
    if (bodyOf.erase(&body))
        std::erase_if(bodies, [&](const auto& known) { return &known->component() == &body; });
    // Ids left in movedObstacles go at the next step that has bodies, as followMovedObstacles
    // drops those without an obstacle.
    if (bodies.empty())
        obstacles.clear();
}

void Simulation::noteChange(const Proxy& proxy, const Bounds& before)
{
    if (bodies.empty())
        return;
    if (DynamicBody* body = find(proxy.body.get()))
        body->doubtShape();
    // An obstacle that still fits the changed shape is only moved; any other is dropped and built
    // anew when a body claims it. The old place counts as disturbed, so that what rested there
    // wakes and can fall.
    if (const auto obstacle = obstacles.find(proxy.id); obstacle != obstacles.end()) {
        if (obstacle->second->fits())
            movedObstacles.insert(proxy.id);
        else
            obstacles.erase(obstacle);
        disturbed[proxy.id].add(before);
    }
    if (!proxy.isDynamic && !proxy.isTrigger() && !proxy.shape.isEmpty())
        disturbed[proxy.id].add(proxy.shape.bounds());
}

void Simulation::forget(const Proxy& proxy)
{
    if (obstacles.erase(proxy.id) || proxy.isDynamic)
        disturbed[proxy.id].add(proxy.shape.bounds());
}

std::vector<SolidContact> Simulation::step()
{
    ++stepCount;
    if (bodies.empty()) {
        disturbed.clear();
        return {};
    }

    world.refresh();
    // Waking comes before admitObstacles, which mostly passes over sleepers, so a body woken here
    // has its surroundings in this very step.
    wakeDisturbed();
    followMovedObstacles();
    for (const auto& body : bodies)
        body->beforeStep();
    admitObstacles();
    dynamics->dispatcher.dropPassingContacts();
    // With no substeps allowed, Bullet advances once by exactly the time given and keeps no
    // remainder.
    dynamics->world.stepSimulation(Time::physicsStep, 0);
    for (const auto& body : bodies)
        body->afterStep();
    for (const auto& body : bodies)
        body->show(1);
    return contacts();
}

void Simulation::wakeDisturbed()
{
    Waker waker;
    for (const auto& [id, bounds] : disturbed)
        if (!bounds.isEmpty())
            dynamics->broadphase.aabbTest(toBullet(bounds.min), toBullet(bounds.max), waker);
    disturbed.clear();
}

// One that has moved is followed once more, which brings it to a halt.
void Simulation::followMovedObstacles()
{
    std::erase_if(movedObstacles, [&](ProxyId id) {
        const auto obstacle = obstacles.find(id);
        return obstacle == obstacles.end() || !obstacle->second->follow();
    });
}

// Now and then the sleeping bodies claim theirs too, and what nobody claims is let go.
void Simulation::admitObstacles()
{
    // An obstacle last claimed at step 130 stays until step 200, the next clear-out, so a body
    // moving to and fro doesn't have it rebuilt each time.
    const bool clearOut = stepCount % stepsBetweenClearOuts == 0;
    for (const auto& body : bodies) {
        if (!body->isAwake() && !clearOut)
            continue;
        world.searchIn(Proxy::solids, body->reach(), [&](Proxy& proxy) {
            if (proxy.isDynamic)
                return;
            std::unique_ptr<Obstacle>& obstacle = obstacles[proxy.id];
            if (!obstacle)
                obstacle = std::make_unique<Obstacle>(proxy, dynamics->world);
            obstacle->neededAt = stepCount;
        });
    }
    if (clearOut)
        std::erase_if(obstacles, [&](const auto& entry) { return entry.second->neededAt != stepCount; });
}

std::vector<SolidContact> Simulation::contacts() const
{
    const auto proxyAt = [](const btCollisionObject& object, Vec3 point) {
        const DynamicBody* body = DynamicBody::behind(object);
        return body ? body->proxyNearest(point) : &Obstacle::proxyBehind(object);
    };
    const auto velocityOf = [](const btCollisionObject& object) {
        const DynamicBody* body = DynamicBody::behind(object);
        return body ? body->arrivalVelocity() : Vec3::zero;
    };

    std::vector<SolidContact> found;
    for (int i = 0; i < dynamics->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dynamics->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold.getContactPoint(j);
            // Bullet also keeps points where the shapes are still apart. A gap of 0.03 counts only
            // if the solver pushed there, a gap of 0.01 in either case.
            if (contact.getDistance() > touchingGap && contact.getAppliedImpulse() <= 0)
                continue;
            const Vec3 point = fromBullet(contact.getPositionWorldOnB());
            const Proxy* first = proxyAt(*manifold.getBody0(), point);
            const Proxy* second = proxyAt(*manifold.getBody1(), point);
            if (first && second)
                found.push_back({first->id, second->id, point, fromBullet(contact.m_normalWorldOnB),
                                 velocityOf(*manifold.getBody0()) - velocityOf(*manifold.getBody1())});
            // One touching point stands for the whole manifold, so a box flat on the floor gives
            // one contact for it, not four.
            break;
        }
    }
    return found;
}

void Simulation::showBodies()
{
    // With a step of 0.02 s and 0.005 s not yet simulated, the share is 0.25, a quarter of the way
    // from the previous pose to the newest.
    for (const auto& body : bodies)
        body->show(static_cast<float>(Time::clock().unsimulated) / Time::physicsStep);
}

} // namespace engine
