/*
 * Builds a collider's volume in world space and tests it against rays, points and other volumes.
 * The setters derive all that the queries use: round shapes keep their two cap centres as corners,
 * boxes and hulls their transformed corners, and triangle meshes a matrix back into their own
 * space, where their triangles are looked up. Overlaps and closest points are worked out piece by
 * piece, a convex shape being one piece and a mesh one for each triangle. A setter given a shape
 * that is too thin empties it.
 */
#include "engine/physics/Shape.h"

namespace engine {
namespace {

constexpr float thinnest = 1e-4f;

void setColumn(Mat4& matrix, int index, Vec3 column)
{
    matrix.m[index * 4] = column.x;
    matrix.m[index * 4 + 1] = column.y;
    matrix.m[index * 4 + 2] = column.z;
}

} // namespace

// Sizes are measured from the matrix and vary a little as an object turns, so a thousandth is
// allowed: sides of 2, 3 and 6 have a length of 7 and may differ by 0.007. Geometry has to be the
// very same object.
bool Form::resembles(const Form& other) const
{
    return kind == other.kind && geometry == other.geometry && distance(size, other.size) <= size.length() * 1e-3f;
}

bool Shape::isSameSimpleShape(const Shape& other) const
{
    const bool simple = what.kind == Form::Kind::round || what.kind == Form::Kind::box;
    return simple && what.kind == other.what.kind && what.size == other.what.size &&
           std::ranges::equal(toWorld.m, other.toWorld.m) && turn == other.turn && extent.min == other.extent.min &&
           extent.max == other.extent.max && corners == other.corners && mirrored == other.mirrored;
}

// Only the form and bounds are reset. Corners, matrix and hull keep their old values and mean
// nothing while the kind is `none`.
void Shape::clear()
{
    what = {};
    extent = {};
}

void Shape::setRound(Vec3 center, Quat rotation, float radius, float height)
{
    // Put as a negation so that a NaN radius empties the shape too.
    if (!(radius >= thinnest))
        return clear();
    // A radius of 0.5 and a height of 2 put the cap centres 1 apart. A height below the diameter
    // gives a sphere, both centres being the same.
    const float between = std::max(height - 2 * radius, 0.f);
    what = {Form::Kind::round, {radius, between, 0}};
    setColumn(toWorld, 3, center);
    turn = rotation;
    const Vec3 half = rotation * Vec3::up * (between / 2);
    corners = {center - half, center + half};
    extent = convex().bounds();
}

void Shape::setBox(const Mat4& matrix, Quat rotation)
{
    if (!place(matrix, rotation))
        return clear();
    what.kind = Form::Kind::box;
    setCorners(Hull::cube());
}

void Shape::setMesh(const Mat4& matrix, Quat rotation, std::shared_ptr<MeshGeometry> geometry, bool asHull)
{
    if (!geometry || !place(matrix, rotation))
        return clear();
    what.kind = asHull ? Form::Kind::hull : Form::Kind::triangles;
    what.geometry = std::move(geometry);
    if (asHull)
        return setCorners(what.geometry->hull());
    // Only triangles are looked up in local space; a hull has returned above with its corners in
    // the world.
    toLocal = toWorld.inverse();
    extent = what.geometry->bounds().transformed(toWorld);
}

// A shape that is flat along one axis is given a little thickness; one that is flat along more is gone.
bool Shape::place(const Mat4& matrix, Quat rotation)
{
    const Vec3 axes[] = {rotation * Vec3::right, rotation * Vec3::up, rotation * Vec3::forward};
    toWorld = matrix;
    turn = rotation;
    float scale[3];
    int flatAxes = 0;
    for (int i = 0; i < 3; ++i) {
        // A column of no length has no direction left, so the thin side takes that of the object's
        // own axis.
        if (!(toWorld.column(i).length() >= thinnest)) {
            setColumn(toWorld, i, axes[i] * thinnest);
            ++flatAxes;
        }
        // The sign tells a flipped axis: a scale of (2, -1, 1) gives just that as the size, where
        // lengths alone would give (2, 1, 1).
        scale[i] = toWorld.column(i).length() * sign(dot(toWorld.column(i), axes[i]));
    }
    what.size = {scale[0], scale[1], scale[2]};
    // One flipped axis turns the faces inside out, but two cancel out, so the sign of the whole
    // matrix decides.
    mirrored = dot(cross(toWorld.column(0), toWorld.column(1)), toWorld.column(2)) < 0;
    return flatAxes < 2;
}

// `source` is pointed to and not copied, so it has to live for as long as this shape uses its
// faces.
void Shape::setCorners(const Hull& source)
{
    hull = &source;
    corners.clear();
    for (const Vec3 corner : source.corners)
        corners.push_back(toWorld.point(corner));
    extent = convex().bounds();
}

Convex Shape::convex() const
{
    return what.kind == Form::Kind::round ? Convex(corners[0], corners[1], what.size.x) : Convex(corners);
}

// The sphere sits at the mean of the corners and reaches to the nearest face plane: a box of 2 by
// 4 by 6 has planes 1, 2 and 3 away, so its radius is 1. The diagonal is merely a start that is
// larger than any of these.
Convex Shape::innerSphere() const
{
    if (what.kind == Form::Kind::round)
        return {position(), what.size.x};
    Vec3 center;
    for (const Vec3 corner : corners)
        center += corner / static_cast<float>(corners.size());
    float radius = extent.size().length();
    for (const auto& indices : hull->faces)
        radius = std::min(radius, std::abs(dot(face(indices)[0] - center, normalOf(face(indices)))));
    return {center, radius};
}

Triangle Shape::inWorld(const Triangle& triangle) const
{
    return {toWorld.point(triangle[0]), toWorld.point(triangle[1]), toWorld.point(triangle[2])};
}

// Mirroring reverses the winding. Swapping two corners restores it, which `raycast` needs to tell
// front from back.
Triangle Shape::face(const std::array<int, 3>& indices) const
{
    const auto corner = [&](std::size_t i) { return corners[static_cast<std::size_t>(indices[i])]; };
    return {corner(0), corner(mirrored ? 2 : 1), corner(mirrored ? 1 : 2)};
}

void Shape::trianglesIn(const Bounds& region, const MeshGeometry::Visit& visit) const
{
    if (what.kind == Form::Kind::box || what.kind == Form::Kind::hull) {
        for (const auto& indices : hull->faces)
            visit(face(indices));
    } else if (what.kind == Form::Kind::triangles && region.overlaps(extent)) {
        // The region is cut to the mesh's bounds before it is transformed, so a vast one does not
        // widen the search.
        const Bounds shared{highest(region.min, extent.min), lowest(region.max, extent.max)};
        what.geometry->trianglesIn(shared.transformed(toLocal),
                                   [&](const Triangle& triangle) { visit(inWorld(triangle)); });
    }
}

std::optional<SurfaceHit> Shape::raycast(const Ray& ray, float length) const
{
    // Keeps rounding from losing a surface that lies right on the bounds, as all of a flat mesh
    // does.
    constexpr float slack = 0.01f;
    const auto span = clipRay(ray, length, grown(extent, slack));
    if (!span)
        return std::nullopt;

    std::optional<SurfaceHit> nearest;
    const auto consider = [&](std::optional<SurfaceHit> hit) {
        if (hit && hit->distance <= (nearest ? nearest->distance : length))
            nearest = hit;
    };
    if (what.kind == Form::Kind::round) {
        consider(raycastCapsule(ray, corners[0], corners[1], what.size.x));
    } else if (what.kind == Form::Kind::triangles) {
        // Only the stretch of the ray within the bounds is looked up, in local space. The
        // triangles are tested in the world, so distances need no correction for scale.
        what.geometry->trianglesAlong(
            toLocal.point(ray.at(span->enter - slack)), toLocal.point(ray.at(span->leave + slack)),
            [&](const Triangle& triangle) { consider(raycastTriangle(ray, inWorld(triangle))); });
    } else {
        for (const auto& indices : hull->faces) {
            const Triangle side = face(indices);
            // Only sides that face the ray count, so a ray that starts inside passes out without a
            // hit.
            if (dot(cross(side[1] - side[0], side[2] - side[0]), ray.direction) < 0)
                consider(raycastTriangle(ray, side));
        }
    }
    return nearest;
}

bool Shape::overlaps(const Convex& other) const
{
    const Bounds region = other.bounds();
    bool found = false;
    if (!isEmpty() && region.overlaps(extent))
        piecesIn(region, [&](const Convex& piece) {
            // The visit cannot be broken off, so once an overlap is found the remaining pieces are
            // skipped.
            if (found)
                return;
            // The quick test may give no answer, and only then is the separation worked out.
            // Shapes that just touch, with a gap of 0, overlap.
            const std::optional<bool> plain = plainlyOverlap(other, piece);
            found = plain ? *plain : separation(other, piece).gap <= 0;
        });
    return found;
}

bool Shape::overlaps(const Shape& other) const
{
    if (isEmpty() || other.isEmpty() || !extent.overlaps(other.extent))
        return false;
    // Whichever shape is convex is tested against the pieces of the other, which may be a mesh.
    return other.isConvex() ? overlaps(other.convex()) : other.overlaps(convex());
}

// Treats the point as a sphere of radius 0 and keeps the piece with the smallest gap. A gap of 0
// or less means that the point is inside or on the surface, and it is returned unchanged.
Vec3 Shape::closestPoint(Vec3 point) const
{
    Separation nearest{.gap = infinity, .point = point};
    piecesIn(extent, [&](const Convex& piece) {
        if (const Separation found = separation({point, 0}, piece); found.gap < nearest.gap)
            nearest = found;
    });
    return nearest.gap > 0 ? nearest.point : point;
}

} // namespace engine
