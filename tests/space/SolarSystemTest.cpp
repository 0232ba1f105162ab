/*
 * Drives the solar system page and the flight view, and checks what they hand to the next scene. A
 * test boards a ship, opens the dashboard, then picks a ring's planet or station or flies into its
 * body. The outcome is read from the page's texts and buttons, from the map's traveling flag, or
 * from handOver(), which joins saved values with the story's static state. Boarding comes first,
 * as page() and ring() reach through the current map. GalaxyTest needs no map and pins what fixed
 * seeds draw.
 */
#include "engine/audio/AudioSource.h"
#include "engine/host/Screen.h"
#include "engine/input/DeviceEvents.h"
#include "engine/widgets/Text.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/names/nameGenerator.h"
#include "space/StarmapTest.h"
#include "space/flight/flightPlanetsManager.h"
#include "space/flight/starmapShip.h"
#include "space/system/planetManager.h"
#include "space/system/solarsystemManager.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/hud/notificationManager.h"

namespace {

// Its second planet belongs to story step 2.
constexpr StarCell karrowsCell{5001, 4999};

class SolarSystemTest : public StarmapTest {
protected:
    static solarsystemManager& page() { return *map().solarS; }
    static planetManager& ring(int index) { return *page().object().getAllBelow<planetManager>().at(index); }

    // Looks at the first two rings only: when the first has no active station, the second's is
    // returned unchecked.
    static Ref<SceneObject> station()
    {
        return page().object().getAllBelow<planetManager>().front()->station->isActive() ? ring(0).station
                                                                                         : ring(1).station;
    }

    // Needs an open dashboard. The ship is put right onto the target once the flight view has had
    // time to start, and two frames let the arrival be noticed.
    void flyInto(const SceneObject& target)
    {
        map().doFlightModeView();
        run(1.1);
        map().starShip->object().setPosition(target.position());
        step(2);
    }

    // All that the next scenes read.
    static std::string handOver()
    {
        // The story's part is static rather than saved, so it is read from storyManager; the
        // "station " prefix shows which kind of story is set.
        return fmt::format(
            "{}|{}|{}|{}|{}|{}|{}", saveManager::GetString("currentPlanetName"),
            saveManager::GetInt("currentPlanetSeed"), saveManager::GetFloat("currentPlanetTemp"),
            saveManager::GetFloat("currentPlanetDensity"), saveManager::GetInt("currentPlanetLivability"),
            saveManager::GetFloat("currentPlanetWindspeed"),
            storyManager::usingStationStory ? "station " + storyManager::planetScene : storyManager::planetScene);
    }
};

using GalaxyTest = EngineTest;

} // namespace

// Saved games and the story table depend on every one of these.
TEST_F(GalaxyTest, TheHomeSystemNeverChanges)
{
    nameGenerator names;
    atmosphereManager climate;
    Random::seed(starmapManager::homeCell.seed());
    EXPECT_EQ(names.getSystemName(), "Liqyme  System");

    // Seeding again keeps the orbits independent of how many numbers the system name has drawn.
    Random::seed(49994999);
    std::string drawn;
    // No gap is written between name and seed: the space in "Toewuo 316381081" belongs to the
    // drawn name.
    for (const auto& [planet, angle, hasStation] : drawOrbits(names, climate))
        drawn += fmt::format("{}{} {:.0f} {} {};", planet.name, planet.seed, planet.temp, angle, hasStation);
    EXPECT_EQ(drawn, "Xyeqayce 434843124 337 -30 false;Toewuo 316381081 6 -10 true;Hary 872784467 -329 -95 false;");
}

