// Faces that lie on one plane and overlap, with a different look: the depth test cannot choose between them, and they
// show as stripes or flicker where they meet. Faces that look alike are left out, since which of them wins does not
// show, and so are faces that look down: nearly all of those are the feet of things that stand on the ground. So are
// faces buried in a solid, such as the backs of a room's trim inside its wall: just in front of them is the inside of
// something closed, which every way out of it meets from behind.

#include "dev/check/Check.h"
#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace dev {
namespace {

using namespace engine;

// Planes nearer than this, in metres, are one plane to the depth test.
constexpr float samePlane = 0.004f;
// How finely a plane's facing is told apart.
constexpr float facingSteps = 500;
// Less overlap than this, in square metres, is a seam rather than a patch.
constexpr float leastOverlap = 0.02f;
// How far out from a patch the way out of a solid is looked for; walls and slabs are thinner.
constexpr float reach = 2;

struct Face {
    std::array<Vec3, 3> corners;
    float offset = 0;
    int owner = 0;
    // The material and the colour that it is drawn in.
    const void* material = nullptr;
    std::uint32_t look = 0;
    Bounds box;
};

using Polygon = std::vector<Vec2>;

float area(const Polygon& polygon)
{
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// What of `subject` lies inside the triangle `clip`, both in the plane's own axes.
Polygon clipped(Polygon subject, Polygon clip)
{
    if (area(clip) < 1e-8f)
        return {};
    // Counter-clockwise, so that inside is to the left of each edge.
    const auto turn = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    if (turn(clip[0], clip[1], clip[2]) < 0)
        std::swap(clip[1], clip[2]);
    for (std::size_t edge = 0; edge < 3 && !subject.empty(); ++edge) {
        const Vec2 a = clip[edge], b = clip[(edge + 1) % 3];
        Polygon kept;
        for (std::size_t i = 0; i < subject.size(); ++i) {
            const Vec2 p = subject[i], q = subject[(i + 1) % subject.size()];
            const float sp = turn(a, b, p), sq = turn(a, b, q);
            if (sp >= 0)
                kept.push_back(p);
            if ((sp >= 0) != (sq >= 0))
                kept.push_back(p + (q - p) * (sp / (sp - sq)));
        }
        subject = std::move(kept);
    }
    return subject;
}

// A direction along a plane whose facing is `normal`.
Vec3 alongside(Vec3 normal)
{
    return std::abs(normal.y) < 0.9f ? cross(Vec3::up, normal).normalized() : cross(Vec3{1, 0, 0}, normal).normalized();
}

struct Patch {
    float area = 0;
    Vec3 middle;
    // Its corners, drawn a little in towards the middle.
    std::vector<Vec3> inside;
};

// Where `a` and `b` cover each other, on the plane whose facing is `normal`.
Patch overlap(const Face& a, const Face& b, Vec3 normal)
{
    const Vec3 side = alongside(normal);
    const Vec3 ahead = cross(normal, side);
    const auto flat = [&](const Face& face) {
        Polygon polygon;
        for (const Vec3& corner : face.corners)
            polygon.push_back({dot(corner, side), dot(corner, ahead)});
        return polygon;
    };
    const Polygon common = clipped(flat(a), flat(b));
    if (common.size() < 3)
        return {};
    Vec2 middle;
    for (const Vec2 corner : common)
        middle = middle + corner / static_cast<float>(common.size());
    const auto placed = [&](Vec2 p) { return side * p.x + ahead * p.y + normal * a.offset; };
    Patch patch{area(common), placed(middle)};
    for (const Vec2 corner : common)
        patch.inside.push_back(placed(middle + (corner - middle) * 0.9f));
    return patch;
}

bool apart(const Bounds& a, const Bounds& b)
{
    return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y || a.max.z < b.min.z ||
           b.max.z < a.min.z;
}

// Every face that stands still, whichever way it looks, filed by the cubes of space that its box reaches into.
class Solids {
public:
    void add(const std::array<Vec3, 3>& corners)
    {
        Bounds box;
        for (const Vec3& corner : corners)
            box.add(corner);
        const int index = static_cast<int>(faces.size());
        faces.push_back(corners);
        const auto low = cell(box.min), high = cell(box.max);
        // A planet or a sky reaches into too many to file; every ray tries those.
        if (std::int64_t{high[0] - low[0] + 1} * (high[1] - low[1] + 1) * (high[2] - low[2] + 1) > 4096) {
            large.push_back(index);
            return;
        }
        for (int x = low[0]; x <= high[0]; ++x)
            for (int y = low[1]; y <= high[1]; ++y)
                for (int z = low[2]; z <= high[2]; ++z)
                    cells[key({x, y, z})].push_back(index);
    }

    // Whether all of `patch` is buried: something that covers only its middle leaves the rest in view.
    bool buries(const Patch& patch, Vec3 normal) const
    {
        return buries(patch.middle, normal) &&
               std::ranges::all_of(patch.inside, [&](Vec3 point) { return buries(point, normal); });
    }

    // Whether every way out from just in front of `point` meets, first, a face from behind: it is inside something
    // closed, and what lies at `point` facing `normal` cannot be seen.
    bool buries(Vec3 point, Vec3 normal) const
    {
        const Vec3 side = alongside(normal);
        const Vec3 from = point + normal * (samePlane + 0.002f);
        return std::ranges::all_of(
            std::array{normal, (normal + side * 0.6f).normalized(), (normal - cross(normal, side) * 0.6f).normalized()},
            [&](Vec3 way) { return metFromBehind(from, way); });
    }

private:
    static constexpr float cellSize = 2;

    static std::array<int, 3> cell(Vec3 p)
    {
        return {static_cast<int>(std::floor(p.x / cellSize)), static_cast<int>(std::floor(p.y / cellSize)),
                static_cast<int>(std::floor(p.z / cellSize))};
    }
    static std::int64_t key(std::array<int, 3> c)
    {
        return (static_cast<std::int64_t>(c[0] & 0x1fffff) << 42) | (static_cast<std::int64_t>(c[1] & 0x1fffff) << 21) |
               (c[2] & 0x1fffff);
    }

    bool metFromBehind(Vec3 from, Vec3 way) const
    {
        Bounds span;
        span.add(from);
        span.add(from + way * reach);
        const auto low = cell(span.min), high = cell(span.max);
        std::set<int> near(large.begin(), large.end());
        for (int x = low[0]; x <= high[0]; ++x)
            for (int y = low[1]; y <= high[1]; ++y)
                for (int z = low[2]; z <= high[2]; ++z)
                    if (const auto found = cells.find(key({x, y, z})); found != cells.end())
                        near.insert(found->second.begin(), found->second.end());
        float nearest = reach;
        bool behind = false;
        for (const int index : near) {
            const auto& [a, b, c] = faces[static_cast<std::size_t>(index)];
            // Where the ray crosses the triangle's plane, and whether inside it.
            const Vec3 ab = b - a, ac = c - a, across = cross(way, ac);
            const float det = dot(ab, across);
            if (std::abs(det) < 1e-9f)
                continue;
            const Vec3 offset = from - a;
            const float u = dot(offset, across) / det;
            const Vec3 up = cross(offset, ab);
            const float v = dot(way, up) / det, t = dot(ac, up) / det;
            if (u < 0 || v < 0 || u + v > 1 || t <= 0 || t >= nearest)
                continue;
            nearest = t;
            behind = dot(cross(ab, ac), way) > 0;
        }
        return behind;
    }

    std::vector<std::array<Vec3, 3>> faces;
    std::vector<int> large;
    std::unordered_map<std::int64_t, std::vector<int>> cells;
};

// What stands still where it is drawn at the start: not the sky, effects, water or the screen, nor anything that
// moves or is shown only later.
bool standsStill(const SceneObject& object)
{
    static const std::set<std::string> apart{"Effects", "Water",   "UI",   "Player", "Projectile", "Pickup",
                                             "Gun",     "MapIcon", "Face", "Sky",    "Preview",    "scanCamera"};
    return object.isActiveSelf() && !apart.contains(Layer::nameOf(object.layer())) && !object.get<Animator>() &&
           !object.get<CharacterController>() && !object.get<RigidBody>();
}

struct Meeting {
    float area = 0;
    Vec3 at;
};

void survey(Findings& findings, const std::string& where, const SceneObject& top)
{
    std::vector<std::string> owners;
    std::map<std::array<int, 3>, std::vector<Face>> planes;
    Solids solids;
    const auto visit = [&](const auto& self, const SceneObject& object) -> void {
        if (!standsStill(object))
            return;
        const auto renderer = object.get<MeshRenderer>();
        if (renderer && renderer->isEnabled() && renderer->mesh()) {
            const int owner = static_cast<int>(owners.size());
            owners.push_back(object.path());
            const Mesh& mesh = *renderer->mesh();
            const Mat4 pose = object.matrix();
            for (std::size_t index = 0; index < mesh.surfaces.size(); ++index) {
                const Mesh::Surface& surface = mesh.surfaces[index];
                const Asset<Material> material = renderer->sharedMaterial(static_cast<int>(index));
                // Glass and light show what is behind them, whichever is in front, and bury nothing.
                if (material && material->isSeeThrough())
                    continue;
                for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3) {
                    Face face{.owner = owner, .material = material.get()};
                    for (std::size_t k = 0; k < 3; ++k)
                        face.corners[k] = pose.point(mesh.vertices[surface.indices[i + k]].position);
                    const Vec3 normal = cross(face.corners[1] - face.corners[0], face.corners[2] - face.corners[0]);
                    if (normal.length() < 1e-6f)
                        continue;
                    solids.add(face.corners);
                    const Vec3 facing = normal.normalized();
                    if (facing.y < -0.7f)
                        continue;
                    const Vertex& first = mesh.vertices[surface.indices[i]];
                    face.look = std::bit_cast<std::uint32_t>(first.color) ^
                                static_cast<std::uint32_t>(std::lround(first.uv.x * 255)) << 24;
                    face.offset = dot(facing, face.corners[0]);
                    for (const Vec3& corner : face.corners)
                        face.box.add(corner);
                    planes[{static_cast<int>(std::lround(facing.x * facingSteps)),
                            static_cast<int>(std::lround(facing.y * facingSteps)),
                            static_cast<int>(std::lround(facing.z * facingSteps))}]
                        .push_back(face);
                }
            }
        }
        for (const Ref<SceneObject>& child : object.children())
            self(self, *child);
    };
    visit(visit, top);

    std::map<std::pair<std::string, std::string>, Meeting> meetings;
    for (auto& [key, faces] : planes) {
        const Vec3 normal =
            Vec3{static_cast<float>(key[0]), static_cast<float>(key[1]), static_cast<float>(key[2])}.normalized();
        std::ranges::sort(faces, {}, &Face::offset);
        for (std::size_t i = 0; i < faces.size(); ++i)
            for (std::size_t j = i + 1; j < faces.size() && faces[j].offset - faces[i].offset < samePlane; ++j) {
                const Face &a = faces[i], &b = faces[j];
                if ((a.material == b.material && a.look == b.look) || apart(a.box, b.box))
                    continue;
                if (const Patch common = overlap(a, b, normal); common.area > 1e-4f && !solids.buries(common, normal)) {
                    // Copies under one name are told together.
                    Meeting& meeting = meetings[std::minmax(owners[static_cast<std::size_t>(a.owner)],
                                                            owners[static_cast<std::size_t>(b.owner)])];
                    if (meeting.area == 0)
                        meeting.at = common.middle;
                    meeting.area += common.area;
                }
            }
    }
    for (const auto& [pair, meeting] : meetings)
        if (meeting.area >= leastOverlap) {
            const auto& [first, second] = pair;
            findings.note(fmt::format("{}: {}{}: faces on one plane in another look overlap over {:.2f} m2, near "
                                      "({:.0f}, {:.0f}, {:.0f})",
                                      where, first, first == second ? "" : " and " + second, meeting.area, meeting.at.x,
                                      meeting.at.y, meeting.at.z));
        }
}

void checkOverlappingFaces(Findings& findings)
{
    for (const std::string& name : Content::names("scenes"))
        findings.attempt("scenes/" + name, [&] {
            const auto scene = Scenes::build(name.substr(name.rfind('/') + 1));
            survey(findings, "scenes/" + name, *scene);
        });
}

const Register<Check> check{{"overlaps", checkOverlappingFaces, true}};

} // namespace
} // namespace dev
