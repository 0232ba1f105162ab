#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "engine/render/gpu/FramePainter.h"
#include "engine/render/gpu/Shading.h"
#include "engine/widgets/Graphic.h"
#include "support/EngineTest.h"

namespace {

using Shader = Material::Shader;

MATCHER_P(Shows, expected, "")
{
    *result_listener << "it is " << toText(arg);
    const Color off = arg - expected;
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f;
}

// A unit square facing -z, of `cells` by `cells` quads.
Asset<Mesh> square(std::uint32_t cells = 1)
{
    auto mesh = Asset<Mesh>::make();
    auto& indices = mesh->surfaces.emplace_back().indices;
    for (std::uint32_t i = 0, row = cells + 1; i < row * row; ++i) {
        const Vec2 uv = Vec2{static_cast<float>(i % row), static_cast<float>(i / row)} / static_cast<float>(cells);
        mesh->vertices.push_back({toVec3(uv - Vec2{0.5f, 0.5f}), Vec3::back});
        if (i % row < cells && i / row < cells)
            indices.insert(indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
    }
    mesh->changed();
    return mesh;
}

Asset<Material> paint(Color color, Shader shader = Shader::unlit)
{
    auto material = Asset<Material>::make(shader);
    material->setColor(color);
    return material;
}

// The camera looks along z at a picture 20 units wide and high.
class DrawingTest : public EngineTest {
protected:
    DrawingTest()
        : EngineTest(
              {.display = Settings::Display::offscreen, .sound = Settings::Sound::none, .width = 100, .height = 100})
    {}

    ~DrawingTest() override { fillOverlay = nullptr; }

    static Camera& addCamera()
    {
        auto& added = make<Camera>("camera");
        added.orthographic = true;
        added.orthographicSize = 10;
        added.clear = Camera::Clear::color;
        return added;
    }

    static MeshRenderer& addSquare(Vec3 at, float size, Asset<Material> material, Asset<Mesh> mesh = square())
    {
        auto& renderer = make<MeshRenderer>();
        renderer.setMesh(std::move(mesh));
        renderer.setMaterial(std::move(material));
        renderer.object().setPosition(at);
        renderer.object().setLocalScale(Vec3::one * size);
        return renderer;
    }

    static Light& addLight(Light::Kind kind, Vec3 direction)
    {
        auto& light = make<Light>();
        light.kind = kind;
        light.object().lookAt(direction);
        return light;
    }

    // In the world's units.
    static Color seenAt(float x, float y)
    {
        const Picture picture = Picture::ofScreen();
        const auto pixel = [](float at, int size) { return floorToInt((at + 10) / 20 * static_cast<float>(size)); };
        const int index = pixel(y, picture.height) * picture.width + pixel(x, picture.width);
        return picture.pixels.at(static_cast<std::size_t>(index)).toColor();
    }

    Camera& camera = addCamera();
};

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

TEST_F(DrawingTest, ShadowsFollowCastersThatRestMoveAndVanish)
{
    addLight(Light::Kind::sun, {1, 0, 1}).shadows = true;
    addSquare({0, 0, 10}, 30, paint(Color::grey, Shader::lit));
    const Color sunny = seenAt(0, 0);
    MeshRenderer& caster = addSquare({-5, 0, 5}, 3, nullptr);
    caster.object().setEulerAngles({0, 180, 0});

    step(10);
    EXPECT_LT(seenAt(0, 0).r, sunny.r - 0.15f);
    EXPECT_THAT(seenAt(0, 5), Shows(sunny));
    for (const float y : {5.f, -5.f}) {
        const float before = caster.object().position().y;
        caster.object().setPosition({-5, y, 5});
        step();
        EXPECT_THAT(seenAt(0, before), Shows(sunny));
        EXPECT_LT(seenAt(0, y).r, sunny.r - 0.15f);
    }
    caster.setEnabled(false);
    EXPECT_THAT(seenAt(0, -5), Shows(sunny));
}

TEST_F(DrawingTest, LampsLightTheirRangeAndCone)
{
    Lighting::current().ambientIntensity = 0;
    addSquare({0, 0, 3}, 30, nullptr);
    Light& lamp = addLight(Light::Kind::point, Vec3::forward);
    lamp.color = Color::red;
    lamp.range = 8;
    EXPECT_GT(seenAt(3, 0).r, 0.4f);
    EXPECT_LT(seenAt(3, 0).g, 0.02f);
    EXPECT_THAT(seenAt(9, 0), Shows(Color::black));

    lamp.kind = Light::Kind::spot;
    EXPECT_GT(seenAt(0, 0).r, 0.8f);
    EXPECT_THAT(seenAt(3, 0), Shows(Color::black));

    camera.lamps = false;
    EXPECT_THAT(seenAt(0, 0), Shows(Color::black));
}

TEST_F(DrawingTest, ALargeMeshIsLitAsAWholeOneThoughEachPartTakesOnlyTheLampsThatReachIt)
{
    Lighting::current().ambientIntensity = 0;
    for (const auto& [x, color] : {std::pair{-6.f, Color::red}, std::pair{6.f, Color::green}}) {
        Light& lamp = addLight(Light::Kind::point, Vec3::forward);
        lamp.object().setPosition({x, 0, 2});
        lamp.color = color;
        lamp.range = 5;
    }
    MeshRenderer& whole = addSquare({0, 0, 3}, 20, nullptr);
    const float across[] = {-6, -2, 0, 2, 6};
    std::vector<Color> seen;
    for (const float x : across)
        seen.push_back(seenAt(x, 0));
    const int wholeCalls = RenderStats::lastFrame().drawCalls;
    EXPECT_GT(seen.front().r, 0.4f);
    EXPECT_LT(seen.front().g, 0.02f);
    EXPECT_GT(seen.back().g, 0.4f);
    EXPECT_THAT(seen[2], Shows(Color::black));

    whole.object().setActive(false);
    addSquare({0, 0, 3}, 20, nullptr, square(20));
    for (std::size_t i = 0; i < std::size(across); ++i)
        EXPECT_THAT(seenAt(across[i], 0), Shows(seen[i])) << across[i];
    EXPECT_GE(RenderStats::lastFrame().drawCalls, wholeCalls + 2) << "the red part, the green one and the dark middle";
}

// A map looks straight down on the sea: all of it mirrors the sky overhead, none the horizon's, however far from the
// middle it lies.
TEST_F(DrawingTest, WaterSeenStraightDownByAnOrthographicCameraIsTheSameEverywhere)
{
    Lighting::current().fogColor = Color::red;
    camera.background = Color::black;
    camera.object().setEulerAngles({90, 0, 0});
    addSquare({0, -2, 0}, 40, paint(Color::blue, Shader::water)).object().setEulerAngles({90, 0, 0});
    const Color middle = seenAt(0, 0);
    const Color corner = seenAt(9, 9);
    EXPECT_GT(middle.b, 0.3f);
    EXPECT_LT(corner.r, 0.1f);
    EXPECT_NEAR(corner.b, middle.b, 0.1f);
}

TEST_F(DrawingTest, FogIsLinearAndMeetsTheSkyAtTheHorizon)
{
    Lighting::current() = {.fog = true, .fogColor = Color::green, .fogStart = 100, .fogEnd = 300};
    camera.clear = Camera::Clear::sky;
    camera.background = Color::blue;
    addSquare({-6, 0, 200}, 2, paint(Color::red));
    addSquare({-3, 0, 200}, 2, paint(Color::red)).material().fogged = false;

    EXPECT_THAT(seenAt(-6, 0), Shows(Color{0.5f, 0.5f, 0}));
    EXPECT_THAT(seenAt(-3, 0), Shows(Color::red));
    EXPECT_THAT(seenAt(5, -0.5f), Shows(Color::green));
    camera.object().setEulerAngles({-90, 0, 0});
    EXPECT_THAT(seenAt(0, 0), Shows(Color::blue));
}

// A surface that reaches from well before the fog into it shows the fog from where it begins, though most of it, and
// its middle, lie nearer; drawn as one piece or as a large mesh in patches, it shows the same.
TEST_F(DrawingTest, FogShowsFromItsStartOnASurfaceThatMostlyLiesNearer)
{
    Lighting::current() = {.fog = true, .fogColor = Color::green, .fogStart = 100, .fogEnd = 300};
    camera.background = Color::black;
    for (const std::uint32_t cells : {1u, 40u}) {
        // Turned nearly edge-on: across the picture it runs from a depth of 90 + 57 on the left to 90 - 57.
        MeshRenderer& slope = addSquare({0, 0, 90}, 100, paint(Color::red), square(cells));
        slope.object().setEulerAngles({0, 80, 0});
        for (const float x : {-8.f, -1.f, 1.5f, 4.f, 8.f}) {
            const float fog = std::clamp((90 - x * std::tan(80 * degToRad) - 100) / 200, 0.f, 1.f);
            EXPECT_THAT(seenAt(x, 0), Shows(Color{1 - fog, fog, 0})) << cells << " cells, at " << x;
        }
        slope.object().setActive(false);
    }

    // What glows less than nothing meets the fog sooner: 1.3 times as far.
    MeshRenderer& dim = addSquare({0, 0, 90}, 4, paint(Color::red));
    dim.material().setNumber("_Glow", -1);
    EXPECT_THAT(seenAt(0, 0), Shows(Color{0.915f, 0.085f, 0}));
}

// A camera of its own fog shows it from its own start, though the scene's fog begins beyond what it sees.
TEST_F(DrawingTest, ACameraOfItsOwnFogShowsItFromItsOwnStart)
{
    Lighting::current() = {.fog = true, .fogColor = Color::blue, .fogStart = 100, .fogEnd = 300};
    camera.background = Color::black;
    camera.ownFog = true;
    camera.fogColor = Color::green;
    camera.fogStart = 20;
    camera.fogEnd = 220;
    for (const std::uint32_t cells : {1u, 40u}) {
        MeshRenderer& wall = addSquare({0, 0, 60}, 30, paint(Color::red), square(cells));
        EXPECT_THAT(seenAt(0, 0), Shows(Color{0.8f, 0.2f, 0})) << cells << " cells";
        wall.object().setActive(false);
    }
}

// What the wind or the waves carry past where the fog begins is drawn with the fog, though it lies nearer at rest; the
// fog at such a vertex is too faint to see in a picture.
TEST_F(DrawingTest, WhatTheWindOrTheWavesCarryIntoTheFogIsDrawnWithIt)
{
    const struct {
        const char* what;
        Shader shader;
        const char* number;
        float value;
        float depth;
        bool fogged;
    } cases[] = {
        {"plain, nearer", Shader::unlit, "_Glow", 0, 98, false},
        {"plain, reaching in", Shader::unlit, "_Glow", 0, 99.5f, true},
        {"swaying, still", Shader::wind, "_Sway", 0, 98, false},
        {"swaying", Shader::wind, "_Sway", 10, 98, true},
        {"on waves, still", Shader::water, "_WaveHeight", 0, 98, false},
        {"on waves", Shader::water, "_WaveHeight", 3, 98, true},
    };
    const Asset<Mesh> mesh = square();
    for (const auto& [what, shader, number, value, depth, fogged] : cases) {
        // Waves rise and fall, so those are seen from above.
        const bool fromAbove = shader == Shader::water;
        camera.object().setEulerAngles({fromAbove ? 90.f : 0.f, 0, 0});
        const View view = camera.view(camera.pixelSize());
        const Pass pass{view, Pass::Purpose::screen, true, nullptr, {}, nullptr, 100, 1};
        Asset<Material> material = paint(Color::red, shader);
        material->setNumber(number, value);
        const Bounds box = Bounds::around(fromAbove ? Vec3{0, -depth, 0} : Vec3{0, 0, depth}, {1, 0, 1});
        EXPECT_EQ(Shading::fogReaches(*material, *mesh, box, pass), fogged) << what;
    }
}

TEST_F(DrawingTest, DissolvingRunsFromWholeToNothing)
{
    Material& skin = addSquare({0, 0, 5}, 30, nullptr).material();
    const auto covered = [&](float power) {
        skin.setNumber("_DissolvePower", power);
        return std::ranges::count_if(Picture::ofScreen().pixels, [](Color32 pixel) { return pixel.g > 60; });
    };
    EXPECT_EQ(covered(0.65f), 10000);
    EXPECT_GT(covered(0.2f), covered(-0.2f));
    EXPECT_GT(covered(-0.2f), 0);
    EXPECT_EQ(covered(-0.5f), 0);
}

TEST_F(DrawingTest, CamerasLayerByPriorityAndATargetKeepsItsPicture)
{
    addSquare({0, 0, 5}, 8, paint(Color::red));
    addSquare({0, 0, 9}, 4, paint(Color::green)).object().setLayer(1);
    Camera& second = addCamera();
    second.clear = Camera::Clear::depth;
    second.layers = LayerMask::only(1);
    second.priority = 1;
    EXPECT_THAT(seenAt(0, 0), Shows(Color::green));
    EXPECT_THAT(seenAt(3, 0), Shows(Color::red));
    second.priority = -1;
    EXPECT_THAT(seenAt(0, 0), Shows(Color::red));

    second.setEnabled(false);
    second.target = Texture::renderTarget(32, 32);
    second.orthographicSize = 1;
    second.render();
    addSquare({7, 7, 5}, 4, paint(Color::white)).material().texture = second.target;
    step(3);
    EXPECT_THAT(seenAt(7, 7), Shows(Color::green));
}

// Read through a frame buffer of its own, since no program samples it yet.
float depthIn(GLuint texture, int x, int y)
{
    const GlFramebuffer reader;
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    GLuint depth = 0;
    glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, &depth);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return static_cast<float>(static_cast<double>(depth) / std::numeric_limits<GLuint>::max());
}

TEST_F(DrawingTest, TheDepthOfACameraThatKeepsItOutlivesTheCamerasDrawnAfterIt)
{
    using Mode = Camera::DepthTextureMode;
    addSquare({-5, 0, 5}, 8, paint(Color::red));
    addSquare({0, 0, 2}, 4, paint(Color::green)).object().setLayer(1);
    camera.farClip = 20;
    camera.layers = ~LayerMask::only(1);
    Camera& over = addCamera();
    over.clear = Camera::Clear::depth;
    over.layers = LayerMask::only(1);
    over.priority = 1;
    over.farClip = 10;

    // Orthographic depth runs evenly from the near plane to the far one.
    const float square = (5 - camera.nearClip) / (camera.farClip - camera.nearClip);
    const float overSquare = (2 - over.nearClip) / (over.farClip - over.nearClip);
    struct Case {
        Mode first, second;
        // Where only the red square is, where the green one lies over it, and where neither camera drew.
        std::array<float, 3> depths;
    };
    FramePainter painter;
    const Picture plain = painter.capture(1);
    for (const auto& [first, second, depths] :
         {Case{Mode::depth, Mode::none, {square, square, 1}}, Case{Mode::none, Mode::depth, {1, overSquare, 1}},
          Case{Mode::depth, Mode::depth, {1, overSquare, 1}}}) {
        camera.depthTextureMode = first;
        over.depthTextureMode = second;
        // The second frame draws over the depth that the first kept aside.
        for (int frame = 0; frame < 2; ++frame) {
            const Picture picture = painter.capture(1);
            EXPECT_TRUE(std::ranges::equal(picture.pixels, plain.pixels, [](Color32 a, Color32 b) {
                return a.r == b.r && a.g == b.g && a.b == b.b;
            }));
            ASSERT_NE(painter.pictureDepth(), 0u);
            const std::array<float, 3> seen = {depthIn(painter.pictureDepth(), 25, 50),
                                               depthIn(painter.pictureDepth(), 42, 50),
                                               depthIn(painter.pictureDepth(), 75, 50)};
            for (std::size_t at = 0; at < seen.size(); ++at)
                EXPECT_NEAR(seen[at], depths[at], 1e-3f) << at << " in frame " << frame;
        }
    }
    camera.depthTextureMode = Mode::none;
    over.depthTextureMode = Mode::none;
    painter.capture(1);
    EXPECT_EQ(painter.pictureDepth(), 0u);
}

// The interface's map is such a camera's picture, drawn in every frame and shown on the overlay.
TEST_F(DrawingTest, ATargetDrawnInEachFrameShowsThatFramesPictureInTheWorldAndOnTheOverlay)
{
    MeshRenderer& watched = addSquare({100, 0, 5}, 4, paint(Color::green));
    Camera& second = addCamera();
    second.target = Texture::renderTarget(32, 32);
    second.orthographicSize = 1;
    second.object().setPosition({100, 0, 0});
    addSquare({5, 5, 5}, 4, paint(Color::white)).material().texture = second.target;
    static const auto mesh = square();
    static const auto panel = paint(Color::white);
    panel->texture = second.target;
    fillOverlay = [](Overlay& overlay) {
        overlay.push_back({{mesh.get(), 0, panel.get(), Mat4::pose({20, 20, 0}, {}, Vec3::one * 20), Color::white}});
    };

    for (const Color color : {Color::green, Color::blue, Color::red}) {
        watched.material().setColor(color);
        EXPECT_THAT(seenAt(5, 5), Shows(color));
        EXPECT_THAT(seenAt(-6, -6), Shows(color));
    }
}

// The dialogue box's face is such a camera's picture: drawn at the pixels that it covers, at most its authored size,
// and remade when the window changes size. One that is read back is read whole.
TEST_F(DrawingTest, ATargetShownOnTheInterfaceIsDrawnAtThePixelsItCoversAndRemadeWithTheWindow)
{
    load(R"(objects:
      - {name: filming, at: [100, 0, 0], components: {Camera: {target: {target: [256, 256]}, clear: color, background: 00ff00}}}
      - {name: page, components: {Canvas: {}}, children: [{name: face, rect: {size: 200}, components: {Image: {}}}]})");
    const Asset<Texture> face = at("filming").get<Camera>()->target;
    at("page/face").get<Image>()->sprite = face;
    const auto drawnAt = [&](int width, int height) {
        Screen::resize(width, height);
        step();
        const Picture shown = Picture::ofScreen();
        EXPECT_THAT(shown.pixels[shown.height / 2 * shown.width + shown.width / 2].toColor(), Shows(Color::green))
            << width << "x" << height;
        return Texture::drawnSize(face);
    };

    EXPECT_EQ(drawnAt(100, 100), (PixelSize{16, 16}));
    EXPECT_EQ(drawnAt(640, 360), (PixelSize{112, 112}));
    EXPECT_EQ(drawnAt(1280, 720), (PixelSize{208, 208}));
    EXPECT_EQ(drawnAt(1920, 1080), (PixelSize{256, 256}));
    EXPECT_EQ(drawnAt(640, 360), (PixelSize{112, 112}));

    // A box that grows on its way in makes it grow; shrinking back, it keeps that size while the window keeps its own.
    at("page/face").setLocalScale(Vec3::one * 1.5f);
    const PixelSize grown = drawnAt(640, 360);
    EXPECT_GT(grown.width, 112);
    at("page/face").setLocalScale(Vec3::one);
    EXPECT_EQ(drawnAt(640, 360), grown);

    // A camera that no longer draws leaves its last picture, at the size it was drawn; drawing again, it fits anew.
    Camera& filming = *at("filming").get<Camera>();
    filming.setEnabled(false);
    EXPECT_EQ(drawnAt(100, 100), grown);
    filming.setEnabled(true);
    EXPECT_EQ(drawnAt(100, 100), (PixelSize{16, 16}));
    filming.setEnabled(false);

    const Picture read = Texture::readTarget(face);
    ASSERT_EQ(read.width, 256);
    EXPECT_THAT(read.pixels[128 * 256 + 128].toColor(), Shows(Color::green));
    EXPECT_EQ(drawnAt(640, 360), (PixelSize{256, 256}));
}

// A copy for reading costs the rasteriser a pass over the picture, so only a target that is read is copied: in the
// frame that reads it and the one after, as the overlay reads once the copies are made.
TEST_F(DrawingTest, OnlyATargetThatIsReadIsCopied)
{
    Camera& second = addCamera();
    second.target = Texture::renderTarget(32, 32);
    second.orthographicSize = 1;
    static const auto mesh = square();
    static const auto panel = paint(Color::white);
    panel->texture = second.target;
    const auto copies = [] {
        Picture::ofScreen();
        return RenderStats::lastFrame().targetCopies;
    };
    EXPECT_EQ(copies(), 0);
    EXPECT_EQ(copies(), 0);
    fillOverlay = [](Overlay& overlay) {
        overlay.push_back({{mesh.get(), 0, panel.get(), Mat4::pose({20, 20, 0}, {}, Vec3::one * 20), Color::white}});
    };
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(copies(), 1) << frame;
    fillOverlay = nullptr;
    EXPECT_EQ(copies(), 1);
    EXPECT_EQ(copies(), 0);
    EXPECT_EQ(copies(), 0);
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

TEST_F(DrawingTest, BloomSpreadsOnlyWhatGlowsAndVignetteDarkensCorners)
{
    camera.background = {0.3f, 0.3f, 0.3f};
    addSquare({-5, 0, 5}, 4, paint(Color::white));
    addSquare({5, 0, 5}, 4, paint(Color::white)).material().setNumber("_Glow", 1);
    Bloom& bloom = camera.object().add<Bloom>();
    EXPECT_THAT(seenAt(-5, 2.5f), Shows(camera.background));
    EXPECT_GT(seenAt(5, 2.5f).r, 0.36f);
    bloom.setEnabled(false);
    EXPECT_THAT(seenAt(5, 2.5f), Shows(camera.background));

    camera.object().add<Vignette>();
    EXPECT_THAT(seenAt(0, 0), Shows(camera.background));
    EXPECT_LT(seenAt(9.9f, 9.9f).r, 0.25f);
}

TEST_F(DrawingTest, VintageAloneFadesAndWarmsThePicture)
{
    camera.background = {0.5f, 0.5f, 0.5f};
    EXPECT_THAT(seenAt(0, 0), Shows(camera.background));
    camera.object().add<Vintage>().amount = 1;
    EXPECT_THAT(seenAt(0, 0), Shows(Color{0.57f, 0.5f, 0.44f}));
    EXPECT_THAT(seenAt(9.9f, 9.9f), Shows(Color{0.57f, 0.5f, 0.44f}));
}

// The smoothing reads up to two pixels away; by the border, and in pictures too small to have a middle, those reads
// must stay inside the picture. A picture even along its rows (or its columns) stays so: across a band's edge the
// smoothing reads two pixels along it, which a read from outside the picture would darken by the border.
TEST_F(DrawingTest, APictureStaysTrueToItsBorderAtAnySize)
{
    camera.background = {0.3f, 0.5f, 0.7f};
    MeshRenderer& lowerHalf = addSquare({0, -500, 5}, 1000, paint(Color::white));
    MeshRenderer& leftHalf = addSquare({-500, 0, 5}, 1000, paint(Color::white));
    for (const auto& [width, height] : {std::pair{100, 100}, {37, 23}, {5, 64}, {64, 4}, {3, 3}}) {
        Screen::resize(width, height);
        for (const auto& [lower, left] : {std::pair{false, false}, {true, false}, {false, true}}) {
            lowerHalf.object().setActive(lower);
            leftHalf.object().setActive(left);
            step();
            const Picture picture = Picture::ofScreen();
            ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(width * height));
            const auto at = [&](int x, int y) { return picture.pixels[static_cast<std::size_t>(y * width + x)]; };
            // Each pixel against the first of its row, of its column, or of the picture.
            int uneven = 0;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    uneven += !(at(x, y) == at(left ? x : 0, lower ? y : 0));
            EXPECT_EQ(uneven, 0) << width << "x" << height << (lower ? " lower half" : left ? " left half" : "");
            if (!lower && !left) {
                EXPECT_THAT(at(0, 0).toColor(), Shows(camera.background)) << width << "x" << height;
            }
        }
    }
}

TEST_F(DrawingTest, TheOverlayKeepsItsOrderAndClipAtAnyCaptureSize)
{
    static const auto mesh = square();
    static const auto panel = paint(Color::white);
    fillOverlay = [](Overlay& overlay) {
        const auto at = [](float depth) { return Mat4::pose({50, 50, depth}, {}, Vec3::one * 80); };
        overlay.push_back({{mesh.get(), 0, panel.get(), at(0), Color::red}});
        overlay.push_back({{mesh.get(), 0, panel.get(), at(5), Color::green}, Rect{{0, 0}, {50, 100}}});
    };
    EXPECT_THAT(seenAt(-1, 0), Shows(Color::green));
    EXPECT_THAT(seenAt(1, 0), Shows(Color::red));

    const Picture doubled = Picture::ofScreen(2);
    ASSERT_EQ(doubled.width, 200);
    EXPECT_THAT(doubled.pixels[100 * 200 + 95].toColor(), Shows(Color::green));
    EXPECT_THAT(doubled.pixels[100 * 200 + 105].toColor(), Shows(Color::red));

    Screen::resize(1, 1);
    step();
    EXPECT_EQ(Picture::ofScreen().pixels.size(), 1u);
}

TEST_F(DrawingTest, EveryShaderCompilesWithEverySwitchOn)
{
    Lighting::current().fog = true;
    Lighting::current().stars = 1;
    camera.clear = Camera::Clear::sky;
    addLight(Light::Kind::sun, Vec3::forward).shadows = true;
    addLight(Light::Kind::point, Vec3::forward);
    addLight(Light::Kind::spot, Vec3::forward);
    for (int shader = 0; shader <= static_cast<int>(Shader::ground); ++shader)
        addSquare({0, 0, 5}, 1, paint(Color::white, static_cast<Shader>(shader)))
            .material()
            .setNumber("_DissolvePower", 0);
    EXPECT_NO_THROW(Picture::ofScreen());
}

} // namespace

