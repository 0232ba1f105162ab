#include "economy/upgrades/chamberUpgrade.h"
#include "engine/render/Camera.h"
#include "engine/render/Picture.h"
#include "foundation/saves/saveManager.h"
#include "support/SignedInTest.h"
#include "ui/maps/globalMapManager.h"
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

// Marks that would lie over each other, or over the player's mark in the middle, are spread apart; one that has
// room, and one pinned to the edge, stay where they are.
TEST_F(MapTest, CrowdedMarksSpreadApartAndTheRestKeepTheirPlaces)
{
    load(R"(objects:
      - {name: walker, at: [10, 2, 0]}
      - {use: hud/maps, with: {player: /walker, reticule: /r}}
      - {name: r, components: {Image: }}
      - {name: shop, at: [30, 2, 10], children: [{use: map/weaponShop}]}
      - {name: trader, at: [30, 2, 10], children: [{use: map/trader}]}
      - {name: vedar, at: [30.5, 2, 10], children: [{use: map/person}]}
      - {name: here, at: [10, 2, 0.5], children: [{use: map/chamber}]}
      - {name: exit, at: [-20, 2, -15], children: [{use: map/exit}]}
      - {name: pod, at: [400, 2, 0], children: [{use: map/pod}]}
      - {name: rimA, at: [55.5, 2, 0], children: [{use: map/exit}]}
      - {name: rimB, at: [56.5, 2, 0], children: [{use: map/ship}]}
      - {name: goalA, at: [10, 2, 400], children: [{use: map/mission}]}
      - {name: goalB, at: [14, 2, 400], children: [{use: map/pod}]})");
    step();
    mapView& view = *at("maps").getBelow<mapView>();
    view.camera->orthographicSize = 50;
    const Rect frame{{-100, -100}, {100, 100}};
    const std::vector<Ref<mapMarker>>& marks = mapMarker::all();
    const std::vector<std::optional<Vec2>> points = view.placeMarkers(frame);
    ASSERT_EQ(points.size(), marks.size());
    const auto pointOf = [&](const char* name) {
        for (std::size_t i = 0; i < marks.size(); ++i)
            if (marks[i]->object().parent() == &at(name))
                return std::pair(*points[i], *view.locate(at(name).position(), marks[i]->pinned, frame));
        ADD_FAILURE() << name;
        return std::pair(Vec2{}, Vec2{});
    };

    for (const char* name : {"exit", "pod"})
        EXPECT_LT((pointOf(name).first - pointOf(name).second).length(), 0.01f) << name;
    // Two that wait at the edge in nearly the same direction slide apart along it, and no further than they need.
    const Vec2 goalA = pointOf("goalA").first;
    const Vec2 goalB = pointOf("goalB").first;
    EXPECT_GE((goalA - goalB).length(), 24 - 0.05f);
    EXPECT_LT((goalA - goalB).length(), 30);
    for (const Vec2 goal : {goalA, goalB})
        EXPECT_NEAR((goal - frame.center()).length(), 100 - view.inset.x, 0.05f);
    const std::vector<const char*> crowd{"shop", "trader", "vedar", "here"};
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const auto [painted, place] = pointOf(crowd[i]);
        EXPECT_LT((painted - place).length(), 40) << crowd[i];
        for (std::size_t j = i + 1; j < crowd.size(); ++j)
            EXPECT_GE((pointOf(crowd[j]).first - painted).length(), 22) << crowd[i] << " " << crowd[j];
    }
    EXPECT_GE((pointOf("here").first - frame.center()).length(), view.clearMiddle + 11);
    // Near the rim, what is pushed outward stops at it.
    for (const char* name : {"rimA", "rimB"})
        EXPECT_LE((pointOf(name).first - frame.center()).length(), 100 - view.inset.x + 0.01f) << name;
    EXPECT_GE((pointOf("rimA").first - pointOf("rimB").first).length(), 22);
}