TEST_F(SolarSystemTest, FlyingInHandsOverWhatThePageDoes)
{
    // Seed 316381081 is the home system's second planet, drawn above as Toewuo at 6 degrees; the
    // hand-over has Aven at 72 instead. The station carries the same seed negated.
    const struct {
        int storyId;
        bool station;
        std::string expected;
    } cases[] = {{0, false, "Aven|316381081|72|50|90|8|level1"},
                 {1, true, "Liqyme  Station|-316381081|72|85|100|0|station stationVedar"}};
    for (const auto& [storyId, station, expected] : cases) {
        // Both roads must give the same string, so each case runs once through the page and once
        // by flight.
        for (const bool flies : {false, true}) {
            board(starmapManager::homeCell, storyId);
            openDashboard();
            // Leaves another planet's name and scene behind.
            ring(2).selectedPlanet(ring(2).planet);
            saveManager::SetString("currentPlanetName", "Hary");
            if (flies) {
                flyInto(at(station ? "flight/middle/station" : "flight/middle/planet"));
            } else {
                ring(1).selectedPlanet(station ? ring(1).station : ring(1).planet);
                page().loadPlanet();
            }
            EXPECT_TRUE(map().traveling);
            EXPECT_EQ(handOver(), expected) << "flying: " << flies;
        }
    }
}

TEST_F(SolarSystemTest, APlanetOfALaterStepCannotBeLandedOnByAnyRoad)
{
    board(karrowsCell);
    openDashboard();
    page().selectedPlanet(ring(1).planet);
    EXPECT_EQ(page().conditionText->text, "No Landing Data");
    EXPECT_FALSE(page().landGoButton->isActive());
    // A second tap at once, which on a landable planet would start the landing.
    page().selectedPlanet(ring(1).planet);

    // The station is picked while a remark is showing, and the load is tried only after the remark
    // has ended.
    npcDialogue::dialogue->showDialogue(nullptr, "meow.2", "Wait.", 0.5f, nullptr);
    page().selectedStation(station());
    run(2);
    ASSERT_FALSE(npcDialogue::dialogueActive);
    page().loadPlanet();

    flyInto(at("flight/middle/planet"));
    EXPECT_TRUE(map().starShip->flying);
    // Checked after the double tap, the direct load and the flight have all been tried.
    EXPECT_FALSE(map().traveling);
    run(1.5);
    EXPECT_EQ(notificationManager::notify()->notification->text, "No Landing Data");
}

// A damaged save may hold any counter; only the story's own planets wait for their step.
TEST_F(SolarSystemTest, ACounterBelowZeroLocksOnlyTheStorysPlanets)
{
    board(karrowsCell, -5);
    openDashboard();
    // Ring 1 holds the planet of story step 2, which -5 has not reached; ring 0 holds one outside
    // the story.
    for (const auto& [index, landable] : {std::pair{0, true}, {1, false}}) {
        page().selectedPlanet(ring(index).planet);
        EXPECT_EQ(page().landGoButton->isActive(), landable) << "ring " << index;
    }
}

// Only the records of the system on the page can be arrived at.
TEST_F(SolarSystemTest, ARecordOfNoSystemHandsNothingOver)
{
    board();
    openDashboard();
    const std::string before = handOver();
    // With the records cleared, even index 0 lies past the end, so all three arrivals below are
    // out of range.
    map().flightPlanet->clearPlanets();
    for (const int record : {-1, 0, 3})
        map().flightPlanet->setArrivedPlanet(record, false);
    EXPECT_FALSE(map().traveling);
    EXPECT_EQ(handOver(), before);
}

TEST_F(SolarSystemTest, TheConditionFollowsTheSuitAndOnlyAQuickSecondTapLands)
{
    board();
    openDashboard();
    page().selectedPlanet(ring(2).planet);
    EXPECT_EQ(page().tempText->text, "Temperature: -329°");
    EXPECT_EQ(page().conditionText->text, "Too cold!");

    // A damaged save's negative count is no suit upgrade.
    saveManager::SetInt("extremeColdResistance", -1);
    // A quarter of a second is too slow for a double tap, so this tap only refreshes the condition
    // text.
    run(0.25);
    page().selectedPlanet(ring(2).planet);
    EXPECT_EQ(page().conditionText->text, "Too cold!");

    saveManager::SetInt("extremeColdResistance", 1);
    run(0.25);
    page().selectedPlanet(ring(2).planet);
    EXPECT_EQ(page().conditionText->text, "Safe to land");
    EXPECT_FALSE(map().traveling);

    // 0.15 seconds after the last tap is quick enough, while the 0.25 before it was not; the limit
    // lies between the two.
    run(0.15);
    page().selectedPlanet(ring(2).planet);
    run(3);
    // The climate now holds the temperature that the page showed for this planet, which proves
    // that the landing went through.
    EXPECT_EQ(roundToInt(atmosphereManager::planetTemperature), -329);
}

