#include "engine/render/gpu/Patches.h"
#include "engine/mesh/Mesh.h"
#include "engine/render/View.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <tuple>

namespace engine {
namespace {

using Sides = Patches::Sides;

struct Selection {
    std::vector<std::uint32_t> indices;
    std::vector<std::size_t> ends;

    bool operator==(const Selection&) const = default;
};

// Rolling ground of one-unit cells, with a ridge across, so that eyes on either side see different triangles.
Mesh rollingGround(int cells)
{
    Mesh ground;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const float height = std::sin(static_cast<float>(x) * 0.9f) * 1.5f + (z == cells / 2 ? 4.f : 0.f);
            ground.vertices.push_back({{static_cast<float>(x), height, static_cast<float>(z)}});
        }
    const auto at = [&](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
    auto& indices = ground.surfaces.emplace_back().indices;
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x)
            indices.insert(indices.end(),
                           {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
    return ground;
}

Selection select(const Patches& patches, const Mat4& pose, const View& view, Sides sides)
{
    IndexList indices;
    std::vector<Patches::Piece> pieces;
    patches.select(pose, view, nullptr, sides, indices, pieces);
    Selection chosen{{indices.begin(), indices.end()}, {}};
    for (const Patches::Piece& piece : pieces)
        chosen.ends.push_back(piece.end);
    return chosen;
}

// What was worked out for an eye or a pose seen before is used again; whatever the order of the views and poses, and
// however many come between, each chooses exactly what a mesh cut up anew would choose for it.
TEST(PatchesTest, ViewsSeenAgainChooseWhatTheyChoseTheFirstTime)
{
    const Mesh ground = rollingGround(40);
    const auto& indices = ground.surfaces.front().indices;
    const Patches patches(ground.vertices, indices);

    const View::Lens near{false, {1.2f, 0.7f}, 0.1f, 500};
    const View::Lens map{true, {30, 30}, 0.1f, 500};
    const Quat down = Quat::lookRotation(Vec3::down, Vec3::forward);
    struct Case {
        View view;
        Mat4 pose;
        Sides sides;
    };
    const std::vector<Case> cases{
        {View({20, 3, -5}, Quat::euler(10, 0, 0), near), Mat4::pose({}), Sides::front},
        {View({20, 3, -5}, Quat::euler(10, 60, 0), near), Mat4::pose({}), Sides::front},
        {View({20, 80, 20}, down, map), Mat4::pose({}), Sides::front},
        {View({20, 3, 45}, Quat::euler(10, 180, 0), near), Mat4::pose({}), Sides::front},
        {View({20, 3, -5}, Quat::euler(10, 0, 0), near), Mat4::pose({}), Sides::back},
        {View({20, 3, -5}, Quat::euler(10, 0, 0), near), Mat4::pose({0, 0.5f, 0}), Sides::front},
        {View({20, 3, -5}, Quat::euler(10, 0, 0), near), Mat4::pose({}, {}, {-1, 1, 1}), Sides::front},
        {View({5, 2, 20}, Quat::euler(5, 90, 0), near), Mat4::pose({}), Sides::front},
        {View({20, 3, -5}, Quat::euler(10, 0, 0), near), Mat4::pose({}), Sides::both},
    };
    std::vector<Selection> fresh;
    for (const Case& each : cases)
        fresh.push_back(select(Patches(ground.vertices, indices), each.pose, each.view, each.sides));
    EXPECT_NE(fresh[0], fresh[3]);
    EXPECT_NE(fresh[0], fresh[4]);

    // More distinct eyes than are kept, over and over, the map's among them in every other turn.
    for (const std::size_t index : {0, 1, 2, 0, 0, 3, 2, 4, 5, 2, 6, 7, 0, 2, 8, 1, 3, 4, 5, 6, 7, 8, 0})
        EXPECT_EQ(select(patches, cases[index].pose, cases[index].view, cases[index].sides), fresh[index])
            << "view " << index;
}

// Of what a view holds, the front and the back each get exactly the triangles that turn that way to its eye: near the
// ridge, on a flat, with the eye in the flat's own plane or a hair above it, through an orthographic lens, and from
// below.
TEST(PatchesTest, SidesChooseTheTrianglesThatTurnThatWay)
{
    Mesh ground = rollingGround(40);
    for (Vertex& vertex : ground.vertices)
        if (vertex.position.x >= 24)
            vertex.position.y = 2;
    const auto& indices = ground.surfaces.front().indices;
    const Patches patches(ground.vertices, indices);

    const View::Lens near{false, {1.2f, 0.7f}, 0.1f, 500};
    const View::Lens map{true, {30, 30}, 0.1f, 500};
    const std::vector<View> views{View({20, 3, -5}, Quat::euler(10, 0, 0), near),
                                  View({20, 3, 45}, Quat::euler(10, 180, 0), near),
                                  View({34, 2, -3}, Quat::euler(0, 20, 0), near),
                                  View({34, std::nextafter(2.f, 3.f), -3}, Quat::euler(0, 20, 0), near),
                                  View({-30, 10, 20}, Quat::euler(15, 90, 0), near),
                                  View({20, 80, 20}, Quat::lookRotation(Vec3::down, Vec3::forward), map),
                                  View({20, -6, 20}, Quat::euler(-30, 0, 0), near)};
    const auto turned = [&](const std::uint32_t* corner, const View& view, float side) {
        const Vec3 a = ground.vertices[corner[0]].position;
        const Vec3 normal = cross(ground.vertices[corner[1]].position - a, ground.vertices[corner[2]].position - a);
        const Vec3 eye = (view.lens.orthographic ? -view.forward : view.position) * side;
        return dot(normal, eye) > dot(normal, a) * (view.lens.orthographic ? 0 : side);
    };
    int mixed = 0;
    for (std::size_t index = 0; index < views.size(); ++index) {
        const View& view = views[index];
        const Selection all = select(patches, Mat4::pose({}), view, Sides::both);
        for (const auto& [sides, side] : {std::pair(Sides::front, 1.f), std::pair(Sides::back, -1.f)}) {
            std::vector<std::uint32_t> expected;
            for (std::size_t i = 0; i < all.indices.size(); i += 3)
                if (turned(&all.indices[i], view, side))
                    expected.insert(expected.end(), &all.indices[i], &all.indices[i] + 3);
            const Selection chosen = select(patches, Mat4::pose({}), view, sides);
            EXPECT_EQ(chosen.indices, expected) << "view " << index << (side > 0 ? " front" : " back");
            mixed += !expected.empty() && expected.size() < all.indices.size();
        }
    }
    EXPECT_GT(mixed, 6);
}

// A round map leaves out the triangles of its rim's patches that lie wholly outside its disc, and keeps every one that
// reaches into it: turned with the player, over a mesh that is moved, turned and scaled, of one face or of two.
TEST(PatchesTest, ARoundMapLeavesOutOnlyTrianglesWhollyOutsideItsDisc)
{
    const Mesh ground = rollingGround(60);
    const Patches patches(ground.vertices, ground.surfaces.front().indices);
    // From the middle of the picture to the nearest point of the triangle, across it.
    const auto distanceAcross = [](const View& view, std::array<Vec3, 3> corners) {
        std::array<Vec2, 3> at;
        for (std::size_t i = 0; i < 3; ++i)
            at[i] = {dot(corners[i] - view.position, view.right), dot(corners[i] - view.position, view.up)};
        const auto side = [&](std::size_t i) {
            const Vec2 a = at[i];
            const Vec2 b = at[(i + 1) % 3];
            return (b.x - a.x) * -a.y - (b.y - a.y) * -a.x;
        };
        if ((side(0) >= 0 && side(1) >= 0 && side(2) >= 0) || (side(0) <= 0 && side(1) <= 0 && side(2) <= 0))
            return 0.f;
        float nearest = infinity;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec2 a = at[i];
            const Vec2 edge = at[(i + 1) % 3] - a;
            const float along = clamp(-(a.x * edge.x + a.y * edge.y) / (edge.x * edge.x + edge.y * edge.y), 0, 1);
            const Vec2 closest = a + edge * along;
            nearest = std::min(nearest, std::hypot(closest.x, closest.y));
        }
        return nearest;
    };

    const View::Lens map{true, {14, 14}, -120, 400};
    for (const auto& [yaw, pose, sides] :
         {std::tuple{0.f, Mat4::pose({}), Sides::front}, std::tuple{37.f, Mat4::pose({}), Sides::front},
          std::tuple{-120.f, Mat4::pose({-9, 1, 4}, Quat::euler(0, 25, 0), {1.3f, 1, 0.8f}), Sides::front},
          std::tuple{-120.f, Mat4::pose({-9, 1, 4}, Quat::euler(0, 25, 0), {1.3f, 1, 0.8f}), Sides::both}}) {
        SCOPED_TRACE(sides == Sides::both ? "both faces" : "front faces");
        View view({24, 40, 27}, Quat::euler(90, yaw, 0), map);
        const Selection square = select(patches, pose, view, sides);
        view.disc = 14;
        const Selection round = select(patches, pose, view, sides);
        const auto corners = [&](const std::uint32_t* index) {
            return std::array<Vec3, 3>{pose.point(ground.vertices[index[0]].position),
                                       pose.point(ground.vertices[index[1]].position),
                                       pose.point(ground.vertices[index[2]].position)};
        };
        std::set<std::array<std::uint32_t, 3>> kept;
        for (std::size_t i = 0; i < round.indices.size(); i += 3)
            kept.insert({round.indices[i], round.indices[i + 1], round.indices[i + 2]});
        int left = 0;
        int farOut = 0;
        for (std::size_t i = 0; i < square.indices.size(); i += 3) {
            const float away = distanceAcross(view, corners(&square.indices[i]));
            const bool isKept = kept.contains({square.indices[i], square.indices[i + 1], square.indices[i + 2]});
            left += !isKept;
            // Beyond the disc by more than the sway and a cell's breadth, none of its box can reach in.
            farOut += away > 14 + 0.5f + 2;
            if (isKept)
                EXPECT_LE(away, 14 + 0.5f + 2) << "yaw " << yaw << ", triangle " << i / 3;
            else
                EXPECT_GT(away, 14) << "yaw " << yaw << ", triangle " << i / 3;
        }
        EXPECT_EQ(countOf(kept) + left, countOf(square.indices) / 3) << "yaw " << yaw;
        EXPECT_GT(farOut, 50) << "yaw " << yaw;
    }
}

} // namespace
} // namespace engine
