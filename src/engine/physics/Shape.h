#pragma once

#include "engine/physics/MeshGeometry.h"

namespace engine {

// What a collider is, apart from where: all that is needed to build it.
struct Form {
    enum class Kind { none, round, box, hull, triangles };

    Kind kind = Kind::none;
    // Of a box, its sides; of a mesh, its scale. A round form has its radius in x and, in y, the distance between
    // the centres of its caps, which lie along its y axis.
    Vec3 size;
    std::shared_ptr<MeshGeometry> geometry;

    bool resembles(const Form& other) const;
};

// A collider's volume as it lies in the world. One that has shrunk to nothing is empty and touches nothing.
class Shape {
public:
    void clear();
    void setRound(Vec3 center, Quat rotation, float radius, float height);
    // The matrix may hold any scale and shear; the rotation is that of the object.
    void setBox(const Mat4& matrix, Quat rotation);
    void setMesh(const Mat4& matrix, Quat rotation, std::shared_ptr<MeshGeometry> geometry, bool asHull);

    // Whether a round shape or box lies exactly where the other lay. Meshes and hulls never count as the same, as
    // their geometry may have changed in place.
    bool isSameSimpleShape(const Shape& other) const;

    bool isEmpty() const { return what.kind == Form::Kind::none; }
    bool isConvex() const { return what.kind != Form::Kind::triangles; }
    const Form& form() const { return what; }
    Vec3 position() const { return toWorld.column(3); }
    const Mat4& matrix() const { return toWorld; }
    Quat rotation() const { return turn; }
    const Bounds& bounds() const { return extent; }

    // These two are for convex shapes.
    Convex convex() const;
    // A large sphere that fits inside.
    Convex innerSphere() const;

    // Calls `visit` with the whole of a convex shape, or with each triangle of a mesh that is near the region.
    template <class Visit>
    void piecesIn(const Bounds& region, Visit&& visit) const
    {
        if (isConvex())
            visit(convex());
        else
            trianglesIn(region, [&](const Triangle& triangle) { visit(Convex(triangle)); });
    }

    // A round shape has none. Those of a box or hull are all given, clockwise as seen from outside.
    void trianglesIn(const Bounds& region, const MeshGeometry::Visit& visit) const;

    // The direction is of unit length.
    std::optional<SurfaceHit> raycast(const Ray& ray, float length) const;
    bool overlaps(const Convex& other) const;
    // At least one of the two must be convex.
    bool overlaps(const Shape& other) const;
    // The point itself when it is inside.
    Vec3 closestPoint(Vec3 point) const;

private:
    bool place(const Mat4& matrix, Quat rotation);
    void setCorners(const Hull& source);
    Triangle inWorld(const Triangle& triangle) const;
    Triangle face(const std::array<int, 3>& indices) const;

    Form what;
    Mat4 toWorld;
    Mat4 toLocal;
    Quat turn;
    Bounds extent;
    const Hull* hull = nullptr;
    std::vector<Vec3> corners;
    bool mirrored = false;
};

} // namespace engine
