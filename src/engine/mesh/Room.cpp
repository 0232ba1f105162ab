/*
 * Builds a room from its inner size, centred on the origin in x and z with its floor at y = 0.
 * Each wall is made by Wall in the north wall's frame, with its openings, frames, bands and ribs,
 * and shapes::room() then turns it and pushes it out to its side. The floor and the ceiling share
 * deck(), which the ceiling turns upside down. The pieces gather in the separate areas of an
 * Interior, such as walls, trim, lights and glass, until finish() makes one sketch of them.
 */
#include "engine/mesh/Interior.h"

namespace engine {
namespace {

// The order matters: the first four are quarter turns about y, counted from north, and anything
// after west is not a wall.
enum class Side { north, east, south, west, ceiling, floor };

constexpr float frameWidth = 0.45f;
constexpr float frameDepth = 0.25f;
constexpr float skirting = 0.7f;
constexpr float cornice = 0.6f;
constexpr float ribWidth = 0.7f;
constexpr float ribDepth = 0.45f;
constexpr float stripWidth = 0.18f;

// One wall, built as if it were the north one with its inner face at z = 0.
class Wall {
public:
    Wall(const Part& part, Side side, Vec2 wallSize) : size(wallSize)
    {
        // The last argument is the usual sill, which also tells doors from windows: above 0 means
        // glass. A window whose recipe sets its sill to 0 is still glazed.
        readHoles(part["doors"], side, Interior::usualDoor, 0);
        readHoles(part["windows"], side, {6, 3}, 1.5f);
    }

    Interior build(const std::vector<float>& ribs) const
    {
        Interior wall;
        addPanels(wall);
        for (const Rect& hole : holes)
            addFrame(wall, hole);
        addBand(wall.trim, 0, skirting, 0.15f);
        addBand(wall.trim, size.y - cornice, size.y, 0.35f);
        addBand(wall.lights, size.y - cornice - stripWidth, size.y - cornice, 0.2f);
        for (const float x : ribs)
            addRib(wall.trim, x);
        return wall;
    }

private:
    void readHoles(const Node& list, Side side, Vec2 usualSize, float usualSill)
    {
        for (const Node& item : list.items()) {
            // A bare name such as 'north' stands for a map with only 'wall', which gives one
            // opening of the usual size in the middle.
            const Node keys = item.isMap() ? item : Node{}.with("wall", item);
            keys.allowKeys({"wall", "at", "size", "sill"});
            // Each wall reads the whole list, so the name is checked before openings of other
            // walls are passed over.
            if (keys.require("wall").as<Side>() > Side::west)
                item.fail("expected north, east, south or west");
            if (keys["wall"].as<Side>() != side)
                continue;
            const Vec2 extent = keys["size"] ? readSize2(keys["size"]) : usualSize;
            const float sill = keys.get("sill", usualSill);
            for (const float at : keys["at"] ? readNumbers(keys["at"], 1, 64) : std::vector{0.f}) {
                // Opposite walls are turned half round from each other, so their own x axes run in
                // opposite directions. The change of sign makes the same 'at' on the north and
                // south walls put two openings face to face.
                const float x = side == Side::north || side == Side::west ? at : -at;
                // A usual window at 0 spans x from -3 to 3 and y from 1.5 to 4.5, so it needs a
                // wall at least 6 wide and 4.5 high.
                holes.push_back({{x - extent.x / 2, sill}, {x + extent.x / 2, sill + extent.y}});
                if (std::abs(x) + extent.x / 2 > size.x / 2 || sill < 0 || sill + extent.y > size.y)
                    item.fail("this opening does not fit in its wall");
                // Kept in step with holes, one entry for each, because addFrame() looks it up by
                // the hole's index.
                glazed.push_back(usualSill > 0);
            }
        }
    }

    bool isHole(Vec2 point) const
    {
        return std::ranges::any_of(holes, [&](const Rect& hole) { return hole.contains(point); });
    }

