#include "engine/physics/Simulation.h"

#include "engine/core/Time.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/DynamicBody.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace engine {
namespace {

// A solid that goes further in one step has been teleported, and throws nothing about.
constexpr float longestPush = 1;
constexpr int stepsBetweenClearOuts = 100;
constexpr float touchingGap = 0.02f;

DynamicBody* bodyBehind(const btCollisionObject& object)
{
    return object.isKinematicObject() ? nullptr : static_cast<DynamicBody*>(object.getUserPointer());
}

const Proxy* obstacleBehind(const btCollisionObject& object)
{
    return static_cast<const Proxy*>(object.getUserPointer());
}

std::vector<const Proxy*> proxiesBehind(const btCollisionObject& object)
{
    const DynamicBody* body = bodyBehind(object);
    return body ? body->proxies() : std::vector{obstacleBehind(object)};
}

// Lets layers and ignored pairs pass through each other.
class Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration& configuration, const CollisionWorld& colliders)
        : btCollisionDispatcher(&configuration), world(colliders)
    {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override
    {
        return btCollisionDispatcher::needsCollision(a, b) && block(*a, *b);
    }

    bool block(const btCollisionObject& a, const btCollisionObject& b) const
    {
        const std::vector<const Proxy*> others = proxiesBehind(b);
        for (const Proxy* one : proxiesBehind(a))
            for (const Proxy* other : others)
                if (world.blocks(*one, *other))
                    return true;
        return false;
    }

    // Contacts outlive the moment at which their pair stops blocking.
    void dropPassingContacts()
    {
        for (int i = 0; i < getNumManifolds(); ++i) {
            btPersistentManifold& manifold = *getManifoldByIndexInternal(i);
            const btCollisionObject& a = *manifold.getBody0();
            const btCollisionObject& b = *manifold.getBody1();
            if (manifold.getNumContacts() > 0 && (a.isActive() || b.isActive()) && !block(a, b))
                manifold.clearManifold();
        }
    }

private:
    const CollisionWorld& world;
};

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* found) override
    {
        static_cast<const btCollisionObject*>(found->m_clientObject)->activate();
        return true;
    }
};

// A box that sinks a little into a mesh would be thrown sideways by the edges between its triangles.
bool smoothSeam(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                const btCollisionObjectWrapper* b, int, int)
{
    const bool meshFirst = a->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    const btCollisionObjectWrapper& mesh = meshFirst ? *a : *b;
    const btCollisionObjectWrapper& body = meshFirst ? *b : *a;
    if (mesh.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE ||
        !body.getCollisionShape()->isPolyhedral())
        return false;

    const auto* corners = static_cast<const btTriangleShape*>(mesh.getCollisionShape())->m_vertices1;
    const auto corner = [&](int i) { return fromBullet(mesh.getWorldTransform() * corners[i]); };
    const Vec3 normal = normalOf({corner(0), corner(1), corner(2)});
    const float side = sign(dot(fromBullet(body.getWorldTransform().getOrigin()) - corner(0), normal));
    if (normal != Vec3::zero)
        contact.m_normalWorldOnB = toBullet(normal * (meshFirst ? -side : side));
    return true;
}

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
        world.setForceUpdateAllAabbs(false);
        gContactAddedCallback = smoothSeam;
    }

    btDefaultCollisionConfiguration configuration{smallPools()};
    Dispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Stands in the simulation for a solid that physics does not move.
class Simulation::Obstacle {
public:
    Obstacle(Proxy& source, btCollisionWorld& simulation)
        : proxy(source), form(source.shape.form()), shape(makeBulletShape(form)), simulated(0, nullptr, shape.get()),
          world(simulation)
    {
        simulated.setUserPointer(&source);
        // Kinematic, so that its velocity carries what lies on it; asleep, so that it keeps nothing awake.
        simulated.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                    btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        simulated.forceActivationState(ISLAND_SLEEPING);
        // The two sides' values are multiplied, which leaves the body's own.
        simulated.setFriction(1);
        simulated.setRestitution(1);
        simulated.setWorldTransform(toBullet(proxy.shape.position(), proxy.shape.rotation()));
        world.addCollisionObject(&simulated, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
    }

    ~Obstacle() { world.removeCollisionObject(&simulated); }

    bool fits() const { return !proxy.isTrigger() && !proxy.isDynamic && form.resembles(proxy.shape.form()); }

    // Says whether it may still be moving. The game moves it frame by frame, so its speed is taken over frames.
    bool follow()
    {
        const Time::Clock& clock = Time::clock();
        const double posedAt = clock.game - clock.delta;
        const auto elapsed = static_cast<float>(posedAt - std::exchange(followedAt, posedAt));
        const Vec3 motion = proxy.shape.position() - fromBullet(simulated.getWorldTransform().getOrigin());
        const bool pushes = !proxy.isController && motion.length() < longestPush;
        if (elapsed > 0)
            simulated.setLinearVelocity(toBullet(pushes ? motion / elapsed : Vec3::zero));
        simulated.setWorldTransform(toBullet(proxy.shape.position(), proxy.shape.rotation()));
        world.updateSingleAabb(&simulated);
        return motion != Vec3::zero || elapsed <= 0;
    }

    std::int64_t neededAt = 0;

private:
    const Proxy& proxy;
    Form form;
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody simulated;
    btCollisionWorld& world;
    double followedAt = 0;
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
    if (bodies.empty())
        obstacles.clear();
}

void Simulation::noteChange(const Proxy& proxy, const Bounds& before)
{
    if (bodies.empty())
        return;
    if (DynamicBody* body = find(proxy.body.get()))
        body->doubtShape();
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
    if (DynamicBody* body = find(proxy.body.get()))
        body->doubtShape();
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
    wakeDisturbed();
    followMovedObstacles();
    for (const auto& body : bodies)
        body->beforeStep();
    admitObstacles();
    dynamics->dispatcher.dropPassingContacts();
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
        const DynamicBody* body = bodyBehind(object);
        return body ? body->proxyNearest(point) : obstacleBehind(object);
    };
    const auto velocityOf = [](const btCollisionObject& object) {
        const DynamicBody* body = bodyBehind(object);
        return body ? body->arrivalVelocity() : Vec3::zero;
    };

    std::vector<SolidContact> found;
    for (int i = 0; i < dynamics->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dynamics->dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& contact = manifold.getContactPoint(j);
            if (contact.getDistance() > touchingGap && contact.getAppliedImpulse() <= 0)
                continue;
            const Vec3 point = fromBullet(contact.getPositionWorldOnB());
            const Proxy* first = proxyAt(*manifold.getBody0(), point);
            const Proxy* second = proxyAt(*manifold.getBody1(), point);
            if (first && second)
                found.push_back({first->id, second->id, point, fromBullet(contact.m_normalWorldOnB),
                                 velocityOf(*manifold.getBody0()) - velocityOf(*manifold.getBody1())});
            break;
        }
    }
    return found;
}

void Simulation::showBodies()
{
    for (const auto& body : bodies)
        body->show(static_cast<float>(Time::clock().unsimulated) / Time::physicsStep);
}

} // namespace engine
