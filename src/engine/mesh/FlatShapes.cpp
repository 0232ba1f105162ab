/*
 * Builds basic solids and flat pieces from a part's shape and keys. Boxes, wedges and extrusions
 * are joined from rings of corners, spheres and hulls start from a convex hull, and the rest are
 * laid out as polygons. An extrusion takes one path through the helpers: its outline is brought to
 * a single winding, inset into rings, and cut into triangles for the caps. The ear test, the inset
 * and the caps all rely on that winding.
 */
#include "engine/mesh/Part.h"

#include <numeric>

namespace engine {
namespace {

// Positive when the way from a over b to c, all at one height, turns clockwise seen from above.
float turnOf(Vec3 a, Vec3 b, Vec3 c)
{
    return cross(b - a, c - b).y;
}

// Level, and clockwise from above.
Points readOutline(const Part& part)
{
    Points outline;
    for (const Node& item : part.shape.items()) {
        const auto pair = readNumbers(item, 2, 2);
        // The pair is swapped for x so that, once `extrude` has exchanged the axis with y, the
        // second number is the height for x as it is for z.
        outline.push_back(part.axis() == Axis::x ? Vec3{pair[1], 0, pair[0]} : Vec3{pair[0], 0, pair[1]});
    }
    // A last point that repeats the first would add an edge of no length.
    if (outline.size() > 1 && outline.front() == outline.back())
        outline.pop_back();
    if (outline.size() < 3)
        part.shape.fail("an outline needs at least 3 points");
    // The signed triangles of a fan from the first corner add up to twice the area. In a hollow
    // outline the parts that lie outside cancel out, so the sign still tells the winding.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += turnOf(outline[0], outline[i - 1], outline[i]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

// By clipping ears.
std::vector<std::array<int, 3>> triangulate(const Points& outline, const Node& source)
{
    // Holds indices into the outline, not points. `extrude` uses the same indices for its rings,
    // which have one corner for each corner of the outline, in the same order.
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    for (std::size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
        const Vec3 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        // A corner on the edge of the ear intrudes, but one at the same place as an ear's corner
        // does not, so an outline may touch itself at a point.
        const auto intrudes = [&](int index) {
            const Vec3 p = outline[index];
            return p != a && p != b && p != c && std::min({turnOf(a, b, p), turnOf(b, c, p), turnOf(c, a, p)}) >= 0;
        };
        // An ear must turn clockwise and hold no other remaining corner. Each one cut off takes a
        // corner away, so 6 corners end as 4 triangles. More misses in a row than there are
        // corners means that a whole round found no ear, and the loop would not end.
        if (turnOf(a, b, c) > 0 && std::ranges::none_of(left, intrudes)) {
            triangles.push_back(ear);
            left.erase(left.begin() + at);
            misses = 0;
        } else if (++misses > left.size()) {
            source.fail("this outline crosses itself");
        }
    }
    return triangles;
}

// Both normals point inward in a clockwise outline. Dividing by 1 plus their dot product leaves
// the new corner `amount` away from both edges: at a right angle the dot product is 0 and the
// corner moves by `amount` along each normal. The floor of 0.3 keeps the corners of sharp spikes
// from shooting far across the shape.
Points inset(const Points& outline, float amount, float height)
{
    Points ring;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 before =
            cross(Vec3::up, outline[i] - outline[(i + outline.size() - 1) % outline.size()]).normalized();
        const Vec3 after = cross(Vec3::up, outline[(i + 1) % outline.size()] - outline[i]).normalized();
        ring.push_back(
            (outline[i] + (before + after) * (amount / std::max(1 + dot(before, after), 0.3f))).withY(height));
    }
    return ring;
}

// Expects triangles with corners on the unit sphere. Neighbours work out the same midpoint for a
// shared edge, so no cracks open.
void subdivide(Sketch& ball)
{
    for (const Face& face : std::exchange(ball.faces, {})) {
        const Vec3 a = face.corners[0].position, b = face.corners[1].position, c = face.corners[2].position;
        const Vec3 ab = (a + b).normalized(), bc = (b + c).normalized(), ca = (c + a).normalized();
        for (const Points& quarter : {Points{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}})
            ball.add(quarter);
    }
}

} // namespace

Sketch shapes::box(const Part& part)
{
    const Vec3 half = readSize3(part.shape) / 2;
    const float bevel = clamp(part.keys.get("bevel", 0.f), 0, std::min({half.x, half.y, half.z}));
    // For a half size of 1 and a bevel of 0.25, the end rings lie at height 1 and reach out 0.75,
    // while the middle ones lie at 0.75 and reach out 1. Without a bevel, `inner` equals `half`
    // and the rings coincide in pairs.
    const Vec3 inner = half - Vec3::one * bevel;
    const auto ring = [&](float y, Vec3 outer) {
        return Points{{-inner.x, y, outer.z}, {inner.x, y, outer.z},   {outer.x, y, inner.z},   {outer.x, y, -inner.z},
                      {inner.x, y, -outer.z}, {-inner.x, y, -outer.z}, {-outer.x, y, -inner.z}, {-outer.x, y, inner.z}};
    };
    Sketch sketch;
    sketch.addSolid({ring(-half.y, inner), ring(-inner.y, half), ring(inner.y, half), ring(half.y, inner)});
    return sketch;
}

Sketch shapes::wedge(const Part& part)
{
    const Vec3 half = readSize3(part.shape) / 2;
    const auto side = [&](float x) { return Points{{x, -half.y, -half.z}, {x, half.y, half.z}, {x, -half.y, half.z}}; };
    Sketch sketch;
    sketch.addSolid({side(-half.x), side(half.x)});
    return sketch;
}

Sketch shapes::sphere(const Part& part)
{
    // Built on the first call, then copied for each sphere.
    static const Sketch icosahedron = [] {
        const float golden = (1 + std::sqrt(5.f)) / 2;
        Points corners;
        for (const float a : {-1.f, 1.f})
            for (const float b : {-golden, golden})
                for (const Vec3 corner : {Vec3{0, a, b}, {a, b, 0}, {b, 0, a}})
                    corners.push_back(corner.normalized());
        return convexHull(corners);
    }();
    Sketch ball = icosahedron;
    // Each round makes four faces of one: 20 become 80 at the usual detail, and 5120 at 4.
    for (int detail = part.count("detail", 1, 0, 4); detail > 0; --detail)
        subdivide(ball);
    // The sizes act as radii. Without subdivision the highest corner lies at about 0.85, not 1, so
    // dividing by it brings the top to exactly the y size.
    ball.transform(Mat4::pose({}, {}, readSize3(part.shape) / ball.bounds().max.y));
    return ball;
}

Sketch shapes::hull(const Part& part)
{
    Sketch sketch = convexHull(readPoints(part.shape, 4));
    if (sketch.faces.empty())
        part.shape.fail("these points lie in one plane; use 'sheet' or 'extrude'");
    return sketch;
}

Sketch shapes::extrude(const Part& part)
{
    const Points outline = readOutline(part);
    const float half = readSize(part.keys.require("depth")) / 2;
    const float bevel = clamp(part.keys.get("bevel", 0.f), 0, half);
    // Depth 2 with bevel 0.25 puts the rings at -1, -0.75, 0.75 and 1, the outer two drawn in. The
    // clamp to half the depth keeps the middle two from passing each other.
    const std::vector rings{inset(outline, bevel, -half), inset(outline, 0, bevel - half),
                            inset(outline, 0, half - bevel), inset(outline, bevel, half)};
    Sketch sketch;
    sketch.addSkin(rings);
    for (const auto& [a, b, c] : triangulate(outline, part.shape)) {
        // The lower cap takes its corners in reverse, so that it faces away from the upper one.
        sketch.add({rings[0][c], rings[0][b], rings[0][a]});
        sketch.add({rings[3][a], rings[3][b], rings[3][c]});
    }
    sketch.transform(swapWithY(part.axis()));
    return sketch;
}

Sketch shapes::sheet(const Part& part)
{
    Sketch sketch;
    sketch.add(readPoints(part.shape, 3));
    Sketch back = sketch;
    back.turnInsideOut();
    sketch.add(std::move(back));
    return sketch;
}

Sketch shapes::quad(const Part& part)
{
    const auto [x, y] = readSize2(part.shape) / 2;
    Sketch sketch;
    sketch.add({{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}});
    return sketch;
}

Sketch shapes::plane(const Part& part)
{
    const Vec2 size = readSize2(part.shape);
    // By default a cell is as long as the longer side. A plane of 10 by 4 is then a single face,
    // as the 0.4 of a row is raised to 1; with a cell of 2 it has 5 columns and 2 rows.
    const float cell = part.size("cell", std::max(size.x, size.y));
    const int columns = clampInt(roundToInt(size.x / cell), 1, 256);
    const int rows = clampInt(roundToInt(size.y / cell), 1, 256);
    const auto at = [&](int x, int z) {
        return Vec3{size.x * x / columns - size.x / 2, 0, size.y * z / rows - size.y / 2};
    };
    Sketch sketch;
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < columns; ++x)
            sketch.add({at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)}, z * columns + x);
    return sketch;
}

} // namespace engine
