#include "DrawingTest.h"

#include "engine/render/Environment.h"
#include "engine/render/RenderStats.h"
#include "engine/render/View.h"
#include "engine/render/gpu/Shading.h"

namespace {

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

} // namespace
