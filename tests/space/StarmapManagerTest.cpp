/*
 * Checks the star map: choosing stars and jumping, the jump history, mission routes, the grid and
 * its panning, and where a saved ship starts. Tests put the save into the state they need before
 * board(), because the map reads it on starting, then open the map and act through its methods or
 * through device events. Stars are looked up by an object name made from their cell's seed, which
 * joins the digits of x and y: (5000, 4999) is star50004999. The history and the ship's position
 * are static, so they can be read without the map object.
 */
#include "engine/input/DeviceEvents.h"
#include "engine/render/Light.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Text.h"
#include "foundation/records/RecordSerializer.h"
#include "space/StarmapTest.h"
#include "space/starmap/starmapController.h"
#include "space/starmap/starmapStar.h"
#include "space/starmap/sunManager.h"

namespace {

class StarmapManagerTest : public StarmapTest {
protected:
    void openMap()
    {
        // The dashboard has to be open before its view is switched to the star map; the wait lets
        // the switch finish.
        openDashboard();
        map().toggleDashboardView();
        run(0.3);
    }

    // Gives null for a cell outside the current grid, which tests use to find the grid's edges.
    static Ref<SceneObject> star(StarCell cell) { return map().starParent->find(fmt::format("star{}", cell.seed())); }

    // Lines that are not shown stay in the list with zero width, so the list's size says nothing.
    static int shownLines(const std::vector<Ref<Image>>& lines)
    {
        return static_cast<int>(
            std::ranges::count_if(lines, [](const Ref<Image>& line) { return line->get<Widget>()->size().x > 0; }));
    }
};

} // namespace

TEST_F(StarmapManagerTest, OnlyAQuickSecondPressJumps)
{
    board();
    openMap();
    // The presses fall at 0, 0.3 and 0.4 seconds. The second comes too late to jump and counts as
    // a new first press; the third follows it by 0.1 and jumps.
    for (const double pause : {0.3, 0.1}) {
        map().starSelected(50004999);
        run(pause);
        EXPECT_FALSE(map().traveling);
    }
    map().starSelected(50004999);
    step();
    EXPECT_TRUE(map().traveling);
}

TEST_F(StarmapManagerTest, ASlowSecondPressOnTheShipsStarOpensItsSystem)
{
    board();
    openMap();
    // The ship's star is already chosen when the map opens, so the single press below counts as
    // the second, and a slow one after openMap()'s wait.
    EXPECT_EQ(map().fuelCost->text, "You are here.");
    map().starSelected(49994999);
    step(3);
    EXPECT_TRUE(map().usingSolarsystem);
}

TEST_F(StarmapManagerTest, ShowingASystemToAControllerSelectsItWithoutJumping)
{
    board();
    DeviceEvents::controllerAdded(1, "pad");
    starmapController::controller->setUsingController(true);
    map().setTargetLocation({5000, 4999});
    map().showSystemOnMap({5000, 4999});
    run(2);
    EXPECT_EQ(map().systemName->text, "Tochite  System");
    EXPECT_TRUE(map().goButton->isActive());
    // The one line and the active go button show that the star is selected, though no press was
    // made.
    EXPECT_EQ(shownLines(map().locationLines), 1);
    EXPECT_FALSE(map().traveling);
}

