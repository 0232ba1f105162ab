/*
 * Tells for a point how far it lies outside the edge of the floor and how high the floor is there.
 * The constructor turns a part's shape into stretches with a radius at each end, and reads hills,
 * pads and openings. `at` then works in a fixed order: it blends the stretches, shifts the edge by
 * noise, shapes the floor by the shifted edge, and lets openings overrule the result. `reach` and
 * `dip` start at 0 and are read by `at`, so they must be set before it is asked.
 */
#include "engine/mesh/LandPlan.h"

#include "engine/mesh/Noise.h"

namespace engine {
namespace {

constexpr int curveSteps = 5;
// In cells. Every facet that an opening cuts has its corners within the calm band.
constexpr float calmBand = 2;
constexpr float widthBlend = 1.5f;
constexpr float noiseBlend = 2.5f;

// `from` may be the larger: for a hill of radius 10, a point 5 from its middle gets half the
// height.
float fade(float from, float to, float value)
{
    return smoothStep(0, 1, inverseLerp(from, to, value));
}

bool isOpen(const Node& point)
{
    return point.items().size() == 4 && point.items().back().isScalar() && point.items().back().text() == "open";
}

} // namespace

LandPlan::LandPlan(const Part& part) : seed(part.seed)
{
    // The shape has three forms: a lone number is the radius of a round clearing, with `ground` it
    // is the size of a rectangle, and otherwise it is one path or a list of them.
    const bool byRadius = part.shape.isScalar() && !part["ground"];
    width = byRadius ? readSize(part.shape) * 2 : part.size("width", part["cave"] ? 16 : 30);
    cell = part.size("cell", clamp(width / 6, 1, 5));
    roll = part.keys.get("roll", cell / 4);
    ragged = part.keys.get("ragged", 1.f);

    if (part["ground"]) {
        const Vec2 size = readSize2(part.shape);
        extent = Bounds::around({}, {size.x, 0, size.y});
    } else if (byRadius) {
        stretches.push_back({{}, {}, width / 2, width / 2});
    } else {
        const auto items = part.shape.items();
        // A path's first item is a point, which begins with a number; in a list of paths it is a
        // path, which begins with a point. An empty shape goes to `readPath` as well, which
        // reports it.
        if (items.empty() || items[0].items().empty() || !items[0].items()[0].isList())
            readPath(part.shape);
        else
            for (const Node& path : items)
                readPath(path);
    }
    for (const Stretch& stretch : stretches) {
        extent.add(Bounds::around(stretch.from, Vec3::one * stretch.fromRadius * 2));
        extent.add(Bounds::around(stretch.to, Vec3::one * stretch.toRadius * 2));
    }

    // Hills are written as x, z, radius, height, but pads as x, height, z, radius.
    for (const Node& item : part["hills"].items()) {
        const auto numbers = readNumbers(item, 4, 4);
        hills.push_back({{numbers[0], 0, numbers[1]}, readSize(item.items()[2]), numbers[3]});
    }
    for (const Node& item : part["pads"].items()) {
        const auto numbers = readNumbers(item, 4, 4);
        pads.push_back({{numbers[0], 0, numbers[2]}, readSize(item.items()[3]), numbers[1]});
    }
}

void LandPlan::readPath(const Node& path)
{
    Points points;
    std::vector<float> radii;
    for (const Node& point : path.items()) {
        const auto values = point.items();
        if (values.size() != 3 && values.size() != 4)
            point.fail("expected [x, y, z], [x, y, z, width] or [x, y, z, open]");
        points.push_back({values[0].as<float>(), values[1].as<float>(), values[2].as<float>()});
        radii.push_back((values.size() == 4 && !isOpen(point) ? readSize(values[3]) : width) / 2);
        // Height is left out of the test, since two points above each other give the path no
        // direction on the map.
        if (points.size() > 1 && points.back().flat() == points[points.size() - 2].flat())
            point.fail("this point is on top of the one before");
    }
    if (points.empty())
        path.fail("a path needs at least one point");

    const int last = countOf(points) - 1;
    for (int i = 0; i <= last; ++i) {
        if (!isOpen(path.items()[i]))
            continue;
        if (last == 0 || (i != 0 && i != last))
            path.items()[i].fail("only the ends of a path of two or more points can be open");
        // Points away from the neighbouring point, and so out of the land: a path from z 0 to z 10
        // has its first opening facing towards -z.
        openings.push_back({points[i], (points[i] - points[i == 0 ? 1 : i - 1]).flat().normalized()});
    }

    if (last == 0)
        stretches.push_back({points[0], points[0], radii[0], radii[0]});
    const Points curve = smoothCurve(points, curveSteps);
    // Relies on the curve having `curveSteps` steps between two points of the path. Step 7 lies
    // two fifths of the way from point 1 to point 2. At the last step `before` is already the last
    // point, so the next index is held there.
    const auto radius = [&](int step) {
        const int before = step / curveSteps;
        return smoothStep(radii[before], radii[std::min(before + 1, last)], float(step % curveSteps) / curveSteps);
    };
    for (int step = 1; step < countOf(curve); ++step)
        stretches.push_back({curve[step - 1], curve[step], radius(step - 1), radius(step)});
}

LandPlan::Spot LandPlan::at(Vec3 point) const
{
    Spot spot = alongPaths(point);
    // Far beyond the land the noise is spared, and the openings are not looked at.
    if (spot.outside > reach + cell * 4)
        return spot;
    const float bays = noise(point / (cell * 4.5f), seed + 1) * 0.6f + noise(point / (cell * 1.7f), seed + 2) * 0.3f;
    spot.outside += bays * cell * ragged;
    spot.floor = shapeFloor(point, spot);
    calmNearOpenings(point, spot);
    return spot;
}

LandPlan::Spot LandPlan::alongPaths(Vec3 point) const
{
    // Without paths, as with `ground`, every point is deep inside the floor.
    if (stretches.empty())
        return {.outside = -width};
    Spot spot{.outside = infinity};
    double weights = 0;
    double heights = 0;
    for (const Stretch& stretch : stretches) {
        const Vec3 run = (stretch.to - stretch.from).flat();
        const float along = clamp01(dot(point - stretch.from, run) / run.lengthSquared());
        const Vec3 nearest = lerp(stretch.from, stretch.to, along);
        const float away = (point - nearest).flat().length();
        const float radius = lerp(stretch.fromRadius, stretch.toRadius, along);
        // The smallest distance wins, so overlapping stretches join into one floor.
        spot.outside = std::min(spot.outside, away - radius);

        // The nearest stretches decide the height; a clearing is level over most of its width.
        const double gap = run == Vec3::zero ? std::max(away - radius * 0.7f, 0.f) : away;
        // Adding the cell keeps the weight finite on the path itself. With a cell of 1, gaps of 0
        // and 2 weigh 1 and 1/125, so the nearer stretch all but settles the height.
        const double softened = gap * gap + cell * cell;
        const double weight = 1 / (softened * softened * softened);
        weights += weight;
        heights += weight * nearest.y;
    }
    spot.floor = static_cast<float>(heights / weights);
    return spot;
}

float LandPlan::shapeFloor(Vec3 point, const Spot& spot) const
{
    // The full dip is reached 0.4 widths in from the edge, which is 12 for a width of 30.
    float height = spot.floor - dip * fade(0, -width * 0.4f, spot.outside);
    height += roll * (noise(point / (cell * 4.3f), seed + 3) + noise(point / (cell * 1.3f), seed + 4) * 0.3f);
    for (const Mound& hill : hills)
        height += hill.height * fade(hill.radius, 0, distance(point, hill.at));
    // Pads come after roll and hills so that they level both; where two overlap, the later one has
    // the last word. With radius 5 and cell 2, a pad is level up to 7 from its middle and fades
    // out by 11.5.
    for (const Mound& pad : pads) {
        const float level = pad.radius + cell;
        height = lerp(height, pad.height, fade(level + cell + pad.radius / 2, level, distance(point, pad.at)));
    }
    return height;
}

void LandPlan::calmNearOpenings(Vec3 point, Spot& spot) const
{
    // Each opening blends from this copy, so a nearer one replaces the result of a farther one and
    // does not add to it.
    const Spot wild = spot;
    float nearest = infinity;
    for (const Opening& opening : openings) {
        const float aside = opening.aside(point) - width / 2;
        // Zero or less within the calm band. With a cell of 2, a point 6 beyond the opening and
        // not far aside gets 6 / 2 - 2 = 1.
        const float cells = std::max(std::abs(opening.beyond(point)), aside - reach) / cell - calmBand;
        if (cells >= std::min(nearest, noiseBlend))
            continue;
        nearest = cells;
        spot.wildness = fade(0, noiseBlend, cells);
        // The edge is back to its wild course after 1.5 cells, the height and the noise after 2.5.
        spot.outside = lerp(aside, wild.outside, fade(0, widthBlend, cells));
        spot.floor = lerp(opening.at.y, wild.floor, spot.wildness);
    }
}

} // namespace engine
