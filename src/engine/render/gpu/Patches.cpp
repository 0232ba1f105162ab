#include "engine/render/gpu/Patches.h"

#include "engine/mesh/Mesh.h"
#include "engine/render/Occluder.h"
#include "engine/render/View.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>

namespace engine {
namespace {

constexpr std::size_t patchTriangles = 48;
// Wind and waves move vertices after they are chosen.
constexpr float swayMargin = 0.5f;
constexpr std::uint32_t unknown = ~std::uint32_t{0};

bool holdsWhole(const View::Plane& plane, const Bounds& bounds)
{
    const Vec3 size = bounds.size();
    const float spread =
        std::abs(plane.normal.x) * size.x + std::abs(plane.normal.y) * size.y + std::abs(plane.normal.z) * size.z;
    return dot(plane.normal, bounds.center()) - spread / 2 >= plane.offset;
}

// Whether the box lies wholly within the disc of a round picture, seen along the view.
bool insideDisc(const View& view, const Bounds& bounds)
{
    const Vec3 offset = bounds.center() - view.position;
    const Vec3 half = bounds.size() / 2;
    const auto farthest = [&](Vec3 axis) {
        return std::abs(dot(axis, offset)) + std::abs(axis.x) * half.x + std::abs(axis.y) * half.y +
               std::abs(axis.z) * half.z;
    };
    const float across = farthest(view.right);
    const float upward = farthest(view.up);
    return across * across + upward * upward <= view.disc * view.disc;
}

} // namespace

Patches::Patches(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices)
{
    positions.reserve(vertices.size());
    for (const Vertex& vertex : vertices)
        positions.push_back(vertex.position);
    triangles.reserve(indices.size() / 3);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vec3 a = vertices[indices[i]].position;
        const Vec3 b = vertices[indices[i + 1]].position;
        const Vec3 c = vertices[indices[i + 2]].position;
        const Vec3 normal = cross(b - a, c - a);
        triangles.push_back({{indices[i], indices[i + 1], indices[i + 2]}, normal, dot(normal, a), (a + b + c) / 3});
    }
    divide(triangles, vertices);
}

void Patches::divide(std::span<Triangle> part, std::span<const Vertex> vertices)
{
    Bounds bounds;
    if (part.size() <= patchTriangles) {
        for (const Triangle& triangle : part)
            for (std::uint32_t corner : triangle.corners)
                bounds.add(vertices[corner].position);
        patches.push_back({bounds, part});
        return;
    }

    for (const Triangle& triangle : part)
        bounds.add(triangle.center);
    const Vec3 size = bounds.size();
    const auto longest = size.x >= std::max(size.y, size.z) ? &Vec3::x : size.y >= size.z ? &Vec3::y : &Vec3::z;
    const std::size_t half = part.size() / 2;
    std::ranges::nth_element(part, part.begin() + static_cast<std::ptrdiff_t>(half), {},
                             [&](const Triangle& triangle) { return triangle.center.*longest; });
    divide(part.first(half), vertices);
    divide(part.subspan(half), vertices);
}

Patches::Facing& Patches::facingFor(Vec3 eye, float nearness) const
{
    ++uses;
    const auto same = [](float a, float b) {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    };
    Facing* oldest = &facings.front();
    for (Facing& facing : facings) {
        if (!facing.starts.empty() && same(facing.eye.x, eye.x) && same(facing.eye.y, eye.y) &&
            same(facing.eye.z, eye.z) && same(facing.nearness, nearness)) {
            facing.lastUse = uses;
            return facing;
        }
        if (facing.lastUse < oldest->lastUse)
            oldest = &facing;
    }
    oldest->eye = eye;
    oldest->nearness = nearness;
    oldest->lastUse = uses;
    oldest->starts.assign(patches.size(), unknown);
    oldest->counts.resize(patches.size());
    oldest->corners.clear();
    return *oldest;
}

std::span<const std::uint32_t> Patches::facingCorners(Facing& facing, const Patch& patch) const
{
    const auto index = static_cast<std::size_t>(&patch - patches.data());
    if (facing.starts[index] == unknown) {
        const std::size_t start = facing.corners.size();
        facing.corners.resize(start + patch.triangles.size() * 3);
        std::uint32_t* next = facing.corners.data() + start;
        for (const Triangle& triangle : patch.triangles) {
            // Writing first and keeping or not afterwards spares a branch that cannot be predicted.
            std::ranges::copy(triangle.corners, next);
            next += dot(triangle.normal, facing.eye) > triangle.offset * facing.nearness ? 3 : 0;
        }
        facing.corners.resize(static_cast<std::size_t>(next - facing.corners.data()));
        facing.starts[index] = static_cast<std::uint32_t>(start);
        facing.counts[index] = static_cast<std::uint32_t>(facing.corners.size() - start);
    }
    return std::span(facing.corners).subspan(facing.starts[index], facing.counts[index]);
}

