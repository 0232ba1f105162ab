// Where the camera looks, and what is shown there: the window, the dashboard's two pages, and flight.

#include "engine/render/Camera.h"
#include "engine/widgets/Text.h"
#include "space/flight/starmapShip.h"
#include "space/starmap/starmapLayout.h"
#include "space/starmap/starmapManager.h"
#include "space/system/solarsystemManager.h"
#include "story/dialogue/npcDialogue.h"
#include "story/progress/storyManager.h"
#include "ui/audio/sfxManager.h"

namespace {

// In the space of the camera rig's parent.
constexpr Vec3 windowPos{0, 1.15f, 2.03f};
constexpr Vec3 dashboardPos{0, 0.846f, 2.818f};
constexpr Vec3 tabletDashboardPos{0, 0.95f, 2.67f};
constexpr float windowPitch = 9.0305f;
constexpr float dashboardPitch = 31.8119f;

// A share of the remaining distance per second: at 60 frames a second each frame covers a tenth,
// so about 0.2% is left after glideTime. The views wait for that fixed time, as the easing never
// reports an arrival.
constexpr float cameraEaseRate = 6;
constexpr float glideTime = 1;

void setShown(std::initializer_list<Ref<SceneObject>> objects, bool shown)
{
    for (const Ref<SceneObject>& object : objects)
        object->setActive(shown);
}

void playSelectSound()
{
    if (const auto sounds = sfxManager::sfx())
        sounds->PlayOneShotName("uiSelect");
}

} // namespace

void starmapManager::easeCamera()
{
    const float f = Time::delta();
    cameraPos->setLocalPosition(lerp(cameraPos->localPosition(), targetPos, f * cameraEaseRate));
    cameraPos->setLocalRotation(lerp(cameraPos->localRotation(), targetRot, f * cameraEaseRate));
    // Only y is eased towards ludSize; x and z keep their current scale.
    ludStars->setLocalScale(lerp(ludStars->localScale(), ludStars->localScale().withY(ludSize), ludTrans * f));
    ludStars->setPosition(lerp(ludStars->position(), ludTargetPos, ludTrans * f));
    // Without cameraEaseRate the zoom is six times slower than the movement: about 37% of the
    // change is still left after one second.
    cam->fieldOfView = lerp(cam->fieldOfView, targetFOV, f);
}

void starmapManager::lookAtWindow()
{
    targetPos = windowPos;
    targetRot = Quat::euler(windowPitch, 0, 0);
    get<ipadStarmapScaler>()->setToClose();
}

void starmapManager::lookAtDashboard()
{
    // The tablet position is higher and further back, and setToFar below widens the canvas
    // reference from 600 to 800 to match. On other screens setToFar changes nothing.
    targetPos = get<ipadStarmapScaler>()->usingIpad ? tabletDashboardPos : dashboardPos;
    targetRot = Quat::euler(dashboardPitch, 0, 0);
    get<ipadStarmapScaler>()->setToFar();
}

void starmapManager::hideDashboard()
{
    setArrowsShown(false);
    solarS->clearPlanetInfo();
    setShown({starMap, solarSystem, goButton, landGoButton, switchButton, flightButton, menuButton, lowFuelWarning,
              systemName->object(), fuelCost->object()},
             false);
}

void starmapManager::showDashboardFrame()
{
    // Cleared before it is shown, so the cost of an earlier selection doesn't reappear.
    fuelCost->text.clear();
    setShown({systemName->object(), fuelCost->object(), switchButton, menuButton}, true);
    turnOffSelected();
}

void starmapManager::setArrowsShown(bool shown)
{
    setShown({upArrow, downArrow, leftArrow, rightArrow}, shown);
}

void starmapManager::setWindowButtonsShown(bool shown)
{
    setShown({shipInfoButton, dashboardButton, messagesButton}, shown);
}

void starmapManager::setDashboardUIState(bool state)
{
    setShown({topUI, dashboardUI}, state);
}

// A view that is still on its way must not bring its buttons up over the next.
void starmapManager::changeView(Routine animation)
{
    viewChange.stop();
    // With both flags down pressedCancel does nothing until showPage raises one of them.
    // usingStarmap is left alone, as it records which page the dashboard holds.
    starmapActive = false;
    usingSolarsystem = false;
    hideDashboard();
    setWindowButtonsShown(false);
    viewChange = start(std::move(animation));
}

