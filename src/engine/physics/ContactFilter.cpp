/*
 * Lets Bullet collide two objects only if some proxy of one blocks some proxy of the other. The
 * same test runs at two moments: needsCollision asks it before a pair is worked on, and
 * dropPassingContacts asks it again of contacts already held. Separately, a callback straightens
 * the normals of new contacts with mesh triangles.
 */
#include "engine/physics/ContactFilter.h"

#include "engine/physics/DynamicBody.h"
#include "engine/physics/Obstacle.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

namespace engine {
namespace {

std::vector<const Proxy*> proxiesBehind(const btCollisionObject& object)
{
    const DynamicBody* body = DynamicBody::behind(object);
    return body ? body->proxies() : std::vector{&Obstacle::proxyBehind(object)};
}

// A box that sinks a little into a mesh would be thrown sideways by the edges between its triangles.
bool smoothSeam(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                const btCollisionObjectWrapper* b, int, int)
{
    const bool meshFirst = a->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
    // When neither shape is a triangle, this picks b, and the type test below turns the pair away.
    const btCollisionObjectWrapper& mesh = meshFirst ? *a : *b;
    const btCollisionObjectWrapper& body = meshFirst ? *b : *a;
    if (mesh.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE ||
        !body.getCollisionShape()->isPolyhedral())
        return false;

    const auto* corners = static_cast<const btTriangleShape*>(mesh.getCollisionShape())->m_vertices1;
    const auto corner = [&](int i) { return fromBullet(mesh.getWorldTransform() * corners[i]); };
    const Vec3 normal = normalOf({corner(0), corner(1), corner(2)});
    const float side = sign(dot(fromBullet(body.getWorldTransform().getOrigin()) - corner(0), normal));
    // Bullet's normal points from b towards a. With the mesh as b and the body on the front of the
    // triangle, side is 1 and the normal stays; with the mesh as a, it is negated. A triangle
    // without area has no normal, so Bullet's own is kept.
    if (normal != Vec3::zero)
        contact.m_normalWorldOnB = toBullet(normal * (meshFirst ? -side : side));
    return true;
}

} // namespace

ContactFilter::ContactFilter(btCollisionConfiguration& configuration, const CollisionWorld& colliders)
    : btCollisionDispatcher(&configuration), world(colliders)
{
    gContactAddedCallback = smoothSeam;
}

bool ContactFilter::needsCollision(const btCollisionObject* a, const btCollisionObject* b)
{
    return btCollisionDispatcher::needsCollision(a, b) && block(*a, *b);
}

bool ContactFilter::block(const btCollisionObject& a, const btCollisionObject& b) const
{
    // One blocking pair is enough: three proxies against two take at most six checks. An empty
    // list on either side blocks nothing.
    const std::vector<const Proxy*> others = proxiesBehind(b);
    for (const Proxy* one : proxiesBehind(a))
        for (const Proxy* other : others)
            if (world.blocks(*one, *other))
                return true;
    return false;
}

void ContactFilter::dropPassingContacts()
{
    for (int i = 0; i < getNumManifolds(); ++i) {
        btPersistentManifold& manifold = *getManifoldByIndexInternal(i);
        const btCollisionObject& a = *manifold.getBody0();
        const btCollisionObject& b = *manifold.getBody1();
        // Pairs in which both objects sleep keep their contacts until one wakes. Clearing empties
        // the manifold without releasing it, so the indices of this loop stay valid.
        if (manifold.getNumContacts() > 0 && (a.isActive() || b.isActive()) && !block(a, b))
            manifold.clearManifold();
    }
}

} // namespace engine
