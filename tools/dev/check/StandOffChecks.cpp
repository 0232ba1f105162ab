// Solids that stand well off what is drawn: a hull or a box round a model with a hollow top, a bowl, a court or an
// arch, where she would walk on air above the ground that she sees, or be stopped in front of an opening.

#include "dev/check/Check.h"
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include <set>

namespace dev {
namespace {

using namespace engine;

// A gap smaller than this is a rough surface, not open air.
constexpr float farOff = 1;
// Less open air than this, in square metres, is no room to stand or walk in.
constexpr float roomToStand = 4;
// The grid's cells, and the most of them along a side.
constexpr float cellSize = 0.5f;
constexpr int mostCells = 256;

using Triangles = std::vector<std::array<Vec3, 3>>;

// The nearest and the farthest of the triangles along one axis, seen from both of its ends, in cells of a grid
// across the other two.
class DepthGrid {
public:
    DepthGrid(const Bounds& bounds, int axis) : axis(axis), across((axis + 1) % 3), up((axis + 2) % 3)
    {
        const Vec3 size = bounds.size();
        cell = std::max({cellSize, get(size, across) / mostCells, get(size, up) / mostCells});
        origin = bounds.min;
        columns = std::max(1, ceilToInt(get(size, across) / cell));
        rows = std::max(1, ceilToInt(get(size, up) / cell));
        low.assign(static_cast<std::size_t>(columns * rows), infinity);
        high.assign(low.size(), -infinity);
    }

    void add(const Triangles& triangles)
    {
        for (const auto& corners : triangles)
            addTriangle(corners);
    }

    bool has(int index) const { return low[static_cast<std::size_t>(index)] <= high[static_cast<std::size_t>(index)]; }
    float nearest(int index) const { return low[static_cast<std::size_t>(index)]; }
    float farthest(int index) const { return high[static_cast<std::size_t>(index)]; }
    int cells() const { return columns * rows; }
    float cellArea() const { return cell * cell; }

private:
    static float get(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

    void addTriangle(const std::array<Vec3, 3>& corners)
    {
        std::array<Vec2, 3> flat;
        for (int i = 0; i < 3; ++i)
            flat[static_cast<std::size_t>(i)] = {(get(corners[i], across) - get(origin, across)) / cell,
                                                 (get(corners[i], up) - get(origin, up)) / cell};
        const Vec2 a = flat[0], b = flat[1], c = flat[2];
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::abs(area) < 1e-9f)
            return;
        const int firstColumn = std::max(0, ceilToInt(std::min({a.x, b.x, c.x}) - 0.5f));
        const int lastColumn = std::min(columns - 1, floorToInt(std::max({a.x, b.x, c.x}) - 0.5f));
        const int firstRow = std::max(0, ceilToInt(std::min({a.y, b.y, c.y}) - 0.5f));
        const int lastRow = std::min(rows - 1, floorToInt(std::max({a.y, b.y, c.y}) - 0.5f));
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = firstColumn; column <= lastColumn; ++column) {
                const Vec2 p{column + 0.5f, row + 0.5f};
                const float wa = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / area;
                const float wb = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / area;
                const float wc = 1 - wa - wb;
                if (wa < 0 || wb < 0 || wc < 0)
                    continue;
                const float depth =
                    wa * get(corners[0], axis) + wb * get(corners[1], axis) + wc * get(corners[2], axis);
                const auto index = static_cast<std::size_t>(row * columns + column);
                low[index] = std::min(low[index], depth);
                high[index] = std::max(high[index], depth);
            }
    }

    int axis, across, up;
    float cell = cellSize;
    Vec3 origin;
    int columns = 1, rows = 1;
    std::vector<float> low, high;
};

Triangles trianglesOf(const Mesh& mesh, const Mat4& pose)
{
    Triangles triangles;
    for (const Mesh::Surface& surface : mesh.surfaces)
        for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3)
            triangles.push_back({pose.point(mesh.vertices[surface.indices[i]].position),
                                 pose.point(mesh.vertices[surface.indices[i + 1]].position),
                                 pose.point(mesh.vertices[surface.indices[i + 2]].position)});
    return triangles;
}

