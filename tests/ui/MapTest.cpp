#include "economy/upgrades/chamberUpgrade.h"
#include "engine/render/Camera.h"
#include "foundation/saves/saveManager.h"
#include "support/SignedInTest.h"
#include "ui/maps/mapMarker.h"
#include "ui/maps/mapView.h"

namespace {

using MapTest = SignedInTest;

TEST_F(MapTest, TheMinimapTurnsWithItsTargetAndPinsWhatLiesBeyond)
{
    load("objects: [{name: walker, at: [10, 2, 0], turn: 90}, {use: hud/maps, with: {player: /walker, reticule: /r}}, "
         "{name: r, components: {Image: }}]");
    step();
    mapView& view = *at("maps").getBelow<mapView>();
    view.camera->orthographicSize = 50;
    view.inset = {};
    const Rect frame{{-100, -100}, {100, 100}};
    EXPECT_LT((*view.locate({35, 0, 0}, false, frame) - Vec2{0, 50}).length(), 0.01f);
    EXPECT_LT((*view.locate({10, 0, -500}, true, frame) - Vec2{100, 0}).length(), 0.01f);
    EXPECT_FALSE(view.locate({50, 0, 40}, false, frame));

    for (const bool present : {false, true}) {
        at("walker").setActive(present);
        step();
        EXPECT_EQ(view.camera->isEnabled(), present);
    }
}

TEST_F(MapTest, CreaturesAreMarkedOnceTheSuitDetectsLife)
{
    load("objects: [{use: map/scannable, each: [{name: early}, {name: doomed}]}]");
    at("doomed").destroy();
    step();
    EXPECT_TRUE(mapMarker::all().empty());

    saveManager::SetInt("lifeformDetection", 1);
    chamberUpgrade::Event_LifeformDetectionUpgrade();
    EXPECT_EQ(mapMarker::all().size(), 1u);
    instantiate(*Template::named("map/scannable"));
    step();
    EXPECT_EQ(mapMarker::all().size(), 2u);
}

} // namespace