    // Where the wall is divided along one axis: at its ends, at the holes' edges, and into equal pieces.
    std::vector<float> divisions(float Vec2::*axis, float from, float to, int pieces) const
    {
        std::vector<float> lines;

        for (int piece = 0; piece <= pieces; ++piece) {
            const float line = from + (to - from) * piece / pieces;
            // Lines less than 1 from a hole are dropped, to avoid slivers beside its edges. With 4
            // pieces from -6 to 6 and a hole from -1 to 1, the line at 0 goes and the hole's edges
            // come in: -6, -3, -1, 1, 3, 6.
            const auto crowds = [&](const Rect& hole) {
                return line > hole.min.*axis - 1 && line < hole.max.*axis + 1;
            };
            if (piece == 0 || piece == pieces || std::ranges::none_of(holes, crowds))
                lines.push_back(line);
        }
        for (const Rect& hole : holes)
            lines.insert(lines.end(), {hole.min.*axis, hole.max.*axis});
        std::ranges::sort(lines);
        // An edge can fall on an end of the wall, as a door's sill does at 0, and would otherwise
        // make a panel without width.
        lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
        return lines;
    }

    void addPanels(Interior& wall) const
    {
        const auto xs = divisions(&Vec2::x, -size.x / 2, size.x / 2, Interior::panelsAlong(size.x));
        const auto ys = divisions(&Vec2::y, 0, size.y, Interior::panelsAlong(size.y));
        for (int i = 1; i < countOf(xs); ++i) {
            for (int j = 1; j < countOf(ys); ++j) {
                const float left = xs[i - 1], right = xs[i], low = ys[j - 1], high = ys[j];
                // The holes' edges are all among the lines, so a panel lies wholly inside a hole
                // or wholly outside, and its middle is enough to tell.
                if (isHole({(left + right) / 2, (low + high) / 2}))
                    continue;
                Interior::addPanel(wall.walls, {{left, low, 0}, {left, high, 0}, {right, high, 0}, {right, low, 0}});
                const float back = Interior::wallThickness;
                // The outer face runs on past both ends by the wall's thickness, to close the
                // corner with the next wall. Its points go round the other way from the inner
                // face, so that it faces out.
                const float outerLeft = left - (i == 1 ? back : 0),
                            outerRight = right + (i + 1 == countOf(xs) ? back : 0);
                wall.walls.add({{outerLeft, low, back},
                                {outerRight, low, back},
                                {outerRight, high, back},
                                {outerLeft, high, back}});
            }
        }
    }

    // It reaches a little into the hole, to cover the wall's edges.
    void addFrame(Interior& wall, const Rect& hole) const
    {
        const float lip = 0.04f, back = Interior::wallThickness;
        const auto [low, high] = hole;
        // At a door the lowest bar reaches from 0.45 below the floor to 0.02 above it, as a
        // threshold.
        const float bottom = low.y > 0 ? low.y - frameWidth : -frameWidth;
        const auto bar = [&](Vec2 from, Vec2 to) {
            wall.trim.addBox({toVec3(from, -frameDepth), toVec3(to, back + lip)});
        };
        bar({low.x - frameWidth, bottom}, {low.x + lip, high.y + frameWidth});
        bar({high.x - lip, bottom}, {high.x + frameWidth, high.y + frameWidth});
        bar({low.x + lip, high.y - lip}, {high.x - lip, high.y + frameWidth});
        bar({low.x + lip, bottom}, {high.x - lip, low.y + lip / 2});
        // This takes the index from the address, so `hole` must refer to an element of holes and
        // not to a copy.
        if (glazed[&hole - holes.data()])
            wall.glass.addBox({toVec3(low, back * 0.4f), toVec3(high, back * 0.6f)});
    }

    // Along the wall, broken by the holes.
    void addBand(Sketch& area, float low, float high, float depth) const
    {
        const auto xs = divisions(&Vec2::x, -size.x / 2, size.x / 2, 1);
        // A stretch is left out when its middle lies in a hole at the band's lower or upper edge.
        // A window with its sill at 1.5 leaves the skirting whole, and a door breaks it.
        for (int i = 1; i < countOf(xs); ++i)
            if (const float middle = (xs[i - 1] + xs[i]) / 2; !isHole({middle, low}) && !isHole({middle, high}))
                area.addBox({{xs[i - 1], low, -depth}, {xs[i], high, 0}});
    }

