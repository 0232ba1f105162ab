#include "engine/host/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Graphic.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/climate/colorManager.h"
#include "support/EngineTest.h"

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ASpriteShadowLiesOnTheGroundOfItsLayerRightBelowIt)
{
    load(R"(
objects:
  - {name: ground, layer: Terrain, at: [0, -0.5, 0], turn: [20, 0, 0], components: {BoxCollider: {size: [40, 1, 40]}}}
  - {name: roof, at: [0, 3, 0], components: {BoxCollider: {size: [4, 0.2, 4]}}}
  - {name: orb, at: [0, 6, 0], components: {SpriteShadow: {shadowMaterial: basic/additive, spriteSize: 3, raycastLayer: 8}}}
)");
    step(2);
    const SceneObject& shadow = at("orb/SpriteShadow");
    // The roof is on another layer, so the ray passes it.
    EXPECT_TRUE(shadow.get<MeshRenderer>()->isEnabled());
    EXPECT_NEAR(shadow.position().x, 0, 1e-4f);
    // The tilted top passes the middle at 0.5 / cos 20 - 0.5, and the shadow lies 0.05 over it.
    EXPECT_NEAR(shadow.position().y, 0.5f / std::cos(20 * degToRad) - 0.45f, 1e-3f);
    EXPECT_NEAR(dot(shadow.up(), at("ground").up()), 1, 1e-4f);

    // Nothing within reach below: no shadow, and it is put out of sight.
    at("orb").setPosition({0, 120, 0});
    step(2);
    EXPECT_FALSE(shadow.get<MeshRenderer>()->isEnabled());
    EXPECT_LT(shadow.position().y, -1000);
}

TEST_F(EffectsTest, TheWindPanelSitsWhereItsControlPutsItAndCutsOffTheRest)
{
    load(R"(
objects:
  - use: planet/wind
    components: {WindControl: {pos: [300, 200], guisize: [250, 30, 0], col: [0, 1, 0, 1]}}
)");
    at("wind/panel").setActive(true);
    step();
    const Widget& area = *at("wind/panel/area").get<Widget>();
    const Rect rect = area.screenRect();
    const Vec2 screen = Screen::size();
    EXPECT_NEAR(rect.min.x, screen.x - 300, 0.5f);
    EXPECT_NEAR(rect.max.y, 200, 0.5f);
    EXPECT_NEAR(rect.max.x - rect.min.x, 250, 0.5f);
    EXPECT_NEAR(rect.max.y - rect.min.y, 30, 0.5f);
    EXPECT_TRUE(area.clips);
    EXPECT_EQ(at("wind/panel/area/Speed/knob").get<Graphic>()->tint, Color::green);
}

TEST_F(EffectsTest, TheWindSpecksKeepUpWithTheClimateAndThinAirDimsEveryChannel)
{
    load("objects: [{use: planet/wind}]");
    step();
    // A planet's climate is set once its scene has started, and a storm changes the wind later.
    for (const float wind : {30.f, 80.f}) {
        atmosphereManager::windSpeed = wind;
        atmosphereManager::atmosphereDensity = 40;
        colorManager::foliageColor = {0.2f, 0.6f, 0.4f, 1};
        step();
        const ParticleSystem& specks = *at("wind/specks").get<ParticleSystem>();
        EXPECT_EQ(specks.rate, wind * 10);
        EXPECT_EQ(specks.speed, wind / 10);
        EXPECT_EQ(specks.color, (Color{0.2f, 0.6f, 0.4f, 1} * 0.4f));
    }
    atmosphereManager::windSpeed = 0;
    atmosphereManager::atmosphereDensity = 50;
    colorManager::foliageColor = Color::clear;
}
