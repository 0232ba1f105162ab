/*
 * Turns a land plan and a cross-section into a sketch of floor and cliff facets. buildLand() first
 * sets the plan's reach. A Surveyor then lays a jittered grid whose nodes know their distance from
 * every contour, and slices each grid triangle into a polygon per band between contours. Points
 * are shared by key and averaged, so triangles() has to wait for the last slice. The facets are
 * then sorted by slope, cut at the openings, roughened and painted.
 */
#include "engine/mesh/LandSurface.h"

#include "engine/mesh/Noise.h"

#include <unordered_map>

namespace engine {
namespace {

// Upper and lower contours share this limit, as a node keeps both in one array. Keys 16 and 17
// mark points that belong to no contour.
constexpr int mostContours = 16;
constexpr float mostNodes = 400'000;
// In cells.
constexpr float gridJitter = 0.28f;
// A node this near to a contour becomes part of it.
constexpr float snapping = 0.25f;
// The upward part of the normal from which a facet counts as floor.
constexpr float floorSlope = 0.72f;
// Pieces overlap by this much at an opening, so that rounding shows no pinholes.
constexpr float overlap = 0.005f;

struct GridNode {
    Vec3 position;
    LandPlan::Spot spot;
    // For each contour: how far this node is outside it, and its height here.
    std::array<float, mostContours> beyond{};
    std::array<float, mostContours> height{};
};

class Surveyor {
public:
    Surveyor(const LandPlan& landPlan, const LandProfile& landProfile) : plan(landPlan), profile(landProfile)
    {
        contours = profile.upper;
        contours.insert(contours.end(), profile.lower.begin(), profile.lower.end());
    }

    void layGrid(const Part& part);
    // `lines` are indices of contours, from the inside out.
    void slice(const std::vector<int>& lines, bool facesDown);
    std::vector<Face> triangles() const;

private:
    // Crossings of one contour next to the same node are merged, which leaves no slivers.
    struct Point {
        Vec3 sum;
        int count = 0;
        float light = 1;
    };

    GridNode survey(Vec3 position) const;
    void sliceTriangle(std::array<int, 3> corners, const std::vector<int>& lines, bool facesDown);
    int bandOf(int node, const std::vector<int>& lines) const;
    int pointAtNode(int node, const std::vector<int>& lines, bool facesDown);
    int pointOnEdge(int inner, int outer, int line);
    int addPoint(std::array<int, 3> key, Vec3 position, float light);
    int addContourPoint(int line, int node, Vec3 position);