TEST_F(StarmapManagerTest, TheHistoryKeepsTheLastFiveJumpsNewestFirst)
{
    board();
    openMap();
    map().starSelected(50004999);
    step();
    map().travelToSystem();
    const Bytes afterOneJump = saveManager::GetBytes("OldPathsV2").value();
    // A leading 1, the entry count 5 and four coordinates for each entry make 22 integers of four
    // bytes. Unused entries are stored as zeros.
    ASSERT_EQ(afterOneJump.size(), 88u);
    RecordSerializer stream(afterOneJump);
    for (const int expected : {1, 5, 4999, 4999, 5000, 4999, 0, 0, 0, 0})
        EXPECT_EQ(stream.DeserializeInt(), expected);

    run(10);
    const Ref<SceneObject> oldestLine = starmapManager::oldPath[0].line;
    EXPECT_GT(oldestLine->get<Widget>()->size().x, 0);
    // Five more jumps push the first one out of the list, and its line object must go with it.
    for (int x = 5000; x < 5005; ++x)
        map().addOldWaypoint({.start = {x, 4999}, .end = {x + 1, 4999}});
    step();
    EXPECT_FALSE(oldestLine);

    // An entry under the older key must not replace the newer history, and is deleted on loading.
    saveManager::SetString("OldPaths", "legacy");
    board();
    EXPECT_EQ(starmapManager::oldPath.front().end, (StarCell{5005, 4999}));
    EXPECT_EQ(starmapManager::oldPath.back().start, (StarCell{5000, 4999}));
    EXPECT_FALSE(saveManager::HasKey("OldPaths"));
}

TEST_F(StarmapManagerTest, AJumpGetsItsLineOnlyOnceBothItsStarsAreOnTheMap)
{
    const auto lines = [] {
        return std::ranges::count_if(starmapManager::oldPath, [](const auto& jump) { return bool(jump.line); });
    };
    board();
    openMap();
    EXPECT_EQ(lines(), 0);
    map().addOldWaypoint({.start = {4999, 4999}, .end = {5000, 4999}});
    // (7000, 7000) is far off the grid, so this jump gets no line. Being the newest it takes index
    // 0, which moves the drawn one to index 1.
    map().addOldWaypoint({.start = {4999, 4999}, .end = {7000, 7000}});
    map().generateMap(starmapManager::shipPos);
    EXPECT_EQ(lines(), 1);
    EXPECT_GT(starmapManager::oldPath[1].line->get<Widget>()->size().x, 0);
}

TEST_F(StarmapManagerTest, ADamagedOrOverlongHistoryStillLoadsAsFiveEntries)
{
    // Pairs of the count the record claims and the entries it really holds: too many, cut short
    // after one, and a negative count with no data.
    for (const auto& [claimed, stored] : {std::pair{7, 7}, {5, 1}, {-1, 0}}) {
        RecordSerializer stream;
        stream.Serialize(1);
        stream.Serialize(claimed);
        for (int i = 0; i < stored * 4; ++i)
            stream.Serialize(4000 + i);
        saveManager::SetBytes("OldPathsV2", stream.ByteArray());
        board();
        ASSERT_EQ(starmapManager::oldPath.size(), 5u);
        // The fourth number written is 4003, the end.y of the first entry. It survives even when
        // the data runs out later; with nothing stored the entry stays zero.
        EXPECT_EQ(starmapManager::oldPath[0].end.y, stored > 0 ? 4003 : 0);
    }
    // Counted over all three loads, so not every bad record raises an exception.
    EXPECT_EQ(logged("Exception deserializing Waypoint data"), 1);
}

TEST_F(StarmapManagerTest, ANewMissionsRouteIsRevealedOnceSegmentBySegment)
{
    saveManager::SetInt("doWayPointAnimation", 1);
    board({4999, 4998}, 3);
    openDashboard();
    ASSERT_TRUE(map().starmapActive);
    EXPECT_EQ(shownLines(map().questLines), 0);
    run(1.6);
    EXPECT_EQ(shownLines(map().questLines), 1);
    // The request is already spent once the first segment shows, before the second is drawn.
    EXPECT_EQ(saveManager::GetInt("doWayPointAnimation"), 0);
    // Two diagonal steps; the third leaves the grid.
    run(3);
    EXPECT_EQ(shownLines(map().questLines), 2);
}

