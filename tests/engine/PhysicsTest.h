/*
 * Gives physics tests a component that records contacts and a fixture that builds colliders in a
 * few words. The helpers create an object and hand back its component by reference, so a test can
 * go on configuring it. A test adds ContactLog to the object it watches, runs the world for a
 * while and compares what was recorded.
 */
#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

// Writes down what touches its object, as "enter crate".
class ContactLog : public Component {
public:
    // Empties the log as it hands it over, so the next call returns what happened since this one.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    int stays = 0;
    std::vector<ControllerHit> hits;
    Collision lastCollision;

private:
    void onTriggerEnter(Collider& other) override { lines.push_back("enter " + other.object().name()); }
    void onTriggerExit(Collider& other) override { lines.push_back("exit " + other.object().name()); }
    void onTriggerStay(Collider&) override { ++stays; }
    void onControllerHit(const ControllerHit& hit) override { hits.push_back(hit); }
    void onCollisionExit(const Collision& with) override { lines.push_back("part " + with.collider->object().name()); }

    void onCollisionEnter(const Collision& with) override
    {
        lines.push_back("bump " + with.collider->object().name());
        lastCollision = with;
    }

    std::vector<std::string> lines;
};

// Builds small worlds out of colliders.
class PhysicsTest : public EngineTest {
protected:
    template <class T>
    static T& place(Vec3 position, std::string name = "object")
    {
        T& component = make<T>(std::move(name));
        component.object().setPosition(position);
        return component;
    }

    static BoxCollider& box(Vec3 center, Vec3 size, std::string name = "box")
    {
        auto& collider = place<BoxCollider>(center, std::move(name));
        collider.setSize(size);
        return collider;
    }

    // Its top is at height 0.
    static BoxCollider& ground() { return box({0, -1, 0}, {1000, 2, 1000}, "ground"); }

    // Squares of one unit, `reach` of them to each side of the origin.
    static Asset<Mesh> terrainMesh(int reach, const std::function<float(float x, float z)>& height)
    {
        auto mesh = Asset<Mesh>::make();
        auto& indices = mesh->surfaces.emplace_back().indices;
        for (float x = -reach; x < reach; ++x) {
            for (float z = -reach; z < reach; ++z) {
                for (const Vec2 corner : {Vec2{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}}) {
                    // Taken before the push, the count is the index of the vertex about to be
                    // added. Corners are not shared between triangles: a reach of 2 gives 16
                    // squares and 96 vertices. Neighbours still meet without gaps, as they ask for
                    // the height at the same coordinates.
                    indices.push_back(countOf(mesh->vertices));
                    mesh->vertices.push_back({{x + corner.x, height(x + corner.x, z + corner.y), z + corner.y}});
                }
            }
        }
        mesh->changed();
        return mesh;
    }

    static MeshCollider& terrain(int reach, const std::function<float(float x, float z)>& height)
    {
        auto& collider = make<MeshCollider>("terrain");
        collider.setMesh(terrainMesh(reach, height));
        return collider;
    }

    static float level(float, float) { return 0; }
};

MATCHER_P2(IsNear, wanted, tolerance, "is near " + toText(wanted))
{
    *result_listener << toText(arg);
    // The straight-line distance counts, not that along each axis, and a distance equal to the
    // tolerance still passes.
    return distance(arg, wanted) <= tolerance;
}
