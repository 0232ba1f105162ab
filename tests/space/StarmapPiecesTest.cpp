#include "engine/host/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Canvas.h"
#include "space/starmap/starmapLayout.h"
#include "support/EngineTest.h"

using StarmapPiecesTest = EngineTest;

TEST_F(StarmapPiecesTest, TheLayoutKnowsItsScreenShapes)
{
    const struct {
        int width, height;
        bool tablet;
        float goHeight;
    } screens[] = {{1024, 768, true, 20}, {1920, 1080, false, 7}, {2560, 1600, false, -12}, {2960, 1440, false, 0}};
    for (const auto& [width, height, tablet, goHeight] : screens) {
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
    step();
    EXPECT_FALSE(at("panel").isActive());
    for (const bool open : {true, false}) {
        at("switch").send(open ? "openInventory" : "closeInventory");
        EXPECT_EQ(at("panel").get<Canvas>()->isActiveAndEnabled(), open);
        EXPECT_EQ(at("map").get<Canvas>()->isEnabled(), !open);
    }
    // One without its panel still frees the map, and does not fault.
    at("unwired").send("openInventory");
    EXPECT_FALSE(at("map").get<Canvas>()->isEnabled());
    at("unwired").send("closeInventory");
    EXPECT_TRUE(at("map").get<Canvas>()->isEnabled());
}
