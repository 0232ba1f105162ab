/*
 * Builds a corridor along a path of points. Each segment becomes a Run, each run is cut into bays,
 * and each bay sweeps the same cross-section between two shares of the run's length. A section
 * point is x to the right of the path and y above it; the right half is stored, and the left is
 * its mirror image. Inner surfaces are sorted by area, while the hull behind them is collected
 * apart and joins the walls at the end.
 */
#include "engine/mesh/Interior.h"

namespace engine {
namespace {

enum class Windows { left, right, both };

constexpr float ribWidth = 0.6f;
constexpr float ribDepth = 0.3f;
constexpr float hullThickness = 0.08f;
// How far the lights stand off their surface.
constexpr float proud = 0.03f;

// A straight length of corridor, mitred against its neighbours. Sections stay upright on a slope.
struct Run {
    Vec3 from;
    Vec3 to;
    // Where one unit to the right leads at each end.
    Vec3 fromRight;
    Vec3 toRight;

    Vec3 at(Vec2 section, float along) const
    {
        // Both ends have their own right vector, so a wall is shorter on the inside of a bend than
        // on the outside.
        return lerp(from + fromRight * section.x, to + toRight * section.x, along) + Vec3::up * section.y;
    }

    // Faces the inside when a to b runs anticlockwise as seen along the run.
    Points strip(Vec2 a, Vec2 b, float start, float end) const
    {
        return {at(a, start), at(a, end), at(b, end), at(b, start)};
    }
};

std::vector<Run> runsAlong(const Node& path)
{
    const Points points = readPoints(path, 2);
    const int last = countOf(points) - 1;
    // Clamping lets the first and last point use their only run on both sides, so their mitre is a
    // plain unit vector.
    const auto right = [&](int run) {
        run = clampInt(run, 0, last - 1);
        return cross(Vec3::up, points[run + 1] - points[run]).normalized();
    };
    const auto mitre = [&](int i) {
        // 1 plus the cosine of the turn. A right angle gives 1, and the sum of the two vectors,
        // 1.41 long, keeps the width constant round the corner. Below 0.4 the turn is sharper than
        // about 127 degrees.
        const float agreement = 1 + dot(right(i - 1), right(i));
        // A vertical run or two equal points have no right, which the first test alone would miss.
        if (agreement < 0.4f || right(i) == Vec3::zero)
            path.items()[i].fail("a corridor cannot turn this sharply or go straight up");
        return (right(i - 1) + right(i)) / agreement;
    };
    std::vector<Run> runs;
    for (int i = 0; i < last; ++i)
        runs.push_back({points[i], points[i + 1], mitre(i), mitre(i + 1)});
    return runs;
}

class Corridor {
public:
    explicit Corridor(const Part& part)
        : size(part["size"] ? readSize2(part["size"]) : Interior::usualDoor), spacing(Interior::ribSpacing(part, 5))
    {
        if (part["windows"])
            windows = part["windows"].as<Windows>();
        const float half = size.x / 2, cut = std::min(size.x, size.y) * 0.2f;
        // For a size of 3 by 3, cut is 0.6 and the points are (1.2, 0), (1.5, 0.36), (1.5, 0.84),
        // (1.5, 2.4) and (0.9, 3). Windows go between the third and the fourth.
        side = {{half - cut / 2, 0},
                {half, cut * 0.6f},
                {half, size.y * 0.28f},
                {half, size.y - cut},
                {half - cut, size.y}};
    }

    void addRun(const Run& run, bool isFirst)
    {
        const float length = distance(run.from, run.to);
        // A length of 12 at a spacing of 5 gives round(2.4) = 2 bays of 6.
        const int bays = spacing > 0 ? clampInt(roundToInt(length / spacing), 1, 1000) : Interior::panelsAlong(length);
        const float rib = ribWidth / length;
        for (int bay = 0; bay < bays; ++bay) {
            const float start = float(bay) / bays, end = float(bay + 1) / bays;
            addBay(run, start, end);
            // Without spacing, a rib stands just at the end of the run. Since each run closes its
            // own end, only the first needs one at its start.
            if (spacing > 0 || bay == bays - 1)
                addRib(run, end - rib, end);
        }
        if (isFirst)
            addRib(run, 0, rib);
    }

    Interior areas;
    // The hull, for whoever sees it from a window, and to cast its shadow.
    Sketch outside;

private:
    static Vec2 opposite(Vec2 point) { return {-point.x, point.y}; }

