/*
 * Finds the upward triangles of solid mesh colliders and sets objects down on them. `groundBelow`
 * walks the tree of objects and gives the triangles in the caller's space. The `onGround` key,
 * registered by a constant in this file, runs after the fields and moves its object straight up or
 * down to the nearest of those triangles.
 */
#include "engine/mesh/Ground.h"

#include "engine/mesh/Mesh.h"
#include "engine/mesh/Model.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectKey.h"

namespace engine {
namespace {

void collect(const SceneObject& object, const Mat4& fromWorld, const std::function<bool(const SceneObject&)>& ignore,
             std::vector<GroundTriangle>& ground)
{
    const Ref<MeshCollider> collider = object.get<MeshCollider>();
    if (collider && collider->mesh() && !collider->isTrigger() && !(ignore && ignore(object))) {
        const Mesh& mesh = *collider->mesh();
        const Mat4 pose = fromWorld * object.matrix();
        // A mirrored pose reverses the winding. The flag then counts as 1 and swaps the second and
        // third corners, so that `facing` still points out of the solid.
        const bool mirrored = dot(pose.column(0), cross(pose.column(1), pose.column(2))) < 0;
        for (const Mesh::Surface& surface : mesh.surfaces) {
            const auto corner = [&](std::size_t i) { return pose.point(mesh.vertices[surface.indices[i]].position); };
            for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3)
                if (const GroundTriangle triangle{corner(i), corner(i + 1 + mirrored), corner(i + 2 - mirrored)};
                    triangle.facing().y > 0)
                    ground.push_back(triangle);
        }
    }
    // The children of an ignored object are still visited, while a child that is switched off ends
    // its whole branch.
    for (int i = 0; i < object.childCount(); ++i)
        if (const SceneObject& child = object.child(i);
            child.isActiveSelf() && child.name() != scatterHolder && child.name() != Model::fillName)
            collect(child, fromWorld, ignore, ground);
}

// Of the triangle straight above or below the point.
std::optional<float> heightAt(const GroundTriangle& triangle, Vec3 point)
{
    // The shares are the point's weights for a, b and c, and add up to 1: at a they are 1, 0 and
    // 0. Dividing is sound because `collect` keeps triangles whose facing has a y above 0. The
    // small tolerance lets a point on a shared edge count for both triangles, not fall between
    // them.
    const auto [a, b, c] = triangle;
    const float whole = triangle.facing().y;
    const Vec3 shares =
        Vec3{cross(b - point, c - point).y, cross(c - point, a - point).y, cross(a - point, b - point).y} / whole;
    if (std::min({shares.x, shares.y, shares.z}) < -1e-4f)
        return std::nullopt;
    return dot(shares, {a.y, b.y, c.y});
}

void dropOntoGround(SceneObject& object, const Node& value, Reader&)
{
    if (!value || value.text() == "false")
        return;
    const float lift = value.text() == "true" ? 0 : value.as<float>();
    const Vec3 start = object.position();
    // `collect` asks this after it has found a collider with a mesh, so neither is checked again.
    // Moving the point to the middle height of the bounds leaves x and z to decide.
    const auto isElsewhere = [&](const SceneObject& other) {
        const Bounds bounds = other.get<MeshCollider>()->mesh()->bounds().transformed(other.matrix());
        return other.isWithin(object) || !bounds.contains(start.withY(bounds.center().y));
    };
    // Up and down count alike: from height 3, with floors at 0 and 5, the object goes to 5.
    float nearest = infinity;
    for (const GroundTriangle& triangle : groundBelow(object.root(), {}, isElsewhere))
        if (const auto height = heightAt(triangle, start);
            height && std::abs(*height - start.y) < std::abs(nearest - start.y))
            nearest = *height;
    if (nearest == infinity)
        value.fail("there is no solid model above or below '" + object.name() + "'");
    object.setPosition(start.withY(nearest + lift));
}

const ObjectKey onGroundKey("onGround", ObjectKey::When::afterFields, dropOntoGround);

} // namespace

std::vector<GroundTriangle> groundBelow(const SceneObject& top, const Mat4& space,
                                        const std::function<bool(const SceneObject&)>& ignore)
{
    std::vector<GroundTriangle> ground;
    collect(top, space.inverse(), ignore, ground);
    return ground;
}

} // namespace engine