// Walking over a mark moves it from one side of the player's mark to the other. It swings round there over a few
// frames instead of leaping across in one, and a mark that keeps its side follows the map at once.
TEST_F(MapTest, AMarkPushedAsideSwingsRoundToItsNewSide)
{
    load(R"(objects:
      - {name: walker, at: [10, 2, 0]}
      - {use: hud/maps, with: {player: /walker, reticule: /r}}
      - {name: r, components: {Image: }}
      - {name: vedar, at: [10, 2, 3], children: [{use: map/person}]})");
    step();
    mapView& view = *at("maps").getBelow<mapView>();
    view.camera->orthographicSize = 50;
    const Rect frame{{-100, -100}, {100, 100}};
    const auto shown = [&] {
        step();
        return *view.shownMarkers(frame).front();
    };
    const float need = view.clearMiddle + 11 + 3;
    Vec2 before = shown();
    ASSERT_GE((before - frame.center()).length(), need - 0.01f);

    at("walker").setPosition({10, 2, 3.3f});
    float farthest = 0;
    for (int frameCount = 0; frameCount < 30; ++frameCount) {
        const Vec2 now = shown();
        farthest = std::max(farthest, (now - before).length());
        EXPECT_GE((now - frame.center()).length(), view.clearMiddle + 11) << frameCount;
        before = now;
    }
    EXPECT_LT(farthest, need);
    EXPECT_LT((before - *view.placeMarkers(frame).front()).length(), 0.01f);

    // Kept on one side, it goes with the map as it turns, without lagging behind.
    at("walker").setPosition({10, 2, 6});
    shown();
    at("walker").setRotation(Quat::euler(0, 40, 0));
    const Vec2 turned = shown();
    EXPECT_LT((turned - *view.placeMarkers(frame).front()).length(), 0.01f);

    // A map opened again after a while shows each mark at its place at once.
    at("walker").setPosition({10, 2, 0});
    for (int unseen = 0; unseen < 30; ++unseen)
        step();
    const Vec2 reopened = shown();
    EXPECT_LT((reopened - *view.placeMarkers(frame).front()).length(), 0.01f);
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

// The map shows the land as the sun and the sky light it, and around it the plain background: not the ground that fills
// the view far below a level, nor a lamp's pool of light, which would read as a foe's mark.
class MapPictureTest : public EngineTest {
protected:
    MapPictureTest()
        : EngineTest(
              {.display = Settings::Display::offscreen, .sound = Settings::Sound::none, .width = 200, .height = 200})
    {}

    // In metres from the player's place, on the full-screen map zoomed in all the way.
    static Color seenAt(Vec2 metres)
    {
        const Picture picture = Picture::ofScreen();
        const float pixelsPerMetre = static_cast<float>(picture.height) / (2 * 25);
        const int x = picture.width / 2 + roundToInt(metres.x * pixelsPerMetre);
        const int y = picture.height / 2 + roundToInt(metres.y * pixelsPerMetre);
        return picture.pixels.at(static_cast<std::size_t>(y * picture.width + x)).toColor();
    }
};

TEST_F(MapPictureTest, TheMapShowsTheLandUnlitByLampsAndNothingBeyondIt)
{
    load(R"(objects:
      - {name: walker, at: [0, 2, 0]}
      - {use: hud/maps, with: {player: /walker, reticule: /r}}
      - {name: r, components: {Image: }}
      - name: land
        layer: Terrain
        model: {box: [24, 1, 24], on: [0, -1, 0], color: ffffff}
        children: [{use: planet/terrain/lowland, at: [0, -20, 0]}]
      - {name: lamp, at: [-6, 2, 6], components: {Light: {color: ff0000, range: 10, intensity: 3}}})");
    globalMapManager& maps = *at("maps").get<globalMapManager>();
    maps.zoom = 25;
    maps.enableGlobalMap(false);
    step(120);

    const Color underLamp = seenAt({-6, 6});
    const Color awayFromIt = seenAt({6, -6});
    EXPECT_GT(awayFromIt.g, 0.3f) << "the land shows";
    EXPECT_NEAR(underLamp.r, awayFromIt.r, 0.02f);
    EXPECT_NEAR(underLamp.g, awayFromIt.g, 0.02f);
    const Color beyond = seenAt({-20, -8});
    const Color background = Color32{11, 26, 42, 255}.toColor();
    EXPECT_NEAR(beyond.r, background.r, 0.03f);
    EXPECT_NEAR(beyond.b, background.b, 0.03f);
}

// Seen from straight above, a canyon's floor and the tops of its walls are the same ground: what lies lower fades
// towards the background, so that heights and walls read, but never so far that land far below her goes unseen.
TEST_F(MapPictureTest, WhatLiesLowerShowsDarker)
{
    load(R"(objects:
      - {name: walker, at: [0, 2, 0]}
      - {use: hud/maps, with: {player: /walker, reticule: /r}}
      - {name: r, components: {Image: }}
      - name: land
        layer: Terrain
        model:
          color: ffffff
          parts: [{box: [30, 1, 30], on: [0, -1, 0]}, {box: [6, 1, 6], on: [-10, 14, -10]}, {box: [8, 1, 8], on: [20, -21, 20]}])");
    globalMapManager& maps = *at("maps").get<globalMapManager>();
    maps.zoom = 25;
    maps.enableGlobalMap(false);
    step(120);

    const float wallTop = seenAt({-10, -10}).g;
    const float floor = seenAt({6, -6}).g;
    const float pit = seenAt({20, 20}).g;
    EXPECT_GT(wallTop, floor + 0.1f);
    EXPECT_GT(floor, pit + 0.1f);

    at("walker").setPosition({0, 220, 0});
    step(30);
    EXPECT_GT(seenAt({6, -6}).g, 0.2f) << "land far below still shows";
}

// A lava planet's sea of lava lies between the land, where a player must not walk: the map shows it, as it shows water,
// and so do the pools on the land. It shows as an ember, not the glowing orange of the world, which shouted over the
// marks on the map.
TEST_F(MapPictureTest, TheMapShowsTheLavaBetweenTheLand)
{
    load(R"(objects:
      - {name: walker, at: [0, 2, 0]}
      - {use: hud/maps, with: {player: /walker, reticule: /r}}
      - {name: r, components: {Image: }}
      - {name: land, layer: Terrain, model: {box: [24, 1, 24], on: [0, -1, 0], color: ffffff}}
      - {use: planet/terrain/lavaSea, at: [0, -8.2, 0]}
      - {use: planet/scenery/lavaPool, at: [-18, -3, 18], with: {size: 8}})");
    globalMapManager& maps = *at("maps").get<globalMapManager>();
    maps.zoom = 25;
    maps.enableGlobalMap(false);
    step(120);

    // The sea, and the pool, which must still stand out from a red ground.
    const std::pair<Vec2, float> lavas[] = {{{-20, -8}, 0.5f}, {{-18, 18}, 0.85f}};
    for (const auto& [place, brightest] : lavas) {
        const Color lava = seenAt(place);
        EXPECT_GT(lava.r, 0.2f) << place.x;
        EXPECT_LT(lava.r, brightest) << place.x;
        EXPECT_LT(lava.g, lava.r * 0.6f) << place.x;
        EXPECT_LT(lava.b, lava.r * 0.6f) << place.x;
    }
    EXPECT_GT(seenAt({6, -6}).b, 0.5f) << "the land shows over it";
}

} // namespace