    Vec2 standOff(Vec2 point) const { return Vec2{sign(point.x), sign(point.y - size.y / 2)} * hullThickness; }

    void addBay(const Run& run, float start, float end)
    {
        const auto across = [&](Sketch& area, Vec2 a, Vec2 b) {
            area.add(run.strip(a, b, start, end), ++tone);
            // The hull strip runs from b to a, so it faces outwards. Glass gets none, or the hull
            // would block the view.
            if (&area != &areas.glass)
                outside.add(run.strip(b + standOff(b), a + standOff(a), start, end));
        };
        const auto onBothSides = [&](Sketch& left, Sketch& right, Vec2 a, Vec2 b) {
            across(right, a, b);
            // Mirroring reverses the direction of turn, so the two points are swapped to keep the
            // strip facing inwards.
            across(left, opposite(b), opposite(a));
        };
        const Vec2 walkway{side[0].x * 0.55f, 0};
        for (const auto& [a, b] :
             {std::pair{opposite(side[0]), opposite(walkway)}, {opposite(walkway), walkway}, {walkway, side[0]}})
            Interior::addPanel(areas.floor, run.strip(a, b, start, end));
        outside.add(run.strip(side[0] + standOff(side[0]), opposite(side[0] + standOff(side[0])), start, end));
        onBothSides(areas.trim, areas.trim, side[0], side[1]);
        onBothSides(areas.walls, areas.walls, side[1], side[2]);
        onBothSides(windows && windows != Windows::right ? areas.glass : areas.walls,
                    windows && windows != Windows::left ? areas.glass : areas.walls, side[2], side[3]);
        onBothSides(areas.walls, areas.walls, side[3], side[4]);
        across(areas.ceiling, side[4], opposite(side[4]));

        addLights(run, start, end);
    }

    void addLights(const Run& run, float start, float end)
    {
        const Vec2 low = lerp(side[0], side[1], 0.8f) + Vec2{-proud, proud};
        const Vec2 high = lerp(side[0], side[1], 0.92f) + Vec2{-proud, proud};
        areas.lights.add(run.strip(low, high, start, end));
        areas.lights.add(run.strip(opposite(high), opposite(low), start, end));
        const Vec2 lamp{size.x * 0.06f, size.y - proud};
        areas.lights.add(run.strip(lamp, opposite(lamp), lerp(start, end, 0.2f), lerp(start, end, 0.7f)));
    }

    // Its outer edge is square, so that it fills a doorway of the corridor's size.
    void addRib(const Run& run, float start, float end)
    {
        const float edge = size.x / 2 + 0.1f, top = size.y + 0.1f;
        // side[2] is left out, as it lies on the straight wall between side[1] and side[3].
        std::vector<Vec2> inner{{side[0].x - ribDepth, 0},
                                side[1] + Vec2{-ribDepth, ribDepth / 2},
                                side[3] - Vec2{ribDepth, ribDepth / 2},
                                side[4] - Vec2{ribDepth / 2, ribDepth}};
        std::vector<Vec2> outer{{edge, 0}, {edge, side[1].y}, {edge, top}, {side[4].x, top}};
        // Counting down continues the arch from the top right over to the left foot, so
        // neighbouring rings stay neighbours.
        for (int i = 3; i >= 0; --i) {
            inner.push_back(opposite(inner[i]));
            outer.push_back(opposite(outer[i]));
        }
        std::vector<Points> rings;
        for (std::size_t i = 0; i < inner.size(); ++i)
            rings.push_back(
                {run.at(inner[i], start), run.at(inner[i], end), run.at(outer[i], end), run.at(outer[i], start)});
        areas.trim.addSkin(rings);
    }

    Vec2 size;
    float spacing;
    std::optional<Windows> windows;
    // The right half of the section, from the floor up.
    std::vector<Vec2> side;
    int tone = 0;
};

} // namespace

Sketch shapes::corridor(const Part& part)
{
    Corridor corridor(part);
    const std::vector<Run> runs = runsAlong(part.shape);
    for (const Run& run : runs)
        corridor.addRun(run, &run == runs.data());

    // Has to happen before the hull joins the walls, where its faces could no longer be told from
    // the inner ones.
    for (Face& face : corridor.outside.faces)
        face.solid = false;
    corridor.areas.walls.add(std::move(corridor.outside));
    return corridor.areas.finish(part);
}

} // namespace engine
