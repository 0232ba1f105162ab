/*
 * Checks particles, lines and sprites by counting particles and reading the meshes they put into a
 * draw list, without looking at pixels. emitter loads a scene holding one particle system, and
 * drawn sets up a camera and hands back the first mesh in the list. The later tests follow a
 * texture's footprint, the outline around its showing texels, from its geometry to the number of
 * vertices that sprites and particles use for it.
 */
#include "support/EngineTest.h"

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Footprint.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

class EffectsTest : public EngineTest {
protected:
    // Point-sized particles that all live and fly alike.
    ParticleSystem& emitter(const std::string& fields)
    {
        load("objects: [{name: fx, components: {ParticleSystem: {<<: {size: 0, angle: 0, speedSpread: 0, "
             "lifetimeSpread: 0}, " +
             fields + "}}}]");
        return *at("fx").get<ParticleSystem>();
    }

    // Seen from 10 units back.
    static const Mesh& drawn(Renderer& renderer)
    {
        Camera& camera = make<Camera>();
        camera.object().setPosition({0, 0, -10});
        DrawList list;
        renderer.draw(list, camera);
        return *list.at(0).mesh;
    }
};

TEST_F(EffectsTest, TheRateHoldsAtAnyFrameLengthAndLeavesTheGamesGeneratorAlone)
{
    // A copy of the global generator. If the effects drew a number from the original, the two
    // would give different next numbers at the end.
    RandomStream untouched = Random::global();
    // 25 a second for 2 seconds and the burst of 5 make 55, and a lifetime of 9 keeps them alive
    // through the 3 seconds. A frame of 0.004 is due a tenth of a particle and one of 0.1 two and
    // a half, so fractions must carry over between frames.
    for (const double frame : {0.004, 0.1}) {
        ParticleSystem& system = emitter("rate: 25, burst: 5, loop: false, duration: 2, lifetime: 9");
        run(3, frame);
        EXPECT_NEAR(system.particleCount(), 55, 1);
        EXPECT_FALSE(system.isPlaying());
    }
    EXPECT_EQ(Random::global().next(), untouched.next());
}