Triangles boxTriangles(const Bounds& box, const Mat4& pose)
{
    const Vec3 lo = box.min, hi = box.max;
    const auto corner = [&](int i) {
        return pose.point({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z});
    };
    // Two triangles for each side: the corners differ in one axis's bit.
    Triangles triangles;
    for (const auto& [a, b, c, d] :
         {std::array{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}}) {
        triangles.push_back({corner(a), corner(b), corner(c)});
        triangles.push_back({corner(a), corner(c), corner(d)});
    }
    return triangles;
}

struct StandOff {
    float area = 0, most = 0;
};

// How much of the solid stands more than `farOff` above what is drawn, seen from above. Where nothing is drawn below
// the solid it is left out: that is an unseen wall or lid that was meant.
StandOff measure(const Triangles& drawn, const Triangles& solid)
{
    Bounds bounds;
    for (const Triangles* triangles : {&drawn, &solid})
        for (const auto& corners : *triangles)
            for (const Vec3& corner : corners)
                bounds.add(corner);
    DepthGrid seenDrawn(bounds, 1), seenSolid(bounds, 1);
    seenDrawn.add(drawn);
    seenSolid.add(solid);
    StandOff result;
    for (int index = 0; index < seenSolid.cells(); ++index)
        if (seenSolid.has(index) && seenDrawn.has(index)) {
            const float gap = seenSolid.farthest(index) - seenDrawn.farthest(index);
            if (gap > farOff) {
                result.area += seenSolid.cellArea();
                result.most = std::max(result.most, gap);
            }
        }
    return result;
}

void measureBelow(Findings& findings, const std::string& where, const SceneObject& top)
{
    const Mat4 back = top.matrix().inverse();
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        const auto renderer = object.get<MeshRenderer>();
        if (renderer && renderer->mesh()) {
            const Mat4 pose = back * object.matrix();
            Triangles solid;
            if (const auto mesh = object.get<MeshCollider>();
                mesh && !mesh->isTrigger() && mesh->mesh() && mesh->mesh() != renderer->mesh())
                solid = trianglesOf(*mesh->mesh(), pose);
            else if (const auto box = object.get<BoxCollider>(); box && !box->isTrigger())
                solid = boxTriangles(Bounds::around(box->center(), box->size()), pose);
            if (!solid.empty()) {
                const StandOff off = measure(trianglesOf(*renderer->mesh(), pose), solid);
                if (off.area >= roomToStand)
                    findings.note(fmt::format("{}: {}: its solid stands up to {:.1f} m above its drawn top over {:.0f} "
                                              "m2",
                                              where, object.path(), off.most, off.area));
            }
        }
        for (const Ref<SceneObject>& child : object.children())
            self(self, *child);
    };
    visit(visit, top);
}

// The solid of any collider, as triangles. A capsule or a ball is a stack of rings.
Triangles solidTriangles(const Collider& collider, const Mat4& pose)
{
    if (const auto* mesh = dynamic_cast<const MeshCollider*>(&collider))
        return mesh->mesh() ? trianglesOf(*mesh->mesh(), pose) : Triangles{};
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider))
        return boxTriangles(Bounds::around(box->center(), box->size()), pose);
    float radius = 0, straight = 0;
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&collider))
        radius = ball->radius();
    else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        radius = capsule->radius();
        straight = std::max(0.f, capsule->height() - 2 * radius);
    } else
        return {};
    // Rings from the bottom pole to the top one; the two at the middle bound the straight part.
    constexpr int sides = 16, bands = 8;
    std::vector<std::pair<float, float>> rings;
    for (int band = 0; band <= bands; ++band) {
        const float tilt = (static_cast<float>(band) / bands - 0.5f) * pi;
        if (band == bands / 2)
            rings.emplace_back(radius, -straight / 2);
        rings.emplace_back(std::cos(tilt) * radius,
                           std::sin(tilt) * radius + (band < bands / 2 ? -straight : straight) / 2);
    }
    const auto corner = [&](std::size_t ring, int side) {
        const float turn = static_cast<float>(side) / sides * 2 * pi;
        const auto [across, lift] = rings[ring];
        return pose.point(collider.center() + Vec3{std::cos(turn) * across, lift, std::sin(turn) * across});
    };
    Triangles triangles;
    for (std::size_t ring = 0; ring + 1 < rings.size(); ++ring)
        for (int side = 0; side < sides; ++side) {
            const Vec3 a = corner(ring, side), b = corner(ring, side + 1), c = corner(ring + 1, side + 1),
                       d = corner(ring + 1, side);
            triangles.push_back({a, b, c});
            triangles.push_back({a, c, d});
        }
    return triangles;
}

