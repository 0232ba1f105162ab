/*
 * Opens the star map scene and drives its work each frame. onStart restores the ship's cell from
 * the save, builds the grid around it, starts the selection of the ship's star and hands over to
 * the window view. From then on update turns keys and swipes into panning, and moves the selection
 * line and the camera towards targets that other methods set. The order in onStart matters: the
 * cell comes before its seed and the grid, and the star is read before the sun is coloured.
 */
#include "space/starmap/starmapManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "foundation/saves/saveSystem.h"
#include "space/flight/flightPlanetsManager.h"
#include "space/flight/starmapShip.h"
#include "space/pod/podManager.h"
#include "space/starmap/starmapStar.h"
#include "space/starmap/sunManager.h"
#include "space/system/solarsystemManager.h"
#include "story/progress/storyManager.h"
#include "ui/fades/faderManager.h"

namespace {

const Registered<starmapManager> registered;

// A saved cell whose digits make no seed starts the ship at home again: there every star would be the ship's, and
// nothing could be chosen. A cell just past the four-digit map is kept, since a jump from its edge lands there and the
// map pans back from it.
StarCell savedShipCell()
{
    // An x of 0 counts as nothing saved: the ship starts at home without the warning below, and
    // mapPosY is not read.
    const int x = saveManager::GetInt("mapPosX");
    if (x == 0)
        return starmapManager::homeCell;
    const StarCell saved{x, saveManager::GetInt("mapPosY")};
    if (saved.seeded())
        return saved;
    Log::warning("The saved star map cell [{}, {}] has no seed; the ship starts at home.", saved.x, saved.y);
    return starmapManager::homeCell;
}

} // namespace

void starmapManager::describe(Type<starmapManager>& type)
{
    // There are three kinds of entry: field for the references, colours and assets that the
    // methods expect to find set, state for values that change as the scene runs, and message for
    // methods reachable by name.
    type.field("starIcon", &starmapManager::starIcon)
        .field("starParent", &starmapManager::starParent)
        .field("m_PlayerPosition", &starmapManager::m_PlayerPosition)
        .field("selected", &starmapManager::selected)
        .field("starColor", &starmapManager::starColor)
        .field("currentStarColor", &starmapManager::currentStarColor)
        .field("missionStarColor", &starmapManager::missionStarColor)
        .field("sunColors", &starmapManager::sunColors)
        .field("waypointLine", &starmapManager::waypointLine)
        .field("questLines", &starmapManager::questLines)
        .field("locationLines", &starmapManager::locationLines)
        .field("topUI", &starmapManager::topUI)
        .field("dashboardUI", &starmapManager::dashboardUI)
        .field("starMap", &starmapManager::starMap)
        .field("solarSystem", &starmapManager::solarSystem)
        .field("upArrow", &starmapManager::upArrow)
        .field("downArrow", &starmapManager::downArrow)
        .field("leftArrow", &starmapManager::leftArrow)
        .field("rightArrow", &starmapManager::rightArrow)
        .field("goButton", &starmapManager::goButton)
        .field("landGoButton", &starmapManager::landGoButton)
        .field("switchButton", &starmapManager::switchButton)
        .field("flightButton", &starmapManager::flightButton)
        .field("menuButton", &starmapManager::menuButton)
        .field("shipInfoButton", &starmapManager::shipInfoButton)
        .field("dashboardButton", &starmapManager::dashboardButton)
        .field("messagesButton", &starmapManager::messagesButton)
        .field("checkpointYesButton", &starmapManager::checkpointYesButton)
        .field("checkpointNoButton", &starmapManager::checkpointNoButton)
        .field("lowFuelWarning", &starmapManager::lowFuelWarning)
        .field("lowFuelHint", &starmapManager::lowFuelHint)
        .field("systemName", &starmapManager::systemName)
        .field("fuelCost", &starmapManager::fuelCost)
        .field("switchButtonText", &starmapManager::switchButtonText)
        .field("cameraPos", &starmapManager::cameraPos)
        .field("cam", &starmapManager::cam)
        .field("sun", &starmapManager::sun)
        .field("warpStars", &starmapManager::warpStars)
        .field("ludStars", &starmapManager::ludStars)
        .field("solarS", &starmapManager::solarS)
        .field("flightPlanet", &starmapManager::flightPlanet)
        .field("starShip", &starmapManager::starShip)
        .field("catFace", &starmapManager::catFace)
        .field("selectClick", &starmapManager::selectClick)
        .field("hyperspaceSound", &starmapManager::hyperspaceSound)
        .field("starMapSound", &starmapManager::starMapSound)
        .field("solarSystemSound", &starmapManager::solarSystemSound)
        .field("updateSound", &starmapManager::updateSound)
        .state("traveling", &starmapManager::traveling)
        .state("starmapActive", &starmapManager::starmapActive)
        .state("usingSolarsystem", &starmapManager::usingSolarsystem)
        .state("shipSeed", &starmapManager::shipSeed)
        .state("selectedSeed", &starmapManager::selectedSeed)
        .state("travelFuelCost", &starmapManager::travelFuelCost)
        .message("upArrowState", &starmapManager::upArrowState)
        .message("downArrowState", &starmapManager::downArrowState)
        .message("leftArrowState", &starmapManager::leftArrowState)
        .message("rightArrowState", &starmapManager::rightArrowState)
        .message("travelToSystem", &starmapManager::travelToSystem)
        .message("clearOldWaypoints", &starmapManager::clearOldWaypoints)
        .message("pressedCancel", &starmapManager::pressedCancel)
        .message("doDashboardView", &starmapManager::doDashboardView)
        .message("doFlightModeView", &starmapManager::doFlightModeView)
        .message("toggleDashboardView", &starmapManager::toggleDashboardView)
        .message("choseYesCheckpoint", &starmapManager::choseYesCheckpoint)
        .message("choseNoCheckpoint", &starmapManager::choseNoCheckpoint)
        .message("doStarmapFade", &starmapManager::doStarmapFade);
}

