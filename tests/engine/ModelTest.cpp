/*
 * Builds meshes from recipe text and checks them by measuring: open edges, signed volume, bounds
 * and triangle counts. Shape tests turn a recipe straight into a mesh, while scene tests load
 * objects and look up the renderers, colliders and children that the model gave them. Walking and
 * scattering tests then use such scenes as a game would. The last test feeds in wrong recipes and
 * compares the error text.
 */
#include "engine/mesh/Model.h"
#include "engine/content/Content.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

#include <map>

namespace {

using testing::HasSubstr;

// Measuring tools for the tests below. They look only at positions and winding, so they work on
// drawn meshes and on collision meshes alike.
class ModelTest : public EngineTest {
protected:
    // The name given to the parser turns up in error messages, which the test of wrong recipes
    // relies on.
    static Asset<Mesh> build(const std::string& recipe) { return Asset<Mesh>::from(Node::parse(recipe, "model.yaml")); }

    // Visits each surface's indices in threes, in winding order. The surfaces share the mesh's one
    // vertex array, and an index count that is no multiple of three would read past the end.
    template <class Visit>
    static void forTriangles(const Mesh& mesh, Visit visit)
    {
        for (const Mesh::Surface& surface : mesh.surfaces)
            for (std::size_t i = 0; i < surface.indices.size(); i += 3)
                visit(mesh.vertices[surface.indices[i]].position, mesh.vertices[surface.indices[i + 1]].position,
                      mesh.vertices[surface.indices[i + 2]].position);
    }

    // The edges that no triangle runs back along.
    static std::vector<std::pair<Vec3, Vec3>> openEdges(const Mesh& mesh)
    {
        // Keyed by position rather than index, so that vertices doubled along a crease still
        // match. A triangle adds 1 to each edge it runs along and takes 1 from the reverse; a
        // neighbour wound the same way runs back along it and brings both to 0. A lone triangle
        // therefore leaves three open edges. Positions must agree exactly, as nothing is rounded.
        std::map<std::array<float, 6>, int> balance;
        forTriangles(mesh, [&](Vec3 a, Vec3 b, Vec3 c) {
            for (const auto& [p, q] : {std::pair{a, b}, {b, c}, {c, a}}) {
                ++balance[{p.x, p.y, p.z, q.x, q.y, q.z}];
                --balance[{q.x, q.y, q.z, p.x, p.y, p.z}];
            }
        });
        std::vector<std::pair<Vec3, Vec3>> edges;
        for (const auto& [e, count] : balance)
            if (count > 0)
                edges.push_back({{e[0], e[1], e[2]}, {e[3], e[4], e[5]}});
        return edges;
    }

    // Adds up the signed tetrahedra between each triangle and the origin. For a closed mesh the
    // sum does not depend on where the origin lies: it is positive when the faces look outward and
    // negative when they look inward. For an open mesh the number means little, so check the edges
    // first.
    static float volume(const Mesh& mesh)
    {
        float sum = 0;
        forTriangles(mesh, [&](Vec3 a, Vec3 b, Vec3 c) { sum += dot(a, cross(b, c)) / 6; });
        return sum;
    }