TEST_F(EffectsTest, StoppingLetsParticlesFinishAndPausingHoldsThem)
{
    // The high rate and the prewarming reach the cap of 30 at once, so the count is known before
    // the stop.
    ParticleSystem& system = emitter("rate: 1000, maxParticles: 30, prewarm: true");
    step();
    system.stop();
    // At scale 0 two seconds pass without losing a particle. The last run shows that 1.1 seconds
    // of moving time are enough to end them.
    Time::setScale(0);
    run(2);
    EXPECT_EQ(system.particleCount(), 30);
    Time::setScale(1);
    run(1.1);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(EffectsTest, ParticlesFallInTheWorldOrMoveWithTheirObject)
{
    for (const bool world : {true, false}) {
        ParticleSystem& system = emitter("rate: 0, speed: 3, gravity: 2, lifetime: 9");
        system.worldSpace = world;
        at("fx").setLocalScale(Vec3::one * 2);
        at("fx").setEulerAngles({90, 0, 0});
        system.emit(1);
        // The move comes after the emission on purpose. A particle in world space stays at x 0,
        // while one tied to its object is carried along to x 50.
        at("fx").setPosition({50, 0, 0});
        step(60);
        // With a single particle of size 0 the centre of the bounds is the particle's own
        // position.
        EXPECT_LT(distance(system.bounds().center(), {world ? 0.f : 50.f, -2, 6}), 0.01f);
    }
}

TEST_F(EffectsTest, ShippedEffectsShowSomethingAndOneShotsRemoveThemselves)
{
    load("objects: []");
    for (const std::string& name : Content::names("templates")) {
        if (!name.starts_with("fx/"))
            continue;
        // Held by a Ref because the effect may destroy itself during the run below, after which
        // the handle reads as false.
        const Ref<SceneObject> effect = instantiate(*Template::named(name));
        const Ref<ParticleSystem> system = effect->get<ParticleSystem>();
        if (!system)
            continue;
        const bool removesItself = system->destroyWhenDone && !system->loop;
        // A looping effect gets a second to build up, while a one-shot is looked at after two
        // frames, before it can be over.
        system->loop ? run(1) : step(2);
        EXPECT_GT(drawn(*system).triangleCount(), 0) << name;
        run(5, 0.1);
        // Both sides are truth values: an effect that removes itself must be gone by now and one
        // that doesn't must still be there.
        EXPECT_NE(bool(effect), removesItself) << name;
    }
}

TEST_F(EffectsTest, ALineTurnsItsFrontToTheCamera)
{
    LineRenderer& line = make<LineRenderer>();
    // Lifting the object 70 units must change nothing: the bounds checked below lie around y 0, so
    // the points are taken in world space.
    line.object().setPosition({0, 70, 0});
    line.setPoints({{-2, 0, 0}, {2, 0, 0}});
    line.startWidth = line.endWidth = 1;
    // A copy, so that the normals can be worked out again from the triangles. They then tell which
    // way the winding faces, whatever normals the line itself wrote.
    Mesh ribbon = drawn(line);
    ribbon.recomputeNormals();
    EXPECT_EQ(ribbon.bounds().size(), (Vec3{4, 1, 0}));
    EXPECT_EQ(ribbon.vertices[0].normal, Vec3::back);
    EXPECT_TRUE(line.bounds().contains({2, 0.4f, 0}));
}

TEST_F(EffectsTest, AParticleNearTheEyeFadesByItsWidthOrByItsNearFade)
{
    struct Case {
        float size;
        float nearFade;
        float distance;
        // Of 255; below 0 when nothing is drawn.
        int alpha;
    };
    // The first two cases have no nearFade, so the width decides: the wide particle is half faded
    // at 2.6 and the narrow one is whole at 0.5. In the others nearFade is 2, and 1.25, midway
    // between 0.5 where nothing is drawn and 2, gives half of 255.
    for (const Case& given : std::vector<Case>{
             {4, 0, 2.6f, 128}, {0.1f, 0, 0.5f, 255}, {0.1f, 2, 3, 255}, {0.1f, 2, 1.25f, 128}, {0.1f, 2, 0.5f, -1}}) {
        ParticleSystem& system = emitter(fmt::format("rate: 0, burst: 1, speed: 0, lifetime: 99, fadeOut: 0, size: {}, "
                                                     "sizeSpread: 0, nearFade: {}",
                                                     given.size, given.nearFade));
        step();
        Camera& camera = make<Camera>();
        camera.object().setPosition({0, 0, -given.distance});
        DrawList list;
        system.draw(list, camera);
        if (given.alpha < 0)
            EXPECT_TRUE(list.empty()) << given.distance;
        else
            EXPECT_NEAR(list.at(0).mesh->vertices.at(0).color.a, given.alpha, 1) << given.size << " " << given.distance;
    }
}

// A picture clear but for the texels that `shows` picks.
Asset<Texture> pictureOf(int size, const std::function<bool(int, int)>& shows)
{
    Picture picture{size, size};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture.pixels.push_back(shows(x, y) ? Color32{255, 255, 255, 40} : Color32{255, 255, 255, 0});
    return Texture::fromPicture(std::move(picture));
}

// Twice the signed area, positive for the winding of a quad's (0,0), (0,1), (1,1), (1,0).
float windingArea(const std::vector<Vec2>& corners)
{
    float sum = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        // For the unit square in the order above the four terms are 0, 1, 1 and 0, which sum to 2,
        // twice its area.
        sum += b.x * a.y - a.x * b.y;
    }
    return sum;
}