// Whatever a scene holds, switched on or off, is ready to be drawn once it has loaded: no frame that first shows a
// part of it, from near its lamps or far from them, in shadow or out of it, compiles a program or sends a mesh.
class PreparedSceneTest : public EngineTest {
protected:
    PreparedSceneTest()
        : EngineTest(
              {.display = Settings::Display::offscreen, .sound = Settings::Sound::none, .width = 64, .height = 64})
    {}

    void loadRoom()
    {
        load(R"(objects:
      - {name: air, components: {Environment: {fog: true, fogStart: 20, fogColor: 0c1030, stars: 1}}}
      - {name: sun, turn: [40, 30, 0], components: {Light: {kind: sun, shadows: true}}}
      - {name: camera, at: [0, 2, -30], components: {Camera: {farClip: 500}, Bloom: {}}}
      - {name: lamp, at: [-6, 3, 0], components: {Light: {color: ffd9a8, range: 8}}}
      - {name: second, at: [-2, 3, 0], components: {Light: {color: a8d9ff, range: 8}}}
      - {name: third, at: [-4, 5, 2], components: {Light: {range: 8}}}
      - {name: spot, at: [8, 6, 0], turn: [90, 0, 0], components: {Light: {kind: spot, spotAngle: 50, range: 12}}}
      - name: room
        model:
          parts:
            - {plane: [60, 60], color: 808080}
            - {box: [2, 2, 2], at: [-4, 1, 0], color: c04040}
            - {box: [2, 2, 2], at: [8, 1, 0], color: 40c040}
            - {box: [2, 2, 2], at: [0, 1, 20], material: basic/glass}
      - {name: hidden, active: false, at: [8, 1, 4], model: {box: [1, 1, 1], material: basic/hologram}}
      - {name: far, active: false, at: [0, 1, 60], model: {sphere: 3, material: planet/water}})");
    }
};

