/*
 * Turns each collider's settings, kept in its object's own units, into a volume in the world.
 * Setters and pose changes do not lay anything out; they go through reshape, which marks the proxy
 * stale, and the collision world calls layOut when it next places that proxy. Enabling a collider
 * hands it to the world and disabling takes it back.
 */
#include "engine/physics/Collider.h"

#include "engine/mesh/Mesh.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

const Registered<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider> registered;

Vec3 stretchOf(const SceneObject& object)
{
    // The columns' lengths are the scale along each axis whatever the rotation, and are not
    // negative: a mirrored scale of -2 counts as 2.
    const Mat4& matrix = object.matrix();
    return {matrix.column(0).length(), matrix.column(1).length(), matrix.column(2).length()};
}

} // namespace

void Collider::describe(Type<Collider>& type)
{
    type.field("trigger", &Collider::trigger).field("contacts", &Collider::contacts).field("center", &Collider::offset);
}

void Collider::onCreate()
{
    watchPose();
}

void Collider::onEnable()
{
    physics().world.add(*this);
}

void Collider::onDisable()
{
    physics().world.remove(*this);
}

void Collider::reshape()
{
    // A disabled collider has no proxy to mark. Its change is not lost, since enabling it lays it
    // out from the current settings.
    if (proxy)
        physics().world.markStale(*proxy);
}

void Collider::setTrigger(bool on)
{
    trigger = on;
    reshape();
}

void Collider::setCenter(Vec3 center)
{
    offset = center;
    reshape();
}

Bounds Collider::bounds() const
{
    // Laid out afresh, not read from the proxy, which may be stale or absent. An empty volume
    // answers with a point at its centre.
    Shape volume;
    layOut(volume, trigger);
    return volume.isEmpty() ? Bounds::around(object().pointToWorld(offset), Vec3::zero) : volume.bounds();
}

Vec3 Collider::closestPoint(Vec3 point) const
{
    Shape volume;
    layOut(volume, trigger);
    return volume.isEmpty() ? object().pointToWorld(offset) : volume.closestPoint(point);
}

Ref<RigidBody> Collider::body() const
{
    return object().getAbove<RigidBody>();
}

void BoxCollider::describe(Type<BoxCollider>& type)
{
    type.base<Collider>().field("size", &BoxCollider::extent);
}

void BoxCollider::setSize(Vec3 size)
{
    extent = size;
    reshape();
}

void BoxCollider::layOut(Shape& volume, bool) const
{
    volume.setBox(object().matrix() * Mat4::pose(offset, {}, extent), object().rotation());
}

void SphereCollider::describe(Type<SphereCollider>& type)
{
    type.base<Collider>().field("radius", &SphereCollider::reach);
}

void SphereCollider::setRadius(float radius)
{
    reach = radius;
    reshape();
}

void SphereCollider::layOut(Shape& volume, bool) const
{
    const Vec3 stretch = stretchOf(object());
    volume.setRound(object().pointToWorld(offset), object().rotation(),
                    reach * std::max({stretch.x, stretch.y, stretch.z}), 0);
}

void CapsuleCollider::describe(Type<CapsuleCollider>& type)
{
    type.base<Collider>()
        .field("radius", &CapsuleCollider::reach)
        .field("height", &CapsuleCollider::length)
        .field("axis", &CapsuleCollider::axis);
}

void CapsuleCollider::setRadius(float radius)
{
    reach = radius;
    reshape();
}

void CapsuleCollider::setHeight(float height)
{
    length = height;
    reshape();
}

void CapsuleCollider::layOut(Shape& volume, bool) const
{
    const Vec3 along = axis == Axis::x ? Vec3::right : axis == Axis::y ? Vec3::up : Vec3::forward;
    const Vec3 stretch = stretchOf(object());
    // Zeroes the stretch along the axis, so that only the other two widen the capsule. With the
    // axis x, a stretch of (3, 1, 2), a radius of 0.5 and a height of 2, the radius becomes 1 and
    // the height 6.
    const Vec3 across = stretch * (Vec3::one - along);
    volume.setRound(object().pointToWorld(offset), object().rotation() * Quat::fromTo(Vec3::up, along),
                    reach * std::max({across.x, across.y, across.z}), length * dot(stretch, along));
}

void MeshCollider::describe(Type<MeshCollider>& type)
{
    type.base<Collider>().field("mesh", &MeshCollider::shape).field("convex", &MeshCollider::hull);
}

void MeshCollider::setMesh(Asset<Mesh> mesh, bool convex)
{
    shape = std::move(mesh);
    hull = convex;
    reshape();
}

void MeshCollider::layOut(Shape& volume, bool convexOnly) const
{
    // The caller can force the hull, as the world does for triggers and dynamic bodies, but cannot
    // undo the collider's own choice of it.
    volume.setMesh(object().matrix() * Mat4::pose(offset), object().rotation(), MeshGeometry::of(shape),
                   hull || convexOnly);
}

} // namespace engine