// The ship at (5001, 4998) and the first mission at home: the grid runs from x 4997 to 5004 and y 4996 to 5000.
TEST_F(StarmapManagerTest, TheGridMarksTheShipAndTheMissionAndLocksItsBorder)
{
    board({5001, 4998});
    openMap();
    // (4998, 4997) is the innermost corner that can still be chosen. (5003, 5000) is locked by its
    // row alone, as its column is inside the border.
    const struct {
        StarCell cell;
        Color color;
        bool choosable;
    } cases[] = {{{5001, 4998}, map().currentStarColor, true}, {{4999, 4999}, map().missionStarColor, true},
                 {{5000, 4998}, map().starColor, true},        {{4998, 4997}, map().starColor, true},
                 {{4997, 4996}, map().starColor, false},       {{5004, 5000}, map().starColor, false},
                 {{5003, 5000}, map().starColor, false}};
    for (const auto& [cell, color, choosable] : cases) {
        const Ref<SceneObject> icon = star(cell);
        ASSERT_TRUE(icon) << cell.x << ", " << cell.y;
        EXPECT_TRUE(icon->get<Image>()->color == color) << cell.x << ", " << cell.y;
        EXPECT_EQ(icon->get<starmapStar>()->button->isInteractable(), choosable) << cell.x << ", " << cell.y;
    }
    // One cell beyond each side of the grid.
    for (const StarCell outside : {StarCell{4996, 4998}, {5005, 4998}, {5001, 4995}, {5001, 5001}})
        EXPECT_FALSE(star(outside)) << outside.x << ", " << outside.y;
}

// Not the colour of the star chosen last, which may have been on an earlier visit.
TEST_F(StarmapManagerTest, TheSunWearsTheColourOfTheShipsStarFromTheStart)
{
    // A colour left in the static field stands for an earlier visit; starting the map has to
    // overwrite it.
    starmapManager::sunColor = Color::magenta;
    board({5001, 4998});
    EXPECT_FALSE(map().sun->get<Light>()->color == Color::magenta);
    EXPECT_TRUE(map().sun->get<Light>()->color == starmapManager::sunColor);
}

// Its offset and size come from its own seed, and the locator stands on the ship's star in every grid.
TEST_F(StarmapManagerTest, AStarLooksTheSameInEveryGridThatShowsIt)
{
    board({5001, 4998});
    openMap();
    const StarCell watched{5002, 4999};
    // Takes away the cell's own place to leave the star's offset. Cells are 32 apart, and the half
    // cell balances eight columns that run from 4 left of the centre to 3 right. Seen from (5001,
    // 4998) the watched cell is at (48, 32), and from (5002, 4998) at (16, 32).
    const auto looks = [&](StarCell center) {
        const SceneObject& icon = *star(watched);
        const Vec3 place{(static_cast<float>(watched.x - center.x) + 0.5f) * 32,
                         static_cast<float>(watched.y - center.y) * 32, 0};
        return std::pair{icon.localPosition() - place, icon.localScale()};
    };
    const auto [offset, size] = looks({5001, 4998});
    EXPECT_TRUE(offset.x >= -10 && offset.x < 10 && offset.y >= -10 && offset.y < 10 && offset.z == 0);
    EXPECT_TRUE(size.x >= 0.3f && size.x <= 0.6f && size.y == size.x && size.z == 0);

    // One frame of the key pans a single column, so 5005 comes into view and 5006 does not.
    DeviceEvents::key(Key::d, true);
    step();
    DeviceEvents::key(Key::d, false);
    run(1);
    ASSERT_TRUE(star({5005, 4998}) && !star({5006, 4998}));
    EXPECT_TRUE(looks({5002, 4998}) == std::pair(offset, size));
    EXPECT_LT(distance(map().m_PlayerPosition->object().position(), star({5001, 4998})->position()), 0.001);
}

TEST_F(StarmapManagerTest, PanningStopsWhereCellsWouldShareSeeds)
{
    // The grid reaches 4 columns left of its centre, so panning stops at centre 1004 with 1000 in
    // view. A column further, (999, 4999) would have the seed 9994999, the same digits as (9994,
    // 999).
    board({1005, 4999});
    openMap();
    DeviceEvents::key(Key::a, true);
    run(2);
    EXPECT_TRUE(map().starParent->find("star10004999"));
    EXPECT_FALSE(map().starParent->find("star9994999"));
}

