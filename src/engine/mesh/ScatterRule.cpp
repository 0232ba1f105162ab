/*
 * Turns one entry into places on the ground. placesOn gathers the triangles that suits lets
 * through, draws random points from them by area, and has allows test each point, since a triangle
 * may fit while part of it does not. Slope is judged per triangle, but height and areas again per
 * point. The stream restarts from the seed on each call, so equal ground and settings give equal
 * places.
 */
#include "engine/mesh/ScatterRule.h"

#include "engine/core/Random.h"
#include "engine/mesh/Noise.h"
#include "engine/mesh/Part.h"

namespace engine {
namespace {

constexpr int mostPlaces = 50'000;
// How often a place is looked for before one thing is given up.
constexpr int tries = 30;

// Picks points evenly over triangles.
class Sampler {
public:
    void add(const GroundTriangle& triangle)
    {
        // The address is kept, so the ground must outlive the sampler.
        triangles.push_back(&triangle);
        areaUpTo.push_back(area() + triangle.facing().length() / 2);
    }

    float area() const { return areaUpTo.empty() ? 0 : areaUpTo.back(); }

    std::pair<Vec3, const GroundTriangle*> pick(RandomStream& random) const
    {
        // Finds the first running total that reaches the roll: areas 2, 3 and 5 are stored as 2, 5
        // and 10, so a roll of 4 gives the second. At least one triangle must have been added.
        const GroundTriangle* triangle =
            triangles[std::ranges::lower_bound(areaUpTo, random.value() * area()) - areaUpTo.begin()];
        // Area grows with the square of the distance from a. Without the root, which turns 0.25
        // into 0.5, points would crowd around a.
        const float depth = std::sqrt(random.value());
        return {lerp(triangle->a, lerp(triangle->b, triangle->c, random.value()), depth), triangle};
    }

private:
    std::vector<const GroundTriangle*> triangles;
    std::vector<float> areaUpTo;
};

} // namespace

ScatterRule::ScatterRule(const Node& entry, int index)
    : keys(entry), seed(entry.get("seed", 0) * 101 + index),
      slope(entry["slope"].isList() ? entry["slope"].as<Vec2>() : Vec2{0, entry.get("slope", 30.f)}),
      height(entry.get("height", Vec2{-infinity, infinity})), avoid(readAreas(entry["avoid"])),
      within(readAreas(entry["within"]))
{
    if (keys.has("count") == keys.has("density"))
        keys.fail("give either 'count' or 'density'");
}

std::vector<ScatterRule::Area> ScatterRule::readAreas(const Node& list)
{
    std::vector<Area> areas;
    for (const Node& item : list.items()) {
        if (item.items().size() < 3 || item.items().size() % 2 == 0)
            item.fail("expected a list of areas, each [x, z, radius] or [x, z, x, z, ..., radius]");
        const auto numbers = readNumbers(item, 3, 255);
        const auto point = [&](int i) { return Vec3{numbers[i], 0, numbers[i + 1]}; };
        // The first pass starts and ends at the first point, so three numbers give a single round
        // area; seven add two lines joining their three points.
        for (int i = 0; i + 2 < countOf(numbers); i += 2)
            areas.push_back({point(std::max(i - 2, 0)), point(i), numbers.back()});
    }
    return areas;
}

bool ScatterRule::Area::contains(Vec3 point) const
{
    return distance(point.flat(), lerp(from, to, dot(point - from, to - from) / (to - from).lengthSquared())) < radius;
}

bool ScatterRule::suits(const GroundTriangle& triangle) const
{
    const auto [a, b, c] = triangle;
    const float steepness = angleBetween(triangle.facing(), Vec3::up);
    // Widens a copy of the area by the longer edge from a. No point of the triangle is further
    // from a, so one that reaches into the area is kept.
    const auto isNear = [&, a = a, b = b, c = c](Area area) {
        area.radius += std::max(distance(a, b), distance(a, c));
        return area.contains(a);
    };
    return steepness >= slope.x && steepness <= slope.y && std::max({a.y, b.y, c.y}) >= height.x &&
           std::min({a.y, b.y, c.y}) <= height.y && (within.empty() || std::ranges::any_of(within, isNear));
}

bool ScatterRule::allows(Vec3 point) const
{
    const auto holds = [&](const Area& area) { return area.contains(point); };
    return point.y >= height.x && point.y <= height.y && std::ranges::none_of(avoid, holds) &&
           (within.empty() || std::ranges::any_of(within, holds));
}

std::vector<ScatterRule::Place> ScatterRule::placesOn(const std::vector<GroundTriangle>& ground) const
{
    Sampler sampler;
    for (const GroundTriangle& triangle : ground)
        if (suits(triangle))
            sampler.add(triangle);

    const Part numbers{keys};
    const bool counted = keys.has("count");
    // Density counts things per 100 units of area: 5 on an area of 400 asks for 20.
    const int wanted = counted ? numbers.count("count", 0, 0, mostPlaces)
                               : roundToInt(keys["density"].as<float>() * sampler.area() / 100);
    if (wanted > mostPlaces)
        keys["density"].fail("this density gives too many things");
    const Vec2 scale = keys["scale"] ? readSize2(keys["scale"]) : Vec2{0.8f, 1.25f};
    const float clump = numbers.size("clump", 0);
    const float spacing = numbers.size("spacing", 0);
    const float align = keys.get("align", 0.f);
    const float tilt = keys.get("tilt", 0.f);
    const float sink = keys.get("sink", 0.f);

    RandomStream random(seed);
    std::vector<Place> places;
    // Without area there is nothing to pick from. Each pass lowers left or raises misses, so the
    // loop ends even where nothing fits.
    for (int left = sampler.area() > 0 ? wanted : 0, misses = 0; left > 0 && misses < wanted * tries;) {
        const auto [point, triangle] = sampler.pick(random);
        const auto crowds = [&, point = point](const Place& other) {
            return (other.position - point).flat().length() < spacing;
        };
        // Noise below 0.05 is refused whatever the roll, and noise above 0.5 passes. A refusal is
        // a miss even for a density, so clumping gathers things rather than thinning them out.
        if (clump > 0 && noise(point.flat() / clump, seed) < random.range(0.05f, 0.5f)) {
            ++misses;
        } else if (!allows(point) || (spacing > 0 && std::ranges::any_of(places, crowds))) {
            // A density holds for the ground that is left; a count looks for room elsewhere.
            counted ? ++misses : --left;
        } else {
            const Vec3 up = lerp(Vec3::up, triangle->facing().normalized(), align);
            const Vec3 turn{random.range(-tilt, tilt), random.range(0.f, 360.f), random.range(-tilt, tilt)};
            const float size = random.range(scale.x, scale.y);
            // Sinking grows with size: 0.1 at size 1.2 lowers the thing by 0.12.
            places.push_back({point - Vec3::up * sink * size, Quat::fromTo(Vec3::up, up) * Quat::euler(turn), size,
                              random.value(), random.value()});
            --left;
        }
    }
    return places;
}

} // namespace engine