    static void expectNear(Vec3 actual, Vec3 expected)
    {
        EXPECT_LT(distance(actual, expected), 0.02f) << toText(actual);
    }
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward)
{
    // Expected volumes follow from the sizes. The capsule's height of 4 includes its caps: a ball
    // of 4.19 and a cylinder 2 high of 6.28 make 10.47. The negative scale gives a box of 2, and
    // mirroring in x and z makes four of them, 8 in all; a mirrored copy with its winding left as
    // it was would count negative. The two extruded outlines run in opposite directions, and both
    // must face outward.
    const std::pair<const char*, float> volumes[] = {
        {"{box: [1, 2, 3]}", 6},
        {"{box: 2, bevel: 0.2}", 7.5f},
        {"{box: 1, scale: [-1, 2, 1], at: [2, 0, 0], mirror: [x, z]}", 8},
        {"{box: [1, 4, 1], bend: [40, 40], twist: 30, cuts: 12}", 4},
        {"{box: [1, 1, 3], taper: 0, axis: z}", 1},
        {"{wedge: [1, 2, 3]}", 3},
        {"{sphere: 1, detail: 3, rough: 0.05}", 4.15f},
        {"{cylinder: [1, 2], sides: 64, axis: x, cuts: 3, rough: 0.02}", 6.28f},
        {"{cone: [1, 3], sides: 64}", 3.14f},
        {"{dome: 1, sides: 64}", 2.09f},
        {"{capsule: [1, 4], sides: 64}", 10.47f},
        {"{lathe: [[1, 1], [2, 1], [2, 0], [1, 0], [1, 1]], sides: 64}", 9.42f},
        {"{loft: [[0, 0, 0], [3, 2, 1], [4, 2, 1, 5]], sides: 4}", 4},
        {"{tube: [[0, 0, 0], [0, -5, 0], [3, -9, 0]], radius: 0.5, sides: 32, curve: 4}", 7.85f},
        {"{torus: [3, 0.5], sides: 32, segments: 64}", 14.8f},
        {"{torus: [3, 0.5], sides: 32, arc: 180, axis: x}", 7.3f},
        {"{extrude: [[0, 0], [1, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], depth: 2}", 6},
        {"{extrude: [[0, 0], [0, 2], [2, 0]], depth: 1, axis: x, bevel: 0.05}", 2},
        {"{hull: [[0, 0, 0], [3, 0, 0], [0.1, 0.1, 0.1], [0, 2, 0], [0, 0, 1], [1, 0, 0]]}", 1},
    };
    for (const auto& [recipe, expected] : volumes) {
        SCOPED_TRACE(recipe);
        const auto mesh = build(recipe);
        EXPECT_THAT(openEdges(*mesh), testing::IsEmpty());
        // The 6 percent leaves room for facets and roughness, yet a mesh turned inside out still
        // fails by its sign.
        EXPECT_NEAR(volume(*mesh), expected, expected * 0.06f);
    }
}

TEST_F(ModelTest, PartsLieWhereTheGuideSays)
{
    // The bent strip is 3.14 long and turns through 90 degrees, so its arc has a radius of 2 and
    // ends 2 up and 2 back. In the repeated box, the second copy is centred 3 higher and twice as
    // large, which takes the bounds to 7 in x and 5 in y.
    const std::pair<const char*, Bounds> cases[] = {
        {"{box: [2, 4, 2], on: [1, 1, 0], turn: [90, 0, 0]}", {{0, 0, 0}, {2, 2, 4}}},
        {"{box: 1, from: [1, 0, 0], to: [4, 0, 0]}", {{1, -0.5f, -0.5f}, {4, 0.5f, 0.5f}}},
        {"{box: [0.01, 3.14, 0.01], bend: [0, -90], on: 0}", {{0, 0, -2}, {0, 2, 0}}},
        {"{extrude: [[0, 0], [3, 0], [0, 1]], depth: 2, axis: x}", {{-1, 0, 0}, {1, 1, 3}}},
        {"{torus: [2, 0.01], arc: 180, axis: z}", {{-2, 0, 0}, {2, 2, 0}}},
        {"{torus: [2, 0.01], arc: 180, axis: x}", {{0, 0, -2}, {0, 2, 2}}},
        {"{box: 2, at: [5, 0, 0], repeat: {count: 2, step: [0, 3, 0], scale: 2}}", {{3, -1, -2}, {7, 5, 2}}},
        {"{box: 2, at: [0, 0, 3], ring: {count: 3, arc: 180}}", {{-4, -1, -1}, {4, 1, 4}}},
        {"{stairs: [2, 3, 6]}", {{-1, 0, 0}, {1, 3, 6}}},
    };
    for (const auto& [recipe, expected] : cases) {
        SCOPED_TRACE(recipe);
        expectNear(build(recipe)->bounds().min, expected.min);
        expectNear(build(recipe)->bounds().max, expected.max);
    }
}

TEST_F(ModelTest, GroupsPaintOnlyWhatIsUnpainted)
{
    const auto mesh = build("{color: [000000, 0000ff], glow: 1, shade: 0, feet: 0, parts: "
                            "[{box: 2, color: [1, 0, 0], glow: 0}, {box: 2, at: [5, 0, 0]}]}");
    for (const Vertex& vertex : mesh->vertices) {
        // The first box spans x from -1 to 1 and the second from 4 to 6, so 2 divides them.
        const bool own = vertex.position.x < 2;
        EXPECT_EQ(vertex.color.toColor(), own ? Color::red : vertex.position.y > 0 ? Color::blue : Color::black);
        // The glow of a part is carried in uv.x.
        EXPECT_EQ(vertex.uv.x, own ? 0 : 1);
    }
}

TEST_F(ModelTest, JointsBecomeChildrenAtTheirPivots)
{
    load(R"(objects:
      - name: beast
        model:
          parts:
            - {box: 1, solid: hull}
            - {joint: leg, at: [1, 2, 3], turn: 90, mirror: [z, x], parts: [{joint: shin, box: 1, on: [0, 0, 1]}]}
            - {joint: horn, repeat: {count: 2, step: [0, 1, 0]}})");
    expectNear(at("beast/legFL").position(), {-1, 2, -3});
    // The leg's turn of 90 carries the shin's offset from z to x: (1, 2, 3) plus (1, 0, 0).
    expectNear(at("beast/legBR/shin").position(), {2, 2, 3});
    // In the leg mirrored in both axes the shin stands at (-2, 2, -3). Its box rests on that
    // point, so the centre is half a unit higher.
    expectNear(at("beast/legFL/shin").get<MeshRenderer>()->bounds().center(), {-2, 2.5f, -3});
    expectNear(at("beast/horn2").position(), {0, 1, 0});
    // Just the plain box's 12 triangles: what belongs to a joint is drawn by the joint's own
    // object.
    EXPECT_EQ(at("beast").get<MeshRenderer>()->mesh()->triangleCount(), 12);
    EXPECT_NEAR(volume(*at("beast").get<MeshCollider>()->mesh()), 1, 0.01f);
    EXPECT_FALSE(at("beast/legFL/shin").get<MeshCollider>());
}

// A box round a slanting strut or a turned slab, taken in the model's frame, would stop shots and walkers in open air.
TEST_F(ModelTest, ASolidBoxTurnsWithItsPart)
{
    // A box along the world's axes round the first strut would hold about 24.5 instead of 6. The
    // strut from (0, 0, 0) to (3, 4, 0) is 5 long and 1 by 1 across. The crossed pair gets one box
    // of 4 by 1 by 4 in the frame of its group, hence 16.
    const std::pair<const char*, float> volumes[] = {
        {"{box: [1, 1, 6], turn: [0, 45, 0], solid: box}", 6},
        {"{box: 1, from: [0, 0, 0], to: [3, 4, 0], solid: box}", 5},
        {"{box: [1, 4, 1], on: [2, 0, 1], turn: [30, 0, 20], scale: [1, 2, 1], solid: box}", 8},
        {"{box: [2, 1, 1], turn: 30, scale: [-1, 1, 1], at: [3, 0, 0], mirror: x, solid: box}", 4},
        {"{parts: [{box: [1, 1, 4]}, {box: [4, 1, 1]}], turn: [0, 45, 10], solid: box}", 16},
        {"{cylinder: [1, 4], sides: 4, turn: [0, 0, 45], solid: box}", 8},
    };
    for (const auto& [recipe, expected] : volumes) {
        SCOPED_TRACE(recipe);
        load(fmt::format("objects: [{{name: part, model: {}}}]", recipe));
        const auto solid = at("part").get<MeshCollider>()->mesh();
        EXPECT_THAT(openEdges(*solid), testing::IsEmpty());
        EXPECT_NEAR(volume(*solid), expected, 0.01f);
    }
}

TEST_F(ModelTest, AModelReplacesTheTemplatesOwn)
{
    Content::addFile("templates/beast.yaml", "model: {parts: [{joint: horn, cone: 1}, {joint: head, box: 1}]}");
    load("objects: [{use: beast, model: {joint: head, wedge: 1}}]");
    // The template's horn remains as an object, but its renderer has no mesh left.
    EXPECT_FALSE(at("beast/horn").get<MeshRenderer>()->mesh());
    EXPECT_EQ(at("beast/head").get<MeshRenderer>()->mesh()->triangleCount(), 8);
}

TEST_F(ModelTest, ChunksDivideWhatIsDrawnButNotWhatIsSolid)
{
    load("objects: [{name: land, model: {ground: 100, chunk: 50}}]");
    int drawn = 0;
    for (const auto& renderer : at("land").getAllBelow<MeshRenderer>()) {
        drawn += renderer->mesh()->triangleCount();
        EXPECT_LT(renderer->bounds().size().x, 70);
    }
    // The sum over the chunks equals the undivided collider's count, so no triangle is lost or
    // drawn twice at a seam.
    EXPECT_EQ(drawn, 800);
    EXPECT_EQ(at("land").get<MeshCollider>()->mesh()->triangleCount(), 800);
}

TEST_F(ModelTest, AWalkerGetsThroughDoorsAndJoinsButNotWalls)
{
    // The two canyons meet at z = -15.5 with open ends. The room spans z from -1 to 11 and the
    // corridor starts at 11.5, so the walker has to cross a seam, two doors and a joint.
    load(R"(objects:
      - model: {canyon: [[0, 0, -70], [0, 0, -15.5, open]]}
      - {model: {canyon: [[0, 0, 0, open], [0, 0, 60]], seed: 1, pads: [[0, 0, 22, 12]]}, at: [0, 0, -15.5]}
      - model:
          at: [0, 0.1, 5]
          parts:
            - {room: [12, 8, 12], doors: [north, south]}
            - {corridor: [[0, 0, 6.5], [0, 0, 12], [0, 2, 20]]}
      - {name: walker, at: [0, 3, -60], components: {CharacterController: {}}})");
    // Moves 0.2 along the direction in each frame, with a steady pull down that keeps the walker
    // on the floor.
    const auto walk = [&](Vec3 direction, int frames) {
        for (; frames > 0; --frames)
            at("walker").get<CharacterController>()->move(direction * 0.2f + Vec3::down * 0.1f);
        return at("walker").position();
    };
    // 400 frames make 80 units, from -60 to 20 when nothing blocks the way. Beyond 17 the walker
    // is on the corridor's slope.
    EXPECT_GT(walk(Vec3::forward, 400).z, 17);
    EXPECT_LT(walk(Vec3::right, 50).x, 4);
    walk(Vec3::forward, 100);
    const Vec3 atCliff = walk(Vec3::right, 400);
    EXPECT_LT(atCliff.x, 25);
    // Neither fallen through the floor nor up on the cliff.
    EXPECT_NEAR(atCliff.y, 2, 4);
}

TEST_F(ModelTest, LandHasNoHoles)
{
    const auto cave = build("{cave: [[[0, 0, 0], [10, 4, 40], [0, 0, 70, 30]], [[10, 4, 40], [50, 0, 45]]]}");
    EXPECT_THAT(openEdges(*cave), testing::IsEmpty());
    // A cave is seen from inside, so its faces look inward and the volume is negative.
    EXPECT_LT(volume(*cave), 0);
    const auto island = build("{island: 30, hills: [[0, 0, 10, 5]]}");
    EXPECT_THAT(openEdges(*island), testing::IsEmpty());
    EXPECT_GT(volume(*island), 0);
    const auto fork = build("{canyon: [[[0, 0, 0], [0, 0, 60], [-30, 0, 120]], [[0, 0, 60], [30, 0, 120, 60]]]}");
    for (const auto& edge : openEdges(*fork))
        EXPECT_LT(edge.first.y, -5) << "only the back of the cliffs may end, far below the floor";
}

TEST_F(ModelTest, OpenEndsShareOneCrossSection)
{
    for (const std::string shape : {"canyon", "cave"}) {
        // Builds the land, moves its open edges into the frame of the given end, and keeps those
        // that lie in the plane of the cut, where z is 0. The yaw must match the path there: the
        // first path ends along (20, 20), hence 45 degrees.
        const auto section = [&](const std::string& paths, Vec3 end, float yaw) {
            std::vector<std::pair<Vec3, Vec3>> cut;
            const Mat4 toEnd = Mat4::pose(end, Quat::euler(0, yaw, 0)).inverse();
            for (const auto& [a, b] : openEdges(*build("{" + shape + ": " + paths + "}")))
                if (const Vec3 p = toEnd.point(a), q = toEnd.point(b); std::abs(p.z) + std::abs(q.z) < 0.02f)
                    cut.push_back({p, q});
            return cut;
        };
        const auto bend =
            section("[[0, 0, 0], [20, 5, 50, 50], [50, 8, 90], [70, 8, 110, open]], seed: 3", {70, 8, 110}, 45);
        const auto clearing =
            section("[[[0, 2, 0, open], [0, 0, 70]], [[0, 0, 70, 80]], [[0, 0, 70], [70, 0, 70, open]]]", {0, 2, 0}, 0);
        // Without enough edges the loops below would compare nothing and pass.
        ASSERT_GT(std::min(bend.size(), clearing.size()), 10u);
        // Compared both ways, since a piece found in just one section would go unnoticed from the
        // other side.
        for (const auto& [one, other] : {std::pair{bend, clearing}, {clearing, bend}}) {
            for (const auto& [point, unused] : one) {
                float gap = infinity;
                for (const auto& [a, b] : other)
                    gap = std::min(gap, distance(point, lerp(a, b, dot(point - a, b - a) / (b - a).lengthSquared())));
                EXPECT_LT(gap, 0.02f) << shape << " at " << toText(point);
            }
        }
    }
}

TEST_F(ModelTest, ScatterKeepsItsRulesAndRepeats)
{
    Content::addFile("templates/post.yaml", "model: {box: 1}");
    const std::string scene = R"(objects:
      - {name: crate, at: [100, 0, 30], onGround: 1, model: {box: 1, solid: true}}
      - name: land
        at: [100, 10, 0]
        model: {ground: 100, roll: 0, hills: [[-30, 0, 15, 20]], pads: [[0, 3, 30, 4]]}
        scatter:
          - {template: post, count: 40, spacing: 5, height: [-1, 0.01], avoid: [[0, -50, 0, 50, 10]]}
          - {model: {box: 1, solid: true}, count: 25, layer: Clip60})";
    const auto posts = [&] {
        load(scene);
        std::vector<Vec3> places;
        for (const auto& child : at("land/scatter").children())
            if (child->name() == "post")
                places.push_back(child->position());
        return places;
    };
    const auto first = posts();
    // Advances the shared random numbers between the two loads, so a scatter that drew from them
    // would come out differently.
    Random::value();
    EXPECT_EQ(posts(), first);
    ASSERT_EQ(first.size(), 40u);
    for (const Vec3 place : first) {
        EXPECT_NEAR(place.y, 10, 0.02f);
        EXPECT_GE(std::abs(place.x - 100), 10);
        // The count includes the place itself, so 1 means that no other post is nearer than 5.
        EXPECT_EQ(std::ranges::count_if(first, [&](Vec3 other) { return distance(place, other) < 5; }), 1);
    }
    int merged = 0;
    for (const auto& collider : at("land/scatter").getAllBelow<MeshCollider>()) {
        merged += collider->mesh()->triangleCount();
        EXPECT_EQ(collider->object().layer(), Layer::named("Clip60"));
    }
    EXPECT_EQ(merged, 25 * 12);
    // The land lies at 10, its pad 3 higher, and the crate asks for 1 above the ground: 14. The
    // crate is listed before the land, and must find it all the same.
    expectNear(at("crate").position(), {100, 14, 30});
}

