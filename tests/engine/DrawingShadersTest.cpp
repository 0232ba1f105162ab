/*
 * Draws scenes off screen and checks shader effects by counting pixels, and the cost of frames by
 * reading the render counters. The first two tests build their scene in code, one square or light
 * at a time. The last two load a room from text through their own fixture, then look at the frames
 * that follow the load. The counters describe the last frame drawn, so they are read right after
 * the step that draws it.
 */
#include "DrawingTest.h"

#include "engine/render/Environment.h"
#include "engine/render/RenderStats.h"

namespace {

TEST_F(DrawingTest, DissolvingRunsFromWholeToNothing)
{
    Material& skin = addSquare({0, 0, 5}, 30, nullptr).material();
    // Each call sets the power anew and draws a fresh picture, so the calls don't depend on their
    // order. The square is larger than the view, so at 0.65 it covers all 10000 pixels.
    const auto covered = [&](float power) {
        skin.setNumber("_DissolvePower", power);
        return std::ranges::count_if(Picture::ofScreen().pixels, [](Color32 pixel) { return pixel.g > 60; });
    };
    EXPECT_EQ(covered(0.65f), 10000);
    EXPECT_GT(covered(0.2f), covered(-0.2f));
    EXPECT_GT(covered(-0.2f), 0);
    EXPECT_EQ(covered(-0.5f), 0);
}

TEST_F(DrawingTest, EveryShaderCompilesWithEverySwitchOn)
{
    Lighting::current().fog = true;
    Lighting::current().stars = 1;
    camera.clear = Camera::Clear::sky;
    addLight(Light::Kind::sun, Vec3::forward).shadows = true;
    addLight(Light::Kind::point, Vec3::forward);
    addLight(Light::Kind::spot, Vec3::forward);
    // The loop runs up to ground, so a shader placed after it in the enumeration would not be
    // tried.
    for (int shader = 0; shader <= static_cast<int>(Shader::ground); ++shader)
        addSquare({0, 0, 5}, 1, paint(Color::white, static_cast<Shader>(shader)))
            .material()
            .setNumber("_DissolvePower", 0);
    // No pixel is checked here: the test fails if drawing throws.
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
        // The three lamps overlap at the box at x = -4: the farthest, 4.5 units away, still
        // reaches it with its range of 8. The sphere at z = 60 is beyond them all.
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

    // These two were inactive during the load and the first step, so whatever they need must have
    // been prepared before they first show.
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
    // No step comes before this, or the first frame after the load would go by uncompared.
    const Picture first = Picture::ofScreen();
    const Picture next = Picture::ofScreen();
    // Two blank pictures would also be equal, so some bright pixels are required first.
    EXPECT_GT(std::ranges::count_if(first.pixels, [](Color32 pixel) { return pixel.r > 100; }), 0);
    EXPECT_TRUE(first.pixels == next.pixels);
}