// How far the solid stands out beyond what is drawn, seen from both ends of a level axis: where a shot or a walk
// along it is stopped short.
StandOff measureSideways(const Triangles& drawn, const Triangles& solid, int axis)
{
    Bounds bounds;
    for (const Triangles* triangles : {&drawn, &solid})
        for (const auto& corners : *triangles)
            for (const Vec3& corner : corners)
                bounds.add(corner);
    DepthGrid seenDrawn(bounds, axis), seenSolid(bounds, axis);
    seenDrawn.add(drawn);
    seenSolid.add(solid);
    StandOff result;
    for (int index = 0; index < seenSolid.cells(); ++index)
        if (seenSolid.has(index) && seenDrawn.has(index))
            for (const float gap : {seenDrawn.nearest(index) - seenSolid.nearest(index),
                                    seenSolid.farthest(index) - seenDrawn.farthest(index)})
                if (gap > farOff) {
                    result.area += seenSolid.cellArea() / 2;
                    result.most = std::max(result.most, gap);
                }
    return result;
}

// A template that the generated planets' pools place, taken whole: a creature's solid is on its root while what is
// drawn of it is on its parts.
void measureWhole(Findings& findings, const std::string& where, const SceneObject& top)
{
    const Mat4 back = top.matrix().inverse();
    Triangles drawn, solid;
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        const Mat4 pose = back * object.matrix();
        if (const auto renderer = object.get<MeshRenderer>(); renderer && renderer->mesh()) {
            const Triangles more = trianglesOf(*renderer->mesh(), pose);
            drawn.insert(drawn.end(), more.begin(), more.end());
        }
        for (const Ref<Collider>& collider : object.getAll<Collider>())
            if (!collider->isTrigger()) {
                const Triangles more = solidTriangles(*collider, pose);
                solid.insert(solid.end(), more.begin(), more.end());
            }
        for (const Ref<SceneObject>& child : object.children())
            self(self, *child);
    };
    visit(visit, top);
    if (drawn.empty() || solid.empty())
        return;
    const StandOff above = measure(drawn, solid);
    if (above.area >= roomToStand)
        findings.note(fmt::format("{}: its solid stands up to {:.1f} m above its drawn top over {:.0f} m2", where,
                                  above.most, above.area));
    for (const int axis : {0, 2})
        if (const StandOff off = measureSideways(drawn, solid, axis); off.area >= roomToStand)
            findings.note(fmt::format("{}: its solid stands up to {:.1f} m off its drawn side along {} over {:.0f} m2",
                                      where, off.most, axis == 0 ? "x" : "z", off.area));
}

std::set<std::string> pooledTemplates()
{
    std::set<std::string> names;
    for (const std::string& name : Content::names("templates")) {
        const Node item = Content::item("templates", name);
        if (!item.isMap())
            continue;
        for (const Node& prop : item["components"]["scenePropsManager"]["genProps"].items())
            for (const Node& object : prop["propObjects"].items())
                if (const Node& pooled = object["propObject"]; pooled.isScalar())
                    names.insert(pooled.text());
    }
    return names;
}

void checkStandOffSolids(Findings& findings)
{
    for (const std::string& name : pooledTemplates())
        findings.attempt("templates/" + name,
                         [&] { measureWhole(findings, "pooled templates/" + name, *Template::named(name)); });
    for (const std::string& name : Content::names("scenes"))
        findings.attempt("scenes/" + name, [&] {
            const auto scene = Scenes::build(name.substr(name.rfind('/') + 1));
            measureBelow(findings, "scenes/" + name, *scene);
        });
    for (const std::string& name : Content::names("templates"))
        findings.attempt("templates/" + name,
                         [&] { measureBelow(findings, "templates/" + name, *Template::named(name)); });
}

const Register<Check> check{{"standOff", checkStandOffSolids, true}};

} // namespace
} // namespace dev
