#include "support/EngineTest.h"

#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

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
    RandomStream untouched = Random::global();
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
    ParticleSystem& system = emitter("rate: 1000, maxParticles: 30, prewarm: true");
    step();
    system.stop();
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
        at("fx").setPosition({50, 0, 0});
        step(60);
        EXPECT_LT(distance(system.bounds().center(), {world ? 0.f : 50.f, -2, 6}), 0.01f);
    }
}

TEST_F(EffectsTest, ShippedEffectsShowSomethingAndOneShotsRemoveThemselves)
{
    load("objects: []");
    for (const std::string& name : Content::names("templates")) {
        if (!name.starts_with("fx/"))
            continue;
        const Ref<SceneObject> effect = instantiate(*Template::named(name));
        const Ref<ParticleSystem> system = effect->get<ParticleSystem>();
        if (!system)
            continue;
        const bool removesItself = system->destroyWhenDone && !system->loop;
        system->loop ? run(1) : step(2);
        EXPECT_GT(drawn(*system).triangleCount(), 0) << name;
        run(5, 0.1);
        EXPECT_NE(bool(effect), removesItself) << name;
    }
}

TEST_F(EffectsTest, ALineTurnsItsFrontToTheCamera)
{
    LineRenderer& line = make<LineRenderer>();
    line.object().setPosition({0, 70, 0});
    line.setPoints({{-2, 0, 0}, {2, 0, 0}});
    line.startWidth = line.endWidth = 1;
    Mesh ribbon = drawn(line);
    ribbon.recomputeNormals();
    EXPECT_EQ(ribbon.bounds().size(), (Vec3{4, 1, 0}));
    EXPECT_EQ(ribbon.vertices[0].normal, Vec3::back);
    EXPECT_TRUE(line.bounds().contains({2, 0.4f, 0}));
}

} // namespace