    const LandPlan& plan;
    const LandProfile& profile;
    std::vector<Contour> contours;
    std::vector<GridNode> nodes;
    int columns = 0;
    std::vector<Point> points;
    std::unordered_map<std::uint64_t, int> pointByKey;
    std::vector<std::vector<int>> polygons;
};

void Surveyor::layGrid(const Part& part)
{
    const Vec3 margin = Vec3::one * (contours.empty() ? 0 : plan.reach + plan.cell * 3);
    const Vec3 corner = (plan.extent.min - margin).flat();
    const Vec3 size = plan.extent.size() + margin * 2;
    if (size.x * size.z / (plan.cell * plan.cell) > mostNodes)
        part.keys.fail("this land has too many facets; give it a larger 'cell'");
    // Rounding up keeps the spacing within one cell: a size of 10 with cells of 3 gives five
    // columns, 2.5 apart.
    columns = ceilToInt(size.x / plan.cell) + 1;
    const int rows = ceilToInt(size.z / plan.cell) + 1;
    for (int z = 0; z < rows; ++z) {
        for (int x = 0; x < columns; ++x) {
            // A node moves by at most 0.28 of the spacing, so neighbours cannot swap places.
            // Border nodes stay put and keep the outline straight.
            const auto along = [&](int index, int count, int salt) {
                const bool onBorder = index == 0 || index == count - 1;
                return (index + (onBorder ? 0 : latticeNoise(x, salt, z, plan.seed) * gridJitter)) / (count - 1);
            };
            nodes.push_back(survey(corner + size * Vec3{along(x, columns, 0), 0, along(z, rows, 1)}));
        }
    }
}

GridNode Surveyor::survey(Vec3 position) const
{
    GridNode node{position, plan.at(position)};
    const float wild = node.spot.outside > plan.reach + plan.cell * 3 ? 0 : node.spot.wildness;
    const auto wave = [&](float cells, int salt) {
        return wild == 0 ? 0 : wild * noise(position / (plan.cell * cells), plan.seed + salt);
    };
    const float skyline = wave(7, 10);
    float drift = 0;
    float previous = -infinity;
    for (int i = 0; i < countOf(contours); ++i) {
        // The lower contours start afresh, without the drift of the upper ones.
        if (i == countOf(profile.upper))
            drift = 0, previous = -infinity;
        const Contour& contour = contours[i];
        // A contour carries those outside it along, so a cliff stays steep where the ledge below it widens.
        const float line = std::max(contour.outside + drift + contour.wander * wave(2.3f, 20 + i), previous + 0.2f);
        // With contours at 0 and 1, a first line that wanders to 0.5 takes the second to 1.5
        // before its own wander. The least gap of 0.2 keeps the lines of one list in order, which
        // bandOf() counts on.
        drift = line - contour.outside;
        previous = line;
        node.beyond[i] = node.spot.outside - line;
        // A ledge and the foot of the cliff behind it heave together.
        const float own = wave(2.6f, 40 + i / 3) * 0.45f + wave(1.1f, 60 + i) * 0.12f;
        // Contours 0, 1 and 2 share the broad wave, since i / 3 is the same for them, and differ
        // only in the small one.
        node.height[i] = node.spot.floor + contour.height + contour.heave * (skyline + own);
    }
    return node;
}

void Surveyor::slice(const std::vector<int>& lines, bool facesDown)
{
    for (int a = 0; a + columns + 1 < countOf(nodes); ++a) {
        if (a % columns == columns - 1)
            continue;
        const int b = a + columns, c = b + 1, d = a + 1;
        // Cuts along the shorter diagonal, which avoids thin triangles. Both halves end at the
        // same two nodes and wind the same way.
        const bool rising =
            distance(nodes[a].position, nodes[c].position) < distance(nodes[b].position, nodes[d].position);
        sliceTriangle({a, b, rising ? c : d}, lines, facesDown);
        sliceTriangle({rising ? a : b, c, d}, lines, facesDown);
    }
}

// Band 0 lies within the first line; a node outside the last is not on the land.
int Surveyor::bandOf(int node, const std::vector<int>& lines) const
{
    // Counting works because lines run from the inside out: 3, 1 and -2 beyond them make band 2. A
    // node exactly on a line counts as outside it.
    return static_cast<int>(std::ranges::count_if(lines, [&](int line) { return nodes[node].beyond[line] >= 0; }));
}

void Surveyor::sliceTriangle(std::array<int, 3> corners, const std::vector<int>& lines, bool facesDown)
{
    if (facesDown)
        std::swap(corners[1], corners[2]);
    const std::array bands{bandOf(corners[0], lines), bandOf(corners[1], lines), bandOf(corners[2], lines)};
    // With n lines, band n is off the land and gets no polygon. Without lines, band 0 is the whole
    // grid, so the limit must not fall below 0.
    const int lastBand = std::min(std::ranges::max(bands), std::max(countOf(lines) - 1, 0));
    for (int band = std::ranges::min(bands); band <= lastBand; ++band) {
        std::vector<int> polygon;
        for (int i = 0; i < 3; ++i) {
            const int next = (i + 1) % 3;
            if (bands[i] == band)
                polygon.push_back(pointAtNode(corners[i], lines, facesDown));
            for (const int line : {band - 1, band})
                if (bands[i] <= line && line < bands[next])
                    polygon.push_back(pointOnEdge(corners[i], corners[next], lines[line]));
            for (const int line : {band, band - 1})
                if (bands[next] <= line && line < bands[i])
                    polygon.push_back(pointOnEdge(corners[next], corners[i], lines[line]));
        }
        polygons.push_back(std::move(polygon));
    }
}

// Takes only nodes on the land, because a band above 0 also reads the next line out. Calm nodes
// never snap to a contour.
int Surveyor::pointAtNode(int index, const std::vector<int>& lines, bool facesDown)
{
    const GridNode& node = nodes[index];
    const auto gap = [&](int line) { return std::abs(node.beyond[line]); };
    if (const auto line = std::ranges::min_element(lines, {}, gap);
        line != lines.end() && node.spot.wildness > 0 && gap(*line) < plan.cell * snapping)
        return addContourPoint(*line, index, node.position.withY(node.height[*line]));

    float height = node.spot.floor;
    float light = 1;
    if (const int band = bandOf(index, lines); band > 0) {
        const int inner = lines[band - 1], outer = lines[band];
        // A node 1 past the inner line and 3 short of the outer one is 1 / (1 + 3) = 0.25 of the
        // way across.
        const float across = node.beyond[inner] / (node.beyond[inner] - node.beyond[outer]);
        height = lerp(node.height[inner], node.height[outer], across);
        light = lerp(contours[inner].light, contours[outer].light, across);
    } else if (facesDown) {
        // The bulge grows inward from the first line and is complete at 0.4 of the plan's width.
        // Calm nodes stay level with the contour.
        const float inward = smoothStep(0, 1, -node.beyond[lines[0]] / (plan.width * 0.4f));
        height = node.height[lines[0]] + profile.vault * inward * node.spot.wildness;
        light = contours[lines[0]].light;
    }
    // The two surfaces get different keys here, so a cave's floor and roof stay apart at the same
    // node.
    return addPoint({mostContours + facesDown, index, index}, node.position.withY(height), light);
}

// The inner node comes first whichever way the edge is walked, so the triangles on both sides find
// the same point and key. Distances of -1 and 3 put the crossing at 0.25.
int Surveyor::pointOnEdge(int inner, int outer, int line)
{
    const GridNode &a = nodes[inner], &b = nodes[outer];
    const float along = a.beyond[line] / (a.beyond[line] - b.beyond[line]);
    const Vec3 position = lerp(a.position.withY(a.height[line]), b.position.withY(b.height[line]), along);

    // In calm land near an opening a crossing keeps a key of its own. Merging would average it
    // with others and shift the place where the contour meets the cut.
    const bool exact =
        a.spot.wildness == 0 && b.spot.wildness == 0 && std::ranges::any_of(plan.openings, [&](auto& o) {
            return o.beyond(a.position) * o.beyond(b.position) <= 0 || std::abs(o.beyond(position)) < plan.cell;
        });
    return exact ? addPoint({line, inner, outer}, position, contours[line].light)
                 : addContourPoint(line, along < 0.5f ? inner : outer, position);
}

int Surveyor::addContourPoint(int line, int node, Vec3 position)
{
    const auto jut = [&](int axis) { return latticeNoise(node, line, axis, plan.seed); };
    // The jut depends on node, line and seed alone, so crossings that merge share it and averaging
    // does not weaken it.
    const Vec3 crag = Vec3{jut(0), jut(1) * 0.6f, jut(2)} * contours[line].crag * nodes[node].spot.wildness;
    return addPoint({line, node, node}, position + crag, contours[line].light);
}

// Sums the positions given for one key, which triangles() divides by their count: x of 1 and 3
// becomes 2. The first light given stands.
int Surveyor::addPoint(std::array<int, 3> key, Vec3 position, float light)
{
    const std::uint64_t packed = std::uint64_t(key[0]) << 48 | std::uint64_t(key[1]) << 24 | std::uint64_t(key[2]);
    const auto [entry, isNew] = pointByKey.emplace(packed, countOf(points));
    if (isNew)
        points.push_back({.light = light});
    points[entry->second].sum += position;
    ++points[entry->second].count;
    return entry->second;
}

std::vector<Face> Surveyor::triangles() const
{
    const auto corner = [&](int index) {
        return Corner{.position = points[index].sum / points[index].count, .light = points[index].light};
    };
    Sketch sketch;
    // Fans out from the first corner; fewer than three points give no facet. The running number as
    // tone lets equal slants be shaded differently.
    for (const std::vector<int>& polygon : polygons)
        for (std::size_t i = 2; i < polygon.size(); ++i)
            sketch.add(Face{.corners = {corner(polygon[0]), corner(polygon[i - 1]), corner(polygon[i])},
                            .tone = countOf(sketch.faces)});
    return std::move(sketch.faces);
}

// An opening's plane has no ends, so only facets near the opening are cut. Land elsewhere past the
// same plane stays whole.
void cutOff(Face& face, const LandPlan::Opening& opening, const LandPlan& plan)
{
    const float zone = plan.width / 2 + plan.reach + plan.cell * 3;
    const auto inZone = [&](const Corner& c) {
        return std::max(opening.aside(c.position), opening.beyond(c.position)) < zone;
    };
    if (std::ranges::any_of(face.corners, inZone))
        face.corners =
            splitPolygon(face.corners, [&](const Corner& c) { return opening.beyond(c.position) - overlap; })[0];
}

// Roughens the calm band, all but the cut itself.
Vec3 weathered(Vec3 point, const LandPlan& plan)
{
    // The strongest share of any opening counts. The shift follows from position and seed alone,
    // so facets that share a corner move it alike.
    float share = 0;
    for (const LandPlan::Opening& opening : plan.openings) {
        const float cells = std::abs(opening.beyond(point)) / plan.cell;
        if (cells < 0.01f && opening.aside(point) < plan.width + plan.reach)
            return point;
        const float near =
            inverseLerp(4.5f, 2.5f, cells) * inverseLerp(plan.width + plan.reach, plan.reach, opening.aside(point));
        const float aboveFloor = lerp(0.15f, 1, (point.y - opening.at.y) / plan.cell);
        share = std::max(share, near * inverseLerp(0.01f, 0.5f, cells) * aboveFloor);
    }
    return share == 0 ? point
                      : point + noiseVector(point / (plan.cell * 0.9f), plan.seed) * (share * plan.cell * 0.42f);
}

} // namespace

Sketch buildLand(const Part& part, LandPlan plan, const LandProfile& profile)
{
    // The last contour decides the reach: contours at 1 and 3 with wanders of 1 and 2 give 3 + 0.5
    // + 1 = 4.5. It must be set before the grid is laid, whose margin reads it.
    float wander = 0;
    std::vector<int> upper;
    for (const Contour& contour : profile.upper) {
        plan.reach = contour.outside + (wander += contour.wander / 2);
        upper.push_back(countOf(upper));
    }
    Surveyor surveyor(plan, profile);
    surveyor.layGrid(part);
    surveyor.slice(upper, false);
    if (!profile.lower.empty()) {
        std::vector<int> lower;
        // Three upper and two lower contours give 3, 4 and then 2, the line whose points both
        // surfaces share.
        while (lower.size() < profile.lower.size())
            lower.push_back(countOf(upper) + countOf(lower));
        lower.push_back(upper.back());
        surveyor.slice(lower, true);
    }

    Sketch floor;
    Sketch cliffs;
    for (Face& face : surveyor.triangles()) {
        // The whole facet decides its area, before cuts and roughening change its shape.
        Sketch& area = face.normal().y > floorSlope ? floor : cliffs;
        for (const LandPlan::Opening& opening : plan.openings)
            cutOff(face, opening, plan);
        for (Corner& corner : face.corners)
            corner.position = weathered(corner.position, plan);
        area.add(std::move(face));
    }
    Sketch land;
    addArea(land, std::move(floor), part["floor"]);
    addArea(land, std::move(cliffs), part["cliffs"]);
    return land;
}

} // namespace engine
