/*
 * Builds small scenes from inline scene text, runs simulated time and checks pieces of the star
 * map: layout by screen shape, the travel animation, the swap between map and inventory canvas,
 * and the sun's warp. Apart from the layout test, the components are driven by messages sent by
 * name, after which positions, colours and active flags are read back. The sun's colour is a
 * static of starmapManager, so it outlives each scene load and has to be set by the test itself.
 */
#include "engine/host/Screen.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "space/starmap/starmapLayout.h"
#include "space/starmap/starmapManager.h"
#include "support/EngineTest.h"

using StarmapPiecesTest = EngineTest;

TEST_F(StarmapPiecesTest, TheLayoutKnowsItsScreenShapes)
{
    // The width to height ratios are 1.33, 1.78, 1.6 and 2.06. Only the 4:3 screen counts as a
    // tablet, and the button height does not rise or fall steadily with the ratio: 1.6 gives -12,
    // 1.78 gives 7 and 2.06 gives 0.
    const struct {
        int width, height;
        bool tablet;
        float goHeight;
    } screens[] = {{1024, 768, true, 20}, {1920, 1080, false, 7}, {2560, 1600, false, -12}, {2960, 1440, false, 0}};
    for (const auto& [width, height, tablet, goHeight] : screens) {
        // The size is set before the load, so that both components start on the screen under test.
        Screen::resize(width, height);
        load("objects: [{name: map, components: {Canvas: , ipadStarmapScaler: }},"
             "          {name: go, components: {goButtonPivot: }}]");
        EXPECT_EQ(at("map").get<ipadStarmapScaler>()->usingIpad, tablet) << width;
        EXPECT_EQ(at("go").localPosition().y, goHeight) << width;
    }
}

TEST_F(StarmapPiecesTest, ATravelAnimationPlaysItsOpeningOnceThenLoopsUntilItFadesOut)
{
    load(R"(
objects:
  - name: effect
    components:
      SpriteRenderer:
      travelAnimation:
        animations: [{startingAnim: [icons/up], animation: [icons/left, icons/right], startSpeed: 2, idleSpeed: 2}])");
    const SpriteRenderer& shown = *at("effect").get<SpriteRenderer>();
    at("effect").send("startAnimation", 0);
    // At speed 2 a frame lasts half a second. The quarter second puts every look in the middle of
    // a frame, at 0.25, 0.75, 1.25 and 1.75, where a small timing error cannot change the answer.
    run(0.25);
    for (const char* frame : {"icons/up", "icons/left", "icons/right", "icons/left"}) {
        EXPECT_EQ(shown.sprite->name, frame);
        run(0.5);
    }
    EXPECT_EQ(shown.color.a, 1);
    at("effect").send("stopAnimation");
    run(1.1);
    EXPECT_EQ(shown.color.a, 0);
}

TEST_F(StarmapPiecesTest, AnInventoryPanelTakesThePlaceOfTheMapsCanvas)
{
    load(R"(
objects:
  - {name: map, components: {Canvas: , starmapCanvas: }}
  - {name: panel, components: {Canvas: }}
  - {name: switch, components: {starmapInventoryActivate: {inv: /panel, invCanvas: /panel}}}
  - {name: unwired, components: {starmapInventoryActivate: }})");
    // The panel is loaded active and must be off after the first step, before any message is sent.
    step();
    EXPECT_FALSE(at("panel").isActive());
    for (const bool open : {true, false}) {
        at("switch").send(open ? "openInventory" : "closeInventory");
        // The panel is switched as a whole object, so object and canvas are asked together; the
        // map is asked only for its canvas's own flag.
        EXPECT_EQ(at("panel").get<Canvas>()->isActiveAndEnabled(), open);
        EXPECT_EQ(at("map").get<Canvas>()->isEnabled(), !open);
    }
    // One without its panel still frees the map, and does not fault.
    at("unwired").send("openInventory");
    EXPECT_FALSE(at("map").get<Canvas>()->isEnabled());
    at("unwired").send("closeInventory");
    EXPECT_TRUE(at("map").get<Canvas>()->isEnabled());
}

TEST_F(StarmapPiecesTest, TheSunTakesItsNewColourOnlyWhenItIsPlacedBackAfterAJump)
{
    const char* scene = R"(
objects:
  - name: sun
    at: [0, 2, 7]
    components: {SpriteRenderer: {sprite: icons/up}, Light: , sunManager: {glow: glow, bigGlow: big, planet: /rest/planet}}
    children:
      - {name: glow, components: {SpriteRenderer: {sprite: icons/up}}}
      - {name: big, components: {SpriteRenderer: {sprite: icons/up}}}
  - {name: rest, at: [5, 5, 5], children: [{name: planet, active: false}]})";
    load(scene);
    starmapManager::sunColor = Color{0.5f, 0.2f, 0.1f, 0.8f};
    run(0.2);
    const auto tint = [this](const char* path) { return at(path).get<Renderer>()->material().color("_TintColor"); };
    const Color glow = tint("sun/glow"), big = tint("sun/big");
    // The glow is the sun's colour raised by 0.15 in red and alpha, and in green by 0.15 * 235 /
    // 255, so 0.2 becomes about 0.338. The big glow's alpha of 1.08 shows that a tint is not cut
    // off at one.
    EXPECT_NEAR(glow.r, 0.65, 1e-5);
    EXPECT_NEAR(glow.g, 0.2 + 0.15 * 235 / 255.0, 1e-5);
    EXPECT_NEAR(glow.a, 0.95, 1e-5);
    EXPECT_NEAR(big.r, 0.05, 1e-5);
    EXPECT_NEAR(big.a, 1.08, 1e-5);

    // The new colour is set before the jump starts, yet at 5.5 seconds the light must still have
    // the old green of 0.2. The change may show only once the sun is back in place, at 6 seconds,
    // where it is still tiny and takes up to three more to grow.
    starmapManager::sunColor = Color::green;
    at("sun").send("fullWarpAnimation");
    run(5.5);
    EXPECT_LT(at("sun").position().z, -30);
    EXPECT_EQ(at("sun").get<Light>()->color.g, 0.2f);
    run(0.5);
    EXPECT_EQ(at("sun").position(), (Vec3{0, 2, 7}));
    EXPECT_EQ(at("sun").get<Light>()->color, Color::green);
    EXPECT_LT(at("sun").localScale().x, 0.1);
    run(3);
    EXPECT_NEAR(at("sun").localScale().x, 1, 0.02);

    // Travel to a planet leaves only the planet, grown in the sun's place; to a station, nothing.
    for (const bool station : {false, true}) {
        // Loaded afresh for each pass, because the warp leaves the glow inactive and the sun's
        // renderer disabled.
        load(scene);
        if (station)
            at("sun").send("setToStation");
        at("sun").send("planetWarpAnimation");
        run(4.2);
        EXPECT_FALSE(at("sun/glow").isActive());
        EXPECT_FALSE(at("sun").get<Renderer>()->isEnabled());
        EXPECT_EQ(at("planet").isActive(), !station);
        run(6);
        if (!station) {
            // The planet was loaded under an object at (5, 5, 5), so this position can only come
            // from being moved to where the sun stood.
            EXPECT_EQ(at("planet").position(), (Vec3{0, 2, 7}));
            EXPECT_NEAR(at("planet").localScale().x, 1, 0.01);
        }
    }
}
