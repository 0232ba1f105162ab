#include "DrawingTest.h"

#include "engine/render/RenderStats.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

TEST_F(DrawingTest, SolidsHideWhatIsBehindAndSeeThroughSurfacesBlendFarToNear)
{
    auto veil = [](Color color) {
        auto material = paint(color.withAlpha(0.5f));
        material->blended = true;
        return material;
    };
    addSquare({-5, 5, 5}, 4, paint(Color::red));
    addSquare({-5, 5, 9}, 8, paint(Color::green));
    addSquare({-5, 5, 7}, 2, veil(Color::blue));
    addSquare({5, 5, 5}, 4, veil(Color::red));
    addSquare({5, 5, 9}, 4, veil(Color::blue));
    addSquare({5, -5, 9}, 4, paint(Color::green));
    addSquare({5, -5, 5}, 4, paint(Color::red.withAlpha(0.5f), Shader::additive));
    addSquare({-5, -5, 5}, 4, paint(Color::red));
    addSquare({-5, -5, 9}, 4, paint(Color::blue)).material().onTop = true;

    EXPECT_THAT(seenAt(-5, 5), Shows(Color::red));
    EXPECT_THAT(seenAt(-8, 5), Shows(Color::green));
    EXPECT_THAT(seenAt(5, 5), Shows(Color{0.5f, 0, 0.25f}));
    EXPECT_THAT(seenAt(5, -5), Shows(Color{0.5f, 1, 0}));
    EXPECT_THAT(seenAt(-5, -5), Shows(Color::blue));
}

TEST_F(DrawingTest, OnlyFrontsShowAlsoInAMirrorWhetherTheMeshIsSmallOrLarge)
{
    addLight(Light::Kind::sun, Vec3::forward);
    for (const std::uint32_t cells : {1u, 20u}) {
        MeshRenderer& wall = addSquare({0, 0, 5}, 8, paint(Color::grey, Shader::lit), square(cells));
        const Color front = seenAt(1, 1);
        EXPECT_GT(front.r, 0.5f);
        wall.object().setLocalScale({-8, 8, 8});
        EXPECT_THAT(seenAt(1, 1), Shows(front));
        wall.object().setLocalScale({8, 8, -8});
        EXPECT_THAT(seenAt(1, 1), Shows(Color::black));
        wall.material().twoSided = true;
        EXPECT_GT(seenAt(1, 1).r, 0.1f);
        wall.setEnabled(false);
    }
}

// Each triangle has corners of its own, as built faces do; the quads alternate red and green.
Asset<Mesh> checkerOfLooseTriangles(int cells)
{
    auto mesh = Asset<Mesh>::make();
    auto& indices = mesh->surfaces.emplace_back().indices;
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            const Color32 color = Color32::from((row + column) % 2 ? Color::red : Color::green);
            const auto corner = [&](int x, int y) {
                const Vec2 at = Vec2{static_cast<float>(column + x), static_cast<float>(row + y)} / cells;
                indices.push_back(static_cast<std::uint32_t>(mesh->vertices.size()));
                mesh->vertices.push_back({toVec3(at - Vec2{0.5f, 0.5f}), Vec3::back, color});
            };
            for (const auto& [x, y] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 0}, {0, 1}, {1, 1}})
                corner(x, y);
        }
    mesh->changed();
    return mesh;
}

// Also once the mesh is edited, and sent again.
TEST_F(DrawingTest, CornersThatTrianglesShareKeepTheirOwnFaceWhetherTheMeshIsSmallOrLarge)
{
    for (const int cells : {2, 16}) {
        constexpr float size = 16;
        const Asset<Mesh> mesh = checkerOfLooseTriangles(cells);
        MeshRenderer& checker = addSquare({0, 0, 5}, size, paint(Color::white), mesh);
        for (const bool edited : {false, true}) {
            if (edited) {
                for (Vertex& vertex : mesh->vertices)
                    std::swap(vertex.color.r, vertex.color.g);
                mesh->changed();
            }
            for (const auto& [row, column] : {std::pair{0, 0}, {0, 1}, {1, 0}, {cells - 1, cells - 2}}) {
                const float step = size / static_cast<float>(cells);
                const Color expected = ((row + column) % 2 != 0) != edited ? Color::red : Color::green;
                EXPECT_THAT(seenAt(-size / 2 + (column + 0.5f) * step, -size / 2 + (row + 0.5f) * step),
                            Shows(expected))
                    << cells << " cells, at " << row << ", " << column << (edited ? ", edited" : "");
            }
        }
        checker.setEnabled(false);
    }
}

