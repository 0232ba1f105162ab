// Selecting a star, what the jump to it costs, and the jump.

#include "engine/render/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "planet/names/nameGenerator.h"
#include "space/encounters/encounterManager.h"
#include "space/flight/flightPlanetsManager.h"
#include "space/ship/shipManager.h"
#include "space/starmap/starmapController.h"
#include "space/starmap/starmapManager.h"
#include "space/starmap/starmapStar.h"
#include "space/starmap/sunManager.h"
#include "space/system/solarsystemManager.h"
#include "story/dialogue/npcDialogue.h"

namespace {

constexpr float doubleTapTime = 0.2f;
constexpr float fuelPerMapUnit = 1.75f;
constexpr Color selectionLineColor{0.1f, 0.65f, 0.65f, 0.5f};

constexpr float warpFOV = 90;
constexpr float warpStreakLength = 24;
constexpr Vec3 warpStreakPos{0, 16, 874};
constexpr int jumpsPerEncounter = 5;

} // namespace

void starmapManager::starSelected(int seed)
{
    start(delayStarSelected(seed, true));
}

void starmapManager::starControllerSelected(int seed)
{
    doubleTapCounter = 0;
    start(delayStarSelected(seed, false));
}

// The action button on the selected star counts as a double tap. The ship's own star wants a slow second press.
void starmapManager::pressedAction()
{
    if (usingStarmap && !usingSolarsystem && selectedSeed != shipSeed)
        doubleTapCounter = 0;
}

// Only a press is a second tap: the focus coming back to the selected star, from the Go button or after the page
// opened, would otherwise jump.
Routine starmapManager::delayStarSelected(int seed, bool byPress)
{
    if (byPress && usingStarmap && seed == shipSeed && selectedSeed == seed && doubleTapCounter > doubleTapTime) {
        toggleDashboardView();
        co_return;
    }
    co_await endOfFrame();
    if (!canSelect || !canMove || traveling || (npcDialogue::dialogue && npcDialogue::dialogue->isDialogueActive()))
        co_return;

    clearWaypoint();
    if (seed != shipSeed)
        play(selectClick);
    const bool jump = byPress && selectedSeed == seed && seed != shipSeed && doubleTapCounter < doubleTapTime;
    doubleTapCounter = 0;
    const Ref<starmapStar> star = starWithSeed(seed);
    if (!star)
        co_return;

    selectedSeed = seed;
    selected->setLocalPosition(star->object().localPosition());
    turnOnSelected();
    Log::info("Starmap inited star selected seed: {}", seed);
    systemName->text = readStar(seed);
    keepFocusOn(*star);
    checkForDistance(*m_PlayerPosition, *star, jump);
}

// The arrow keys move the focus from the selected star, however it was chosen: a page opened by a click or by the
// mission log would otherwise leave it on the button that was pressed, or on none. In controller mode the focus is
// what selects, so it is there already.
void starmapManager::keepFocusOn(const starmapStar& star)
{
    if (starmapActive && !starmapController::focusSelects() && star.button->isInteractable() &&
        star.button->isActiveAndEnabled() && Focus::selected() != star.button->object())
        star.button->select();
}

std::string starmapManager::readStar(int seed) const
{
    Random::seed(seed);
    std::string name = solarS->nameGen->getSystemName();
    const Color first = Random::pick(sunColors);
    const Color second = Random::pick(sunColors);
    sunColor = first + second / 2;
    return name;
}

void starmapManager::turnOnSelected()
{
    selected->setActive(true);
}

void starmapManager::turnOffSelected()
{
    selectedSeed = noSeed;
    goButton->setActive(false);
    lowFuelWarning->setActive(false);
    selected->setActive(false);
}

void starmapManager::checkForDistance(const starmapStar& current, const starmapStar& target, bool jump)
{
    const Vec3 from = current.object().localPosition();
    const Vec3 to = target.object().localPosition();
    const float cost = distance(from.xy(), to.xy()) * fuelPerMapUnit;
    tempWaypoint = {.start = current.starPos, .end = target.starPos};
    if (shipManager::fuel < cost) {
        refuseJump();
        return;
    }

    const bool elsewhere = current.seed != target.seed;
    lowFuelWarning->setActive(false);
    goButton->setActive(elsewhere);
    travelFuelCost = cost;
    fuelCost->text =
        elsewhere ? fmt::format("Fuel cost: {}%", std::lround(cost / shipManager::fuelMax * 100)) : "You are here.";
    fuelCost->color = Color::white;
    drawWaypoint(*waypointLine, from, to, selectionLineColor);
    if (jump)
        travelToSystem();
}

void starmapManager::refuseJump()
{
    travelFuelCost = -1;
    fuelCost->text = "Not enough fuel!";
    fuelCost->color = Color::magenta;
    lowFuelWarning->setActive(true);
    goButton->setActive(false);
    if (saveManager::GetInt("lowFuelHint") == 0) {
        saveManager::SetInt("lowFuelHint", 1);
        lowFuelHint->setActive(true);
    }
}

void starmapManager::travelToSystem()
{
    if (!traveling && selectedSeed != noSeed && travelFuelCost > 0)
        start(doTravel());
}

// Everything is saved before the first wait, so that leaving the game in mid-jump arrives all the same.
Routine starmapManager::doTravel()
{
    flightPlanet->clearPlanets();
    traveling = true;
    fuelCost->text.clear();
    shipManager::fuel -= travelFuelCost;
    addOldWaypoint(tempWaypoint);
    start(sun->doFullWarpAnimation());
    shipPos = currentPos = mapPos = tempWaypoint.end;
    saveManager::SetInt("mapPosX", shipPos.x);
    saveManager::SetInt("mapPosY", shipPos.y);
    currentSystemName = systemName->text;
    play(starMapSound);
    hideDashboard();
    lookAtWindow();
    co_await seconds(1);

    play(hyperspaceSound);
    targetFOV = warpFOV;
    warpStars->play();
    ludSize = warpStreakLength;
    ludTargetPos = warpStreakPos;
    ludTrans = 0.5f;
    co_await seconds(1.5f);

    cameraPos->broadcast("doCameraShake", 3.f);
    co_await seconds(1);

    const bool interrupted = Random::range(0, jumpsPerEncounter) == 0 && encounterManager::manager();
    if (interrupted)
        encounterManager::manager()->doRandomWarpEncounter();
    co_await seconds(2);

    warpStars->stop();
    ludSize = 0;
    ludTargetPos = ludRestPos;
    ludTrans = 1;
    targetFOV = restFOV;
    co_await seconds(1);

    if (!interrupted)
        co_await finishSystemTravel(1.5f);
}

Routine starmapManager::finishSystemTravel(float delay)
{
    co_await seconds(delay);
    lookAtDashboard();
    co_await seconds(1);

    showDashboardFrame();
    shipSeed = currentPos.seed();
    generateMap(currentPos);
    solarSystemView();
    traveling = false;
}