TEST_F(ModelTest, WrongRecipesSayWhereAndWhat)
{
    Content::addFile("models/loop.yaml", "parts: [{model: loop}]");
    Content::addFile("models/knot.yaml", "parts: [{use: knot}]");
    const std::pair<const char*, const char*> cases[] = {
        {"parts:\n  - {bx: 1}", "model.yaml:2: unknown key 'bx'; did you mean 'box'?"},
        {"{box: 1, sides: 3}", "unknown key 'sides'"},
        {"{box: 1, cone: 1}", "one shape"},
        {"{color: white}", "needs a shape"},
        {"{box: [1, 0, 1]}", "above 0"},
        {"{sphere: 1, detail: 9}", "0 to 4"},
        {"{hull: [[0, 0, 0], [1, 0, 0], [0, 1, 0], [1, 1, 0]]}", "one plane"},
        {"{extrude: [[0, 0], [2, 2], [2, 0], [0, 2]], depth: 1}", "crosses itself"},
        {"{canyon: [[0, 0, 0], [0, 0, 9, open], [0, 0, 20]]}", "only the ends"},
        {"{ground: 100000}", "too many facets"},
        {"{room: 5, doors: north}", "does not fit"},
        {"{model: loop}", "uses itself"},
        {"{model: knot}", "uses itself"},
    };
    // Binding the recipe gives a callable without arguments, which ThrowsMessage needs in order to
    // make the call itself.
    for (const auto& [recipe, message] : cases)
        EXPECT_THAT(std::bind(build, recipe), testing::ThrowsMessage<ContentError>(HasSubstr(message))) << recipe;
}

} // namespace