void starmapManager::pressedCancel()
{
    if (!traveling && !npcDialogue::dialogueActive && (starmapActive || usingSolarsystem))
        doWindowView();
}

void starmapManager::doWindowView()
{
    playSelectSound();
    changeView(animateWindow());
}

Routine starmapManager::animateWindow()
{
    lookAtWindow();
    co_await seconds(glideTime);
    setWindowButtonsShown(true);
}

void starmapManager::doFlightModeView()
{
    playSelectSound();
    changeView(animateFlightMode());
}

Routine starmapManager::animateFlightMode()
{
    // Flight shares the window's camera position, but the window's buttons, hidden by changeView,
    // stay hidden. Flying begins only after the glide.
    lookAtWindow();
    co_await seconds(glideTime);
    starShip->setFlyingState(true);
}

void starmapManager::doDashboardView()
{
    if (traveling || starShip->flying)
        return;
    playSelectSound();
    changeView(animateDashboard());
}

Routine starmapManager::glideToDashboard()
{
    lookAtDashboard();
    co_await seconds(glideTime);
    showDashboardFrame();
}

Routine starmapManager::animateDashboard()
{
    co_await glideToDashboard();
    // A pending mission reveal needs the map, where starmapView starts it; otherwise the dashboard
    // opens on the solar system page.
    if (storyManager::story()->doWaypointAnimation == 1)
        starmapView(shipSeed);
    else
        solarSystemView();
}

void starmapManager::showSystemOnMap(IntVector2 pos)
{
    if (traveling || starShip->flying)
        return;
    // With no reveal to come, the mission route is drawn at once.
    storyManager::story()->doWaypointAnimation = 0;
    drawQuestNow = true;
    changeView(animateLocationDashboard(pos));
}

Routine starmapManager::animateLocationDashboard(IntVector2 pos)
{
    // Set before the glide because starmapView takes the grid's centre from mapPos.
    mapPos = pos;
    co_await glideToDashboard();
    Log::info("GET POS IS NOW: {}", pos.seed());
    starmapView(pos.seed());
}

void starmapManager::toggleDashboardView()
{
    start(delayToggleDashboard());
}

Routine starmapManager::delayToggleDashboard()
{
    co_await endOfFrame();
    if (usingStarmap)
        solarSystemView();
    else
        starmapView(shipSeed);
}

void starmapManager::showPage(bool map)
{
    // Sets all three page flags together, so that the two active flags are never both true once a
    // page is up.
    usingStarmap = starmapActive = map;
    usingSolarsystem = !map;
    // Also sets destSize to 0; otherwise growWaypointLine would stretch the old line again on the
    // next update.
    clearWaypoint();
    turnOffSelected();
    solarS->clearPlanetInfo();
    fuelCost->text.clear();
    landGoButton->setActive(false);
    play(solarSystemSound);
    // Names the page that the button leads to, not the one on show.
    switchButtonText->text = map ? "Solar System" : "Star Map";
    setArrowsShown(map);
    starMap->setActive(map);
    setShown({solarSystem, flightButton}, !map);
}

void starmapManager::solarSystemView()
{
    showPage(false);
    // showSystemOnMap may have left mapPos on a distant cell. Putting it back makes the next
    // toggle, which selects shipSeed, open a grid around the ship.
    mapPos = shipPos;
    systemName->text = currentSystemName;
    Log::info("Starmap inited solar system view seed: {}", shipSeed);
    // Seeded right before generatePlanets, so that whatever it draws from Random repeats for the
    // same star.
    Random::seed(shipSeed);
    solarS->generatePlanets(currentSystemName);
}

void starmapManager::starmapView(int selectPos)
{
    showPage(true);
    currentPos = mapPos;
    // The routine waits 1.5 seconds and then checks the flag again, so the map is already up when
    // the route is announced.
    if (storyManager::story()->doWaypointAnimation == 1)
        start(delayUpdateMission());
    // The grid for mapPos is built before the selection starts, since the star is picked by its
    // seed.
    generateMap(mapPos);
    start(delayStarSelected(selectPos, false));
}