    void addRib(Sketch& trim, float x) const
    {
        if (std::ranges::any_of(holes,
                                [&](auto& hole) { return x > hole.min.x - ribWidth && x < hole.max.x + ribWidth; }))
            return;
        const auto ring = [&](float y, float depth) {
            const float left = x - ribWidth / 2, right = x + ribWidth / 2;
            return Points{{left, y, 0}, {right, y, 0}, {right, y, -depth}, {left, y, -depth}};
        };
        // From the floor up: a foot 0.81 deep, a straight shaft from a fifth of the height to 0.72
        // of it, and a flare towards the ceiling. In a room 5 high the flare ends 0.45 + 1.1 =
        // 1.55 deep.
        trim.addSkin({ring(0, ribDepth * 1.8f), ring(size.y * 0.2f, ribDepth), ring(size.y * 0.72f, ribDepth),
                      ring(size.y, ribDepth + size.y * 0.22f)});
    }

    Vec2 size;
    std::vector<Rect> holes;
    std::vector<bool> glazed;
};

// The inner ends of the equal bays that a length is divided into.
std::vector<float> ribsAlong(float length, float spacing)
{
    std::vector<float> ribs;
    // A length of 20 with a spacing of 6 rounds to 3 bays, so ribs stand at -3.33 and 3.33. A
    // spacing of 0, or fewer than 2 bays, gives none.
    const int bays = spacing > 0 ? roundToInt(length / spacing) : 0;
    for (int bay = 1; bay < bays; ++bay)
        ribs.push_back(length * bay / bays - length / 2);
    return ribs;
}

// Panels that face up at y = 0, on a slab as wide as the walls' outsides.
Sketch deck(Vec3 size)
{
    Sketch sketch;
    const int columns = Interior::panelsAlong(size.x);
    const int rows = Interior::panelsAlong(size.z);
    const auto at = [&](int x, int z) { return Vec3{size.x * x / columns, 0, size.z * z / rows} - size.flat() / 2; };
    for (int z = 0; z < rows; ++z)
        for (int x = 0; x < columns; ++x)
            Interior::addPanel(sketch, {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)});
    const float thick = Interior::wallThickness;
    // Spans y from -thick to 0 and reaches one thickness past the size on each side. The next line
    // counts on addBox() adding the lid last.
    sketch.addBox(Bounds::around({0, -thick / 2, 0}, size.withY(-thick) + Vec3::one * thick * 2));
    sketch.faces.pop_back(); // The box's lid, where the panels are.
    return sketch;
}

void addCeiling(Interior& room, Vec3 size, float spacing)
{
    room.ceiling = deck(size);
    // The mirrored y makes the panels face down and puts the slab above them.
    room.ceiling.transform(Mat4::pose({0, size.y, 0}, {}, {1, -1, 1}));
    std::vector<float> beams = ribsAlong(size.z, spacing);
    for (const float z : beams)
        room.trim.addBox(Bounds::around({0, size.y - ribDepth / 2, z}, {size.x, ribDepth, ribWidth * 0.9f}));
    // With the far wall added, each entry is the far end of a bay, and its light hangs half a bay
    // back. Ends at -3.33, 3.33 and 10 give lights at -6.67, 0 and 6.67; without beams there is
    // one light in the middle.
    beams.push_back(size.z / 2);
    const float bay = size.z / countOf(beams);
    for (const float z : beams)
        room.lights.addBox(Bounds::around({0, size.y - 0.05f, z - bay / 2}, {size.x * 0.4f, 0.1f, stripWidth * 3}));
}

} // namespace

Sketch shapes::room(const Part& part)
{
    const Vec3 size = readSize3(part.shape);
    const float spacing = Interior::ribSpacing(part, 6);
    const auto has = [&](Side side) {
        return std::ranges::none_of(part["without"].items(), [&](const Node& item) { return item.as<Side>() == side; });
    };
    Interior room;
    if (has(Side::floor))
        room.floor = deck(size);
    if (has(Side::ceiling))
        addCeiling(room, size, spacing);
    for (const Side side : {Side::north, Side::east, Side::south, Side::west}) {
        const bool alongX = side == Side::north || side == Side::south;
        const float length = alongX ? size.x : size.z;
        const Quat turn = Quat::euler(0, 90.f * static_cast<int>(side), 0);
        // The side walls divide the same length by the same spacing as the ceiling does, so their
        // ribs stand under its beams.
        if (has(side))
            room.add(Wall(part, side, {length, size.y}).build(ribsAlong(length, spacing)),
                     Mat4::pose(turn * Vec3::forward * (alongX ? size.z : size.x) / 2, turn));
    }
    return room.finish(part);
}

} // namespace engine