TEST_F(DrawingTest, EqualItemsShareACallAndWhatIsOutOfViewIsNotSent)
{
    Picture::ofScreen();
    const RenderStats empty = RenderStats::lastFrame();
    const auto mesh = square();
    const auto material = paint(Color::white);
    for (float x = -98; x < 100; x += 4)
        addSquare({x, 0, 5}, 2, material, mesh).tint = x == 2 ? Color::red : Color::green;

    EXPECT_THAT(seenAt(2, 0), Shows(Color::red));
    EXPECT_THAT(seenAt(6, 0), Shows(Color::green));
    EXPECT_EQ(RenderStats::lastFrame().drawCalls, empty.drawCalls + 1);
    EXPECT_EQ(RenderStats::lastFrame().triangles, empty.triangles + 6 * 2);

    addSquare({0, 0, 9}, 400, paint(Color::blue), square(100));
    EXPECT_THAT(seenAt(9, 9), Shows(Color::blue));
    EXPECT_LT(RenderStats::lastFrame().triangles, 1000);
}

// Square on to the view it fills the picture; stood on its edge, it covers no pixel and is not sent at all.
TEST_F(DrawingTest, ALargeMeshSeenExactlyEdgeOnIsNotSent)
{
    Picture::ofScreen();
    const int empty = RenderStats::lastFrame().triangles;
    const Asset<Mesh> mesh = square(20);
    MeshRenderer& wall = addSquare({0, 0, 5}, 20, paint(Color::blue), mesh);
    EXPECT_THAT(seenAt(3, 3), Shows(Color::blue));
    EXPECT_EQ(RenderStats::lastFrame().triangles, empty + 20 * 20 * 2);

    for (Vertex& vertex : mesh->vertices)
        vertex.position = {0, vertex.position.y, vertex.position.x};
    mesh->changed();
    EXPECT_THAT(seenAt(3, 3), Shows(Color::black));
    EXPECT_EQ(RenderStats::lastFrame().triangles, empty);
    wall.material().twoSided = true;
    EXPECT_THAT(seenAt(3, 3), Shows(Color::black));
}

// A large mesh that reaches well past the picture: of the patches that cross its edge, the triangles wholly beyond it
// are not sent, and every pixel along the edges and in the corners still shows it, also when it is turned.
TEST_F(DrawingTest, OfALargeMeshOnlyTrianglesThatMeetThePictureAreSent)
{
    Picture::ofScreen();
    const int empty = RenderStats::lastFrame().triangles;
    MeshRenderer& ground = addSquare({0, 0, 5}, 40, paint(Color::blue), square(40));
    for (const float turn : {0.f, 30.f, 45.f}) {
        ground.object().setLocalEulerAngles({0, 0, turn});
        for (const auto& [x, y] : {std::pair{9.9f, 9.9f},
                                   {-9.9f, 9.9f},
                                   {9.9f, -9.9f},
                                   {-9.9f, -9.9f},
                                   {0.f, 9.9f},
                                   {9.9f, 0.f},
                                   {0.f, -9.9f},
                                   {-9.9f, 0.f},
                                   {0.f, 0.f}})
            EXPECT_THAT(seenAt(x, y), Shows(Color::blue)) << turn << ": " << x << ", " << y;
        if (turn == 0) {
            // The cells of one unit that reach within the sway's half unit of the picture, two triangles each.
            EXPECT_LE(RenderStats::lastFrame().triangles - empty, 22 * 22 * 2);
            EXPECT_GE(RenderStats::lastFrame().triangles - empty, 20 * 20 * 2);
        }
    }
}