void starmapManager::onStart()
{
    saveManager::SetString("checkpointScene", "");
    // Fills the history with five blank jumps. addOldWaypoint drops the last entry before it
    // inserts the new one at the front, so the list must not be empty, and its length stays the
    // same. The list is static, so this also discards entries from an earlier visit. It has to
    // come before the load, whose result it would otherwise wipe.
    oldPath.assign(oldWaypointSize, {});
    if (saveSystem::saveSys)
        saveSystem::saveSys->LoadOldWaypoints();
    if (faderManager::fader)
        faderManager::fader->doFadeIn();
    turnOffSelected();

    // The ship, the page's opening cell and the grid's centre all begin on one cell. They must be
    // set before generateMap, because the routes drawn with a grid start from shipPos.
    shipPos = mapPos = currentPos = savedShipCell();
    shipSeed = shipPos.seed();
    // While a mission reveal is pending (doWaypointAnimation is 1) this stays false, which holds
    // the route back until delayUpdateMission sets it just before building its own grid.
    drawQuestNow = storyManager::story()->doWaypointAnimation != 1;
    generateMap(currentPos);
    // Not left to the selection, which is ignored if somebody is still talking; and read before the sun takes its
    // colour, which would otherwise be that of the star chosen last, perhaps on an earlier visit.
    currentSystemName = readStar(shipSeed);
    // The false says that no press caused this selection.
    start(delayStarSelected(shipSeed, false));
    sun->updateSunColor();
    // Uses changeView directly, since doWindowView would also play the select sound. The dashboard
    // is hidden at once, and the window's buttons come up a second later.
    changeView(animateWindow());
    // A scene without a pod is accepted. The flag is cleared along with checkpointScene above, so
    // no checkpoint carries over into this visit.
    if (const auto pod = podManager::pod())
        pod->usingCheckpoint = false;
}

void starmapManager::update()
{
    // Counts real time, whereas the line and the camera ease by Time::delta().
    doubleTapCounter += Time::realDelta();
    readPanKeys();
    readSwipe();
    // Comes after both readers, so that a request made by key or swipe is acted on in the same
    // frame.
    panAsRequested();
    // Covers 8 * delta of the remaining length. At 60 frames a second a line bound for 100 goes
    // from 0 to 13.3, then to 24.9. With nothing selected destSize is 0 and the line stays hidden.
    growWaypointLine();
    easeCamera();
}

void starmapManager::play(const Asset<AudioClip>& sound) const
{
    get<AudioSource>()->playOneShot(sound);
}