TEST_F(EffectsTest, AFootprintHoldsAllThatFilteringCanShowAndNoMore)
{
    constexpr int size = 64;
    // Works for convex polygons with the winding that windingArea counts as positive: a point is
    // outside once it lies on the outer side of one edge. The small tolerance lets points on an
    // edge pass.
    const auto within = [](const std::vector<Vec2>& polygon, Vec2 p) {
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 a = polygon[i];
            const Vec2 b = polygon[(i + 1) % polygon.size()];
            if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 1e-6f)
                return false;
        }
        return true;
    };
    const auto disc = [](int x, int y) { return std::hypot(x - 31.5, y - 31.5) < 28; };
    const auto sliver = [](int x, int y) { return x + y > 20 && x + y < 24 && x > 4 && y > 4; };
    for (const auto& shows : {std::function<bool(int, int)>(disc), std::function<bool(int, int)>(sliver)}) {
        const Asset<Texture> texture = pictureOf(size, shows);
        const std::vector<Vec2> corners = Footprint::of(*texture).corners;
        // Must stop the test here, since within finds no edge to fail on in an empty polygon and
        // would accept any point.
        ASSERT_GE(corners.size(), 3u);
        EXPECT_GT(windingArea(corners), 0);
        // The whole square has area 1 and the disc covers about 0.6, so the limit catches an
        // outline that hardly cuts anything away.
        EXPECT_LT(windingArea(corners) / 2, 0.9f);
        // Every point that a filtered read of a showing texel reaches lies inside.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                if (shows(x, y)) {
                    // These corners lie one texel beyond the texel's own cell on each side: for x
                    // 10 they are at 9 and 12. As the polygon is convex, the area between them is
                    // inside when they are.
                    for (const Vec2 reach : {Vec2{-1, -1}, Vec2{-1, 2}, Vec2{2, 2}, Vec2{2, -1}})
                        EXPECT_TRUE(within(corners, (Vec2{float(x), float(y)} + reach) / size)) << x << "," << y;
                }
    }

    // Near an edge a repeated picture borrows from the other side, so the whole square stays.
    EXPECT_TRUE(Footprint::of(*pictureOf(size, [](int x, int y) { return x == 1 && y == 30; })).corners.empty());
}

TEST_F(EffectsTest, OnlyLargeSeeThroughPicturesLeaveOutTheirEmptyCorners)
{
    const Asset<Texture> round = pictureOf(32, [](int x, int y) { return std::hypot(x - 15.5, y - 15.5) < 12; });
    struct Case {
        bool additive;
        bool opaque;
        float distance;
        std::size_t corners;
    };
    // Eight vertices follow the round outline and four make the plain square. The outline is used
    // near the camera, additive or not. At 400 units the sprite is small on the screen, and an
    // opaque material would draw the corners anyway, so both get the square.
    for (const Case& given :
         std::vector<Case>{{true, false, 10, 8}, {false, false, 10, 8}, {true, false, 400, 4}, {false, true, 10, 4}}) {
        load("objects: [{name: sprite, components: {SpriteRenderer: {size: [4, 4]}}}]");
        SpriteRenderer& sprite = *at("sprite").get<SpriteRenderer>();
        sprite.sprite = round;
        sprite.additive = given.additive;
        if (given.opaque)
            sprite.setMaterial(Asset<Material>::make(Material::Shader::unlit));
        Camera& camera = make<Camera>();
        camera.object().setPosition({0, 0, -given.distance});
        DrawList list;
        sprite.draw(list, camera);
        EXPECT_EQ(list.at(0).mesh->vertices.size(), given.corners) << given.distance << given.opaque;
    }

    // A particle of the sprite's size, seen from the same 10 units, must come out with eight
    // vertices too.
    ParticleSystem& system = emitter("rate: 0, burst: 1, speed: 0, lifetime: 99, size: 4, fadeOut: 0");
    step();
    EXPECT_EQ(drawn(system).vertices.size(), 8u);
}

} // namespace