void Patches::select(const Mat4& pose, const View& view, const Occlusion* occlusion, Sides sides, IndexList& indices,
                     std::vector<Piece>& pieces) const
{
    // Those that cross the picture's edge stay together: one clipped triangle slows down all that are sent with it.
    std::vector<std::tuple<bool, float, const Patch*, Bounds>> inView;
    // Most large meshes never move.
    if (placed.size() != patches.size() || std::memcmp(placedPose.m, pose.m, sizeof pose.m) != 0) {
        placedPose = pose;
        placed.clear();
        for (const Patch& patch : patches)
            placed.push_back(patch.bounds.transformed(pose));
    }
    for (std::size_t i = 0; i < patches.size(); ++i) {
        const Patch& patch = patches[i];
        const Bounds& bounds = placed[i];
        const Bounds reach{bounds.min - Vec3::one * swayMargin, bounds.max + Vec3::one * swayMargin};
        if (view.mayShow(reach) && !(occlusion && occlusion->hides(reach)))
            inView.emplace_back(view.holdsWhole(bounds), dot(bounds.center(), view.forward), &patch, reach);
    }
    std::ranges::sort(inView, {}, [](const auto& each) {
        return std::tuple(std::get<0>(each), std::get<1>(each), std::get<2>(each));
    });

    // The eye in the mesh's own space; that of an orthographic view is infinitely far back.
    const Mat4 toLocal = pose.inverse();
    const float side = sides == Sides::front ? 1.f : sides == Sides::back ? -1.f : 0.f;
    const Vec3 eye = (view.lens.orthographic ? toLocal.vector(-view.forward) : toLocal.point(view.position)) * side;
    const float nearness = view.lens.orthographic ? 0 : side;
    // One seen exactly edge-on covers no pixel, yet costs as much to send as one that shows: a top-down map sees
    // every upright wall so.
    const bool keepsAll = sides == Sides::both;

    // The view's sides in the mesh's own space, each moved out by the sway. The value at a point is the world's.
    std::array<View::Plane, 6> sidesHere;
    for (std::size_t i = 0; i < sidesHere.size(); ++i) {
        const auto& [normal, offset] = view.sides()[i];
        sidesHere[i] = {{dot(pose.column(0), normal), dot(pose.column(1), normal), dot(pose.column(2), normal)},
                        offset - dot(pose.column(3), normal) - swayMargin * normal.length()};
    }

    // Of a round picture, the distances from its middle across and up it, for a point in the mesh's own space.
    const auto alongPicture = [&](Vec3 axis) {
        return View::Plane{{dot(pose.column(0), axis), dot(pose.column(1), axis), dot(pose.column(2), axis)},
                           dot(view.position, axis) - dot(pose.column(3), axis)};
    };
    const View::Plane across = alongPicture(view.right);
    const View::Plane upward = alongPicture(view.up);
    const float discReach = view.disc + swayMargin;
    // Whether the box about the triangle's corners, across the picture, meets the disc.
    const auto meetsDisc = [&](const std::uint32_t* corners) {
        const auto gap = [&](const View::Plane& axis) {
            const float a = dot(axis.normal, positions[corners[0]]) - axis.offset;
            const float b = dot(axis.normal, positions[corners[1]]) - axis.offset;
            const float c = dot(axis.normal, positions[corners[2]]) - axis.offset;
            return std::max({std::min({a, b, c}), -std::max({a, b, c}), 0.f});
        };
        const float x = gap(across);
        const float y = gap(upward);
        return x * x + y * y <= discReach * discReach;
    };

    Facing* facing = keepsAll ? nullptr : &facingFor(eye, nearness);

    indices.resize(inView.size() * patchTriangles * 3);
    std::uint32_t* next = indices.data();
    pieces.clear();
    for (const auto& [whole, depth, patch, reach] : inView) {
        // A triangle that lies wholly beyond one side covers no pixel, yet it is shaded all the same, and it sends
        // all that are drawn with it down the rasteriser's slow way. Only the sides that cut the patch can hold one.
        std::array<const View::Plane*, 6> cutting{};
        std::size_t cuts = 0;
        if (!whole)
            for (std::size_t i = 0; i < sidesHere.size(); ++i)
                if (!holdsWhole(view.sides()[i], reach))
                    cutting[cuts++] = &sidesHere[i];
        const auto inPicture = [&](const std::uint32_t* corners) {
            bool keep = true;
            for (std::size_t i = 0; keep && i < cuts; ++i) {
                const auto& [normal, offset] = *cutting[i];
                keep = dot(normal, positions[corners[0]]) >= offset || dot(normal, positions[corners[1]]) >= offset ||
                       dot(normal, positions[corners[2]]) >= offset;
            }
            return keep;
        };
        // Of a round picture, a triangle that lies wholly outside the disc covers no pixel that shows. Only a patch
        // that reaches out of it can hold one.
        const auto keepAtRim = [&](const std::uint32_t* corners) {
            std::copy_n(corners, 3, next);
            next += meetsDisc(corners) && inPicture(corners) ? 3 : 0;
        };
        if (view.disc > 0 && !insideDisc(view, reach)) {
            if (keepsAll) {
                for (const Triangle& triangle : patch->triangles)
                    keepAtRim(triangle.corners);
            } else {
                const std::span<const std::uint32_t> turned = facingCorners(*facing, *patch);
                for (std::size_t i = 0; i < turned.size(); i += 3)
                    keepAtRim(&turned[i]);
            }
        } else if (keepsAll) {
            for (const Triangle& triangle : patch->triangles) {
                // Writing first and keeping or not afterwards spares a branch that cannot be predicted.
                std::ranges::copy(triangle.corners, next);
                next += inPicture(triangle.corners) ? 3 : 0;
            }
        } else if (const std::span<const std::uint32_t> turned = facingCorners(*facing, *patch); cuts == 0) {
            next = std::ranges::copy(turned, next).out;
        } else {
            for (std::size_t i = 0; i < turned.size(); i += 3) {
                std::copy_n(&turned[i], 3, next);
                next += inPicture(&turned[i]) ? 3 : 0;
            }
        }
        pieces.push_back({reach, static_cast<std::size_t>(next - indices.data()), !whole});
    }
    indices.resize(static_cast<std::size_t>(next - indices.data()));
}

} // namespace engine