// Each way, panning brings the last four-digit cells into view and stops there: the grid has more columns than rows.
TEST_F(StarmapManagerTest, PanningEndsWithTheMapsLastCellsInViewEachWay)
{
    // The grid reaches 3 columns right and 2 rows up or down, so the centre stops at x 9996, y
    // 9997 and y 1002.
    const struct {
        StarCell from;
        Key key;
        const char* last;
        const char* beyond;
    } cases[] = {
        {{9990, 4999}, Key::d, "star99994999", "star100004999"},
        {{4999, 9990}, Key::w, "star49999999", "star499910000"},
        {{4999, 1010}, Key::s, "star49991000", "star4999999"},
    };
    for (const auto& each : cases) {
        board(each.from);
        openMap();
        DeviceEvents::key(each.key, true);
        run(3);
        // Let go before the next case, which would otherwise start with this key still down.
        DeviceEvents::key(each.key, false);
        EXPECT_TRUE(map().starParent->find(each.last)) << each.last;
        EXPECT_FALSE(map().starParent->find(each.beyond)) << each.beyond;
    }
}

TEST_F(StarmapManagerTest, AShipThatJumpedPastThePanningEdgeMayPanBackButNoFurther)
{
    board({1001, 4999});
    openMap();
    DeviceEvents::key(Key::a, true);
    run(0.5);
    // Centred on 1001 the grid starts at 997, already past the panning limit; holding the key must
    // not bring in 996.
    EXPECT_TRUE(map().starParent->find("star9974999"));
    EXPECT_FALSE(map().starParent->find("star9964999"));
    DeviceEvents::key(Key::a, false);
    DeviceEvents::key(Key::d, true);
    run(1);
    EXPECT_TRUE(map().starParent->find("star10064999"));
}

// Where the digits make no seed every star would be the ship's: such a save is damaged.
TEST_F(StarmapManagerTest, ASavedCellWithoutASeedStartsTheShipAtHome)
{
    // "4999-5" is no number, and 20000000004999 is too large for an int.
    for (const StarCell saved : {StarCell{4999, -5}, StarCell{2000000000, 4999}}) {
        board(saved);
        EXPECT_EQ(starmapManager::shipPos, starmapManager::homeCell) << saved.x << ", " << saved.y;
        EXPECT_TRUE(map().starParent->find("star50004999"));
    }
    // Odd cells are kept as long as their digits form an int: 10009999, -54999 and 999994999.
    for (const StarCell saved : {StarCell{1000, 9999}, StarCell{-5, 4999}, StarCell{99999, 4999}}) {
        board(saved);
        EXPECT_EQ(starmapManager::shipPos, saved) << saved.x << ", " << saved.y;
    }
}

// From the edge of the panning the grid shows stars beyond the four-digit map, and the ship may jump to them.
TEST_F(StarmapManagerTest, AJumpPastTheEdgeIsWhereTheShipStartsNextTime)
{
    board({1000, 4999});
    openMap();
    // The grid around 1000 starts at 996, so column 999 can be chosen although panning would not
    // go there.
    map().starSelected(9994999);
    step();
    map().travelToSystem();
    ASSERT_EQ(saveManager::GetInt("mapPosX"), 999);
    // Loads the scene itself instead of calling board(), so the position comes from what the jump
    // saved.
    loadScene("starmap");
    step(2);
    EXPECT_EQ(starmapManager::shipPos, (StarCell{999, 4999}));
}

TEST_F(StarmapManagerTest, ADashboardOpenedAtOnceIsNotCoveredByTheWindowsButtons)
{
    board();
    openDashboard();
    EXPECT_FALSE(map().dashboardButton->isActive());
    EXPECT_TRUE(map().flightButton->isActive());
}