// A map shown as a disc: what lies wholly outside the disc that fits in the picture is not drawn, and all that reaches
// into it is, whether it is a small mesh or a patch of a large one.
TEST_F(DrawingTest, ARoundCameraLeavesOutOnlyWhatLiesWhollyOutsideItsDisc)
{
    // At its nearest, 12.6 from the middle; the other reaches into the disc at the top.
    MeshRenderer& corner = addSquare({9.4f, 9.4f, 5}, 1, paint(Color::red));
    addSquare({0, 9.4f, 5}, 1, paint(Color::red));
    for (const bool round : {false, true}) {
        camera.round = round;
        EXPECT_THAT(seenAt(9.4f, 9.4f), Shows(round ? Color::black : Color::red)) << round;
        EXPECT_THAT(seenAt(0, 9.2f), Shows(Color::red)) << round;
    }
    corner.setEnabled(false);

    addSquare({0, 0, 9}, 20, paint(Color::blue), square(80));
    camera.round = false;
    Picture::ofScreen();
    const int whole = RenderStats::lastFrame().triangles;
    camera.round = true;
    for (const auto& [x, y] : {std::pair{0.f, 0.f}, {-9.8f, 0.f}, {6.9f, -6.9f}})
        EXPECT_THAT(seenAt(x, y), Shows(Color::blue)) << x << ", " << y;
    EXPECT_LT(RenderStats::lastFrame().triangles, whole);
}

// A row of lamps' glows, one after another in the drawing order, is one call; another picture is a call of its own.
TEST_F(DrawingTest, SpritesOfOnePictureShareACall)
{
    Picture::ofScreen();
    const RenderStats empty = RenderStats::lastFrame();
    const auto picture = [](int size) {
        return Asset<Texture>::from(
            Node::parse(fmt::format("{{size: {}, shapes: [{{rect: [0, 0, {}, {}]}}]}}", size, size, size), "test"));
    };
    const Asset<Texture> glow = picture(8);
    const auto addSprite = [](Vec3 at, const Asset<Texture>& shown, Color color) {
        auto& sprite = make<SpriteRenderer>();
        sprite.sprite = shown;
        sprite.color = color;
        sprite.size = {2, 2};
        sprite.object().setPosition(at);
        return &sprite;
    };
    addSprite({-6, 0, 5}, glow, Color::red);
    addSprite({-2, 0, 6}, glow, Color::green);
    addSprite({2, 0, 7}, glow, Color::blue);
    addSprite({6, 0, 4}, picture(16), Color::red);

    EXPECT_THAT(seenAt(-6, 0), Shows(Color::red));
    EXPECT_THAT(seenAt(-2, 0), Shows(Color::green));
    EXPECT_THAT(seenAt(2, 0), Shows(Color::blue));
    EXPECT_THAT(seenAt(6, 0), Shows(Color::red));
    EXPECT_EQ(RenderStats::lastFrame().drawCalls, empty.drawCalls + 2);
}

// The slow-frame listing shows where a frame's time went, painting the sprites that it first shows among the rest.
TEST_F(DrawingTest, PaintingTheSpritesThatAFrameFirstShowsCountsInItsFigures)
{
    Picture::ofScreen();
    const auto sprite = Asset<Texture>::from(
        Node::parse("{size: 200, detail: 1, shapes: [{circle: [100, 100, 90], blur: 20}]}", "test"));
    addSquare({0, 0, 5}, 20, paint(Color::white)).material().texture = sprite;
    Picture::ofScreen();
    // Some milliseconds, where a sprite that is already painted takes a few millionths of one.
    EXPECT_GT(RenderStats::lastFrame().paintMilliseconds, 0.02);
}

TEST_F(DrawingTest, EditedMeshesAndTexturesAreDrawnAnew)
{
    MeshRenderer& sign = addSquare({0, 0, 5}, 4, paint(Color::white));
    const auto texture = Texture::fromPicture({1, 1, {Color32::from(Color::red)}});
    sign.material().texture = texture;
    EXPECT_THAT(seenAt(0, 0), Shows(Color::red));

    texture->edit().pixels[0] = Color32::from(Color::blue);
    for (Vertex& vertex : sign.editMesh().vertices)
        vertex.position.x += 1.5f;
    sign.editMesh().changed();
    EXPECT_THAT(seenAt(0, 0), Shows(Color::black));
    EXPECT_THAT(seenAt(6, 0), Shows(Color::blue));
}

} // namespace
