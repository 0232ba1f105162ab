#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Type.h"

namespace engine {

class Mesh;
class RigidBody;
class Shape;
struct Proxy;

// A solid shape or trigger volume that follows its object, scale included.
class Collider : public Component {
public:
    bool isTrigger() const { return trigger; }
    void setTrigger(bool on);
    // A trigger without contacts enters no other volume and nothing enters it: only rays and queries find it, as they
    // find the volumes that take a creature's hits.
    bool hasContacts() const { return contacts; }
    Vec3 center() const { return offset; }
    void setCenter(Vec3 center);

    // In the world.
    Bounds bounds() const;
    Vec3 closestPoint(Vec3 point) const;
    // The rigid body on its object or above it.
    Ref<RigidBody> body() const;

    static void describe(Type<Collider>& type);

protected:
    // Call after any change of shape.
    void reshape();

    bool trigger = false;
    bool contacts = true;
    Vec3 offset;

private:
    friend class CollisionWorld;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onPoseChanged() override { reshape(); }

    // Lays its volume out in the world. Triggers and moving bodies must be convex.
    virtual void layOut(Shape& volume, bool convexOnly) const = 0;
    // The radius of a ball about its object's origin, in the object's own units, that holds its volume; infinite
    // when there is no quick answer.
    virtual float reachFromOrigin() const { return infinity; }

    // Only while it is enabled.
    Proxy* proxy = nullptr;
    std::vector<Ref<Collider>> ignored;
};

class BoxCollider : public Collider {
public:
    Vec3 size() const { return extent; }
    void setSize(Vec3 size);

    static void describe(Type<BoxCollider>& type);

private:
    void layOut(Shape& volume, bool convexOnly) const override;
    float reachFromOrigin() const override { return offset.length() + extent.length() / 2; }

    Vec3 extent = Vec3::one;
};

// Scaled by the largest axis of its object.
class SphereCollider : public Collider {
public:
    float radius() const { return reach; }
    void setRadius(float radius);

    static void describe(Type<SphereCollider>& type);

private:
    void layOut(Shape& volume, bool convexOnly) const override;
    float reachFromOrigin() const override { return offset.length() + std::abs(reach); }

    float reach = 0.5f;
};

// The height includes both caps.
class CapsuleCollider : public Collider {
public:
    enum class Axis { x, y, z };

    float radius() const { return reach; }
    void setRadius(float radius);
    float height() const { return length; }
    void setHeight(float height);

    static void describe(Type<CapsuleCollider>& type);

protected:
    float reach = 0.5f;
    float length = 2;
    Axis axis = Axis::y;

private:
    void layOut(Shape& volume, bool convexOnly) const override;
};

// The triangles of a mesh or, for triggers and rigid bodies that are not kinematic, their convex hull.
// After editing the mesh, set it again.
class MeshCollider : public Collider {
public:
    const Asset<Mesh>& mesh() const { return shape; }
    void setMesh(Asset<Mesh> mesh, bool convex = false);

    static void describe(Type<MeshCollider>& type);

private:
    void layOut(Shape& volume, bool convexOnly) const override;

    Asset<Mesh> shape;
    bool hull = false;
};

// One contact between solid colliders, of which at least one is on a rigid body.
struct Collision {
    // The other one.
    Ref<Collider> collider;
    Vec3 point;
    // Away from the other one.
    Vec3 normal;
    Vec3 relativeVelocity;
};

} // namespace engine
