/*
 * Makes the shapes that consist of rings of points joined into a skin. Cylinder, cone, dome,
 * capsule and lathe describe a profile of radii and heights, which spin() sweeps round the y axis.
 * Loft, tube and torus lay out their own rings. All of them end in enclose(), which closes the
 * ends where needed, turns the faces outward and only then swaps y with the part's axis, so the
 * rings are laid out as if y were that axis.
 */
#include "engine/mesh/Part.h"

namespace engine {
namespace {

constexpr int usualSides = 8;

// Round the y axis, clockwise from above, with a flat side towards z.
Points circle(int sides, Vec2 radii, Vec3 center)
{
    Points ring;
    for (int side = 0; side < sides; ++side) {
        // The half step puts a side, not a corner, towards z: 4 sides have their corners at 45,
        // 135, 225 and 315 degrees.
        const float angle = 2 * pi * (side + 0.5f) / sides;
        ring.push_back(center + Vec3{std::sin(angle) * radii.x, 0, std::cos(angle) * radii.y});
    }
    return ring;
}

// Rings that end where they began need no lids.
Sketch enclose(const std::vector<Points>& rings, Axis axis)
{
    Sketch sketch;
    // The comparison is exact, so a ring that should close must repeat its first points to the
    // last bit.
    if (rings.front() == rings.back())
        sketch.addSkin(rings);
    else
        sketch.addSolid(rings);
    sketch.faceOutward();
    sketch.transform(swapWithY(axis));
    return sketch;
}

// The profile's points are a radius and a height.
Sketch spin(const std::vector<Vec2>& profile, const Part& part)
{
    const int sides = part.count("sides", usualSides, 3);
    std::vector<Points> rings;
    for (const Vec2 point : profile)
        rings.push_back(circle(sides, {point.x, point.x}, {0, point.y, 0}));
    return enclose(rings, part.axis());
}

// From the equator to the pole.
std::vector<Vec2> quarterCircle(const Part& part, Vec2 radii, float base)
{
    // 8 sides give 3 steps, at 0, 30 and 60 degrees, and the pole makes the fourth point. Fewer
    // than 4 sides still get 2 steps.
    const int steps = std::max(part.count("sides", usualSides, 3) / 4 + 1, 2);
    std::vector<Vec2> arc;
    for (int step = 0; step < steps; ++step)
        arc.push_back({std::cos(pi / 2 * step / steps) * radii.x, base + std::sin(pi / 2 * step / steps) * radii.y});
    // Added by itself so that its radius is exactly 0, which the rounded cosine of a right angle
    // would not be.
    arc.push_back({0, base + radii.y});
    return arc;
}

} // namespace

Sketch shapes::cylinder(const Part& part)
{
    const auto [radius, height] = readSize2(part.shape);
    const float half = height / 2;
    // A bevel larger than the radius or half the height would turn the profile inside out. For
    // radius 1, height 4 and bevel 0.2 the points are (0.8, -2), (1, -1.8), (1, 1.8) and (0.8, 2).
    const float bevel = clamp(part.keys.get("bevel", 0.f), 0, std::min(radius, half));
    return spin({{radius - bevel, -half}, {radius, bevel - half}, {radius, half - bevel}, {radius - bevel, half}},
                part);
}

Sketch shapes::cone(const Part& part)
{
    const auto [radius, height] = readSize2(part.shape);
    return spin({{radius, -height / 2}, {0, height / 2}}, part);
}

Sketch shapes::dome(const Part& part)
{
    return spin(quarterCircle(part, readSize2(part.shape), 0), part);
}

Sketch shapes::capsule(const Part& part)
{
    const auto [radius, height] = readSize2(part.shape);
    // The height includes both caps. With radius 1 and height 4 the caps start at -1 and 1 and end
    // at -2 and 2; when the height is less than twice the radius, they flatten to fit.
    const float cap = std::min(radius, height / 2);
    std::vector<Vec2> profile = quarterCircle(part, {radius, -cap}, cap - height / 2);
    // The lower cap is made from equator to pole, and must be reversed for the profile to run
    // upward without a break.
    std::ranges::reverse(profile);
    std::ranges::copy(quarterCircle(part, {radius, cap}, height / 2 - cap), std::back_inserter(profile));
    return spin(profile, part);
}

Sketch shapes::lathe(const Part& part)
{
    std::vector<Vec2> profile;
    for (const Node& item : part.shape.items()) {
        const auto pair = readNumbers(item, 2, 2);
        if (pair[0] < 0)
            item.fail("expected [radius, height] with a radius of 0 or more");
        profile.push_back({pair[0], pair[1]});
    }
    if (profile.size() < 2)
        part.shape.fail("expected at least 2 points");
    return spin(profile, part);
}

Sketch shapes::loft(const Part& part)
{
    const int sides = part.count("sides", usualSides, 3);
    Bounds unit;
    // The corners of a circle with few sides fall short of its radius along x and z. Dividing by
    // the measured size makes a section as wide as its number says: with 4 sides the unit is 1.414
    // wide, so a width of 2 gives radius 1.414 and corners at -1 and 1.
    for (const Vec3 point : circle(sides, {1, 1}, {}))
        unit.add(point);
    std::vector<Points> rings;
    for (const Node& item : part.shape.items()) {
        auto section = readNumbers(item, 3, 4);
        // A missing fourth number becomes 0. It shifts the section along z, which the usual swap
        // with the z axis turns into height.
        section.resize(4);
        const Vec2 radii{section[1] / unit.size().x, section[2] / unit.size().z};
        rings.push_back(circle(sides, radii, {0, section[0], section[3]}));
    }
    if (rings.size() < 2)
        part.shape.fail("expected at least 2 sections");
    return enclose(rings, part.axis());
}

Sketch shapes::tube(const Part& part)
{
    const Points given = readPoints(part.shape, 2);
    const Points path = smoothCurve(given, part.count("curve", 1, 1, 32));
    const auto radii = readNumbers(part.keys.require("radius"), 1, 256);
    const int sides = part.count("sides", 6, 3);
    const int last = countOf(path) - 1;

    std::vector<Points> rings;
    Quat frame;
    for (int i = 0; i <= last; ++i) {
        const Vec3 heading =
            (path[i] - path[std::max(i - 1, 0)]).normalized() + (path[std::min(i + 1, last)] - path[i]).normalized();
        // Each frame is the one before with the least turn that brings it onto the new heading, so
        // the rings do not twist about the path.
        frame = Quat::fromTo(frame * Vec3::up, heading) * frame;
        // The radii are spread evenly over the points, whatever the distances between them. Radii
        // 1, 2 and 4 over 5 points give 1, 1.5, 2, 3 and 4. There are at least 2 points, so `last`
        // is not 0.
        const float place = static_cast<float>(i * (countOf(radii) - 1)) / last;
        const int before = floorToInt(place);
        const float radius = lerp(radii[before], radii[std::min(before + 1, countOf(radii) - 1)], place - before);
        rings.push_back(circle(sides, {radius, radius}, {}));
        for (Vec3& point : rings.back())
            point = path[i] + frame * point;
    }
    return enclose(rings, Axis::y);
}

Sketch shapes::torus(const Part& part)
{
    const auto [radius, thickness] = readSize2(part.shape);
    const float arc = std::min(part.size("arc", 360), 360.f);
    // One segment for each 22.5 degrees: 16 for a full ring, 4 for a quarter.
    const int segments = part.count("segments", std::max(roundToInt(arc / 22.5f), 2), 2);
    const Points section = circle(part.count("sides", 4, 3), {thickness, thickness}, {0, 0, radius});

    std::vector<Points> rings;
    for (int segment = 0; segment <= segments; ++segment) {
        const Quat turn = Quat::euler(0, arc * segment / segments - arc / 2, 0);
        rings.emplace_back();
        // Stands the flat section upright: its x becomes the height, and its z, which includes the
        // radius, the distance from the axis.
        for (const Vec3 point : section)
            rings.back().push_back(turn * Vec3{0, point.x, point.z});
    }
    // Rounding can set -180 and 180 degrees slightly apart, and enclose() would then put lids
    // inside the ring.
    if (arc == 360)
        rings.back() = rings.front();
    // The arc's middle starts at z. Swapping y and z takes it to the top, but swapping x and y
    // leaves it at z.
    Sketch sketch = enclose(rings, part.axis());
    // The middle of an upright arc is at the top, whichever way it faces.
    if (part.axis() == Axis::x)
        sketch.transform(Mat4::pose({}, Quat::euler(-90, 0, 0)));
    return sketch;
}

} // namespace engine
