#include "engine/physics/Obstacle.h"

#include "engine/core/Time.h"
#include "engine/physics/BulletShape.h"

namespace engine {

// A solid that goes further in one step has been teleported, and throws nothing about.
static constexpr float longestPush = 1;

Obstacle::Obstacle(Proxy& source, btCollisionWorld& simulation)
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

Obstacle::~Obstacle()
{
    world.removeCollisionObject(&simulated);
}

const Proxy& Obstacle::proxyBehind(const btCollisionObject& object)
{
    return *static_cast<const Proxy*>(object.getUserPointer());
}

bool Obstacle::fits() const
{
    return !proxy.isTrigger() && !proxy.isDynamic && form.resembles(proxy.shape.form());
}

// The game moves it frame by frame, so its speed is taken over frames and not over steps.
bool Obstacle::follow()
{
    const double posedAt = Time::clock().game - Time::clock().delta;
    const auto elapsed = static_cast<float>(posedAt - std::exchange(followedAt, posedAt));
    const Vec3 motion = proxy.shape.position() - fromBullet(simulated.getWorldTransform().getOrigin());
    const bool pushes = !proxy.isController && motion.length() < longestPush;
    if (elapsed > 0)
        simulated.setLinearVelocity(toBullet(pushes ? motion / elapsed : Vec3::zero));
    simulated.setWorldTransform(toBullet(proxy.shape.position(), proxy.shape.rotation()));
    world.updateSingleAabb(&simulated);
    return motion != Vec3::zero || elapsed <= 0;
}

} // namespace engine