TEST_F(SolarSystemTest, ACheckpointIsKeptOrDroppedAsThePilotAnswers)
{
    for (const bool keep : {true, false}) {
        board();
        saveManager::SetInt("checkpointId", 2);
        openDashboard();
        page().selectedPlanet(ring(1).planet);
        npcDialogue::dialogue->showDialogue(nullptr, "Meow.2", "A long remark.", 5, nullptr);
        map().travelToPlanet(316381081, false);
        // The remark lasts five seconds and the checkpoint question waits for it: no button after
        // four seconds, but one after nine.
        run(4);
        EXPECT_FALSE(map().checkpointYesButton->isActive());
        run(5);
        ASSERT_TRUE(map().checkpointYesButton->isActive() && npcDialogue::dialogue->isDialogueActive());
        keep ? map().choseYesCheckpoint() : map().choseNoCheckpoint();
        EXPECT_EQ(saveManager::GetInt("checkpointId"), keep ? 2 : 0);
        // The second pass may find the first one's fade in the log, so the count is compared with
        // its value before. Either answer must lead to exactly one more fade.
        const int fadesBefore = logged("Fading to planet approach");
        run(6.7);
        EXPECT_EQ(logged("Fading to planet approach"), fadesBefore + 1);
    }
}

TEST_F(SolarSystemTest, LettingGoDuringTheJetsIntroLeavesItSilent)
{
    starmapShip& ship = *board().starShip;
    ship.speedUp();
    run(0.1);
    ship.speedDown();
    // Waits past the intro's full length, so that a sound due to follow it would be heard by now.
    run(ship.jetIntro->length() + 2);
    EXPECT_FALSE(ship.get<AudioSource>()->isPlaying());

    ship.speedUp();
    run(ship.jetIntro->length() + 2);
    // With the jets still on, sound goes on two seconds after the intro would have ended.
    EXPECT_TRUE(ship.get<AudioSource>()->isPlaying());
}

// A drag steers by its own length and way, however far it goes in one frame; the accelerate button's corner steers
// nothing.
TEST_F(SolarSystemTest, AFastDragTurnsTheShipItsOwnWay)
{
    const Vec2 screen = Screen::size();
    const struct {
        Vec2 from;
        float drag;
        // The sign of the expected turn, or 0 for none.
        float turn;
    } cases[] = {
        {screen * 0.5f, 250, 1}, {screen * 0.5f, -250, -1}, {{screen.x * 0.8f, screen.y * 0.1f}, screen.x * 0.15f, 0}};
    for (const auto& [from, drag, turn] : cases) {
        board();
        openDashboard();
        map().doFlightModeView();
        run(1.1);
        ASSERT_TRUE(map().starShip->flying);
        SceneObject& ship = map().starShip->object();
        const float yaw = ship.localEulerAngles().y;
        DeviceEvents::touchBegan(1, from);
        step(2);
        // The whole drag arrives as one move, after two frames in which the touch has only begun.
        DeviceEvents::touchMoved(1, from + Vec2{drag, 0});
        step(10);
        DeviceEvents::touchEnded(1);
        step();
        // The signed difference copes with the wrap at 360: from 350 to 10 is 20, not -340.
        const float turned = deltaAngle(yaw, ship.localEulerAngles().y);
        if (turn == 0)
            EXPECT_EQ(turned, 0) << "drag " << drag;
        else
            EXPECT_GT(turned * turn, 5) << "drag " << drag;
    }
}
