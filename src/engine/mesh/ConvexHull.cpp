/*
 * Wraps a cloud of points in triangles that face outwards. It starts with a flat, two-sided
 * triangle through points far apart and then offers it every point in turn; a point outside the
 * hull so far replaces the faces it can see. Faces are indices into the points until the end, when
 * they become a Sketch.
 */
#include "engine/mesh/Part.h"

#include <set>

namespace engine {
namespace {

using Triangle = std::array<int, 3>;

// In doubles, because the faces of a hull can be slivers.
double heightAbove(const Points& points, const Triangle& triangle, Vec3 point)
{
    const Vec3 origin = points[triangle[0]];
    const auto offset = [&](Vec3 to) {
        return std::array{double(to.x) - origin.x, double(to.y) - origin.y, double(to.z) - origin.z};
    };
    const auto a = offset(points[triangle[1]]);
    const auto b = offset(points[triangle[2]]);
    const auto p = offset(point);
    const std::array n{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double length = std::hypot(n[0], n[1], n[2]);
    // Signed: positive on the side from which the corners run anticlockwise. A triangle without
    // area gives 0, so no point sees it.
    return length == 0 ? 0 : (n[0] * p[0] + n[1] * p[1] + n[2] * p[2]) / length;
}

template <class Measure>
int farthest(const Points& points, Measure measure)
{
    return static_cast<int>(std::ranges::max_element(points, {}, measure) - points.begin());
}

// Replaces the triangles that the point sees by a cone from their outline.
void reachOut(std::vector<Triangle>& hull, const Points& points, int tip, double tolerance)
{
    std::set<std::pair<int, int>> edges;
    std::erase_if(hull, [&](const Triangle& triangle) {
        const bool seen = heightAbove(points, triangle, points[tip]) > tolerance;
        for (int i = 0; seen && i < 3; ++i)
            edges.emplace(triangle[i], triangle[(i + 1) % 3]);
        return seen;
    });
    // An edge between two seen triangles is stored in both directions and drops out; one on the
    // outline is stored once. Keeping its direction keeps the new face outward.
    for (const auto& [from, to] : edges)
        if (!edges.contains({to, from}))
            hull.push_back({from, to, tip});
}

} // namespace

Sketch convexHull(const Points& points)
{
    const int a = farthest(points, [&](Vec3 p) { return distance(p, points[0]); });
    const int b = farthest(points, [&](Vec3 p) { return distance(p, points[a]); });
    const int c = farthest(points, [&](Vec3 p) { return cross(p - points[a], points[b] - points[a]).length(); });
    const int d = farthest(points, [&](Vec3 p) { return std::abs(heightAbove(points, {a, b, c}, p)); });
    const double tolerance = distance(points[a], points[b]) * 1e-6;
    // Points on one spot, line or plane enclose nothing and give an empty sketch.
    if (std::abs(heightAbove(points, {a, b, c}, points[d])) <= tolerance * 10)
        return {};

    // The point d sees just one of the two sides. Three new faces replace it and form a
    // tetrahedron with the other side.
    std::vector<Triangle> hull{{a, b, c}, {a, c, b}};
    reachOut(hull, points, d, tolerance);
    for (int index = 0; index < countOf(points); ++index)
        reachOut(hull, points, index, tolerance);

    Sketch sketch;
    for (const Triangle& triangle : hull)
        sketch.add({points[triangle[0]], points[triangle[1]], points[triangle[2]]});
    return sketch;
}

} // namespace engine