TEST_F(PreparedSceneTest, NoFrameAfterTheLoadBuildsAProgramOrSendsAMesh)
{
    loadRoom();
    step();

    at("hidden").setActive(true);
    at("far").setActive(true);
    SceneObject& camera = at("camera");
    for (const Vec3 spot : {Vec3{0, 2, -30}, Vec3{-4, 2, -4}, Vec3{8, 3, -3}, Vec3{0, 3, 50}, Vec3{0, 40, 0}}) {
        camera.setPosition(spot);
        for (const Vec3 toward : {Vec3{-4, 1, 0}, Vec3{8, 1, 0}, Vec3{0, 1, 60}, Vec3{0, 1, 20}}) {
            camera.lookAt(toward);
            step();
            const RenderStats drawn = RenderStats::lastFrame();
            EXPECT_EQ(drawn.programsBuilt, 0) << "from " << toText(spot) << " toward " << toText(toward);
            EXPECT_EQ(drawn.uploads, 0) << "from " << toText(spot) << " toward " << toText(toward);
        }
    }
}

// The load draws with each program and state once, out of sight; nothing of that reaches the first picture.
TEST_F(PreparedSceneTest, TheFirstPictureAfterTheLoadIsTheSameAsTheNext)
{
    loadRoom();
    at("camera").lookAt({-4, 1, 0});
    const Picture first = Picture::ofScreen();
    const Picture next = Picture::ofScreen();
    EXPECT_GT(std::ranges::count_if(first.pixels, [](Color32 pixel) { return pixel.r > 100; }), 0);
    EXPECT_TRUE(first.pixels == next.pixels);
}
