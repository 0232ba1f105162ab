// The way down to a planet or station, what may be met on it, and the fades to other scenes.

#include "foundation/saves/saveManager.h"
#include "planet/climate/atmosphereManager.h"
#include "space/encounters/encounterManager.h"
#include "space/encounters/hostileManager.h"
#include "space/flight/flightPlanetsManager.h"
#include "space/starmap/starmapController.h"
#include "space/starmap/starmapManager.h"
#include "space/starmap/sunManager.h"
#include "space/system/solarsystemManager.h"
#include "story/dialogue/npcDialogue.h"
#include "story/progress/storyManager.h"

namespace {

constexpr float approachFOV = 70;
constexpr float approachShakeTime = 10;
constexpr float cruiseTime = 4;
constexpr float flightArrivalPause = 0.25f;
constexpr float fadeTime = 1.1f;

constexpr int approachesPerEncounter = 3;
// The story step on which every approach meets an authored event.
constexpr int firstEncounterStep = 2;
constexpr float luckyDicePercent = 25;

// The six faces of the roll. The dice trinket can only turn the first.
enum class Encounter { hostile, trader, event, asteroids, abandoned, relentless };

// The whole-number range leaves out its upper bound, so the first draw is 0 to 5, one for each
// face. The tests after it run from weakest to strongest: the story step replaces the draw, and
// forceCombat replaces even that.
Encounter rollEncounter()
{
    auto roll = static_cast<Encounter>(Random::range(0, 6));
    if (storyManager::storyId == firstEncounterStep)
        roll = Encounter::event;
    // range(1, 3) gives 1 or 2, so a lucky reroll becomes a trader or an event. With the trinket
    // the hostile face drops from 1 in 6 to about 1 in 8, while relentless is not tested and keeps
    // its 1 in 6.
    if (roll == Encounter::hostile && saveManager::GetInt("trinketDice") >= 1 &&
        Random::range(0.f, 100.f) <= luckyDicePercent)
        roll = static_cast<Encounter>(Random::range(1, 3));
    // Cleared as it is used, so one setting forces one fight.
    if (saveManager::GetInt("forceCombat") == 1) {
        saveManager::SetInt("forceCombat", 0);
        roll = Encounter::hostile;
    }
    return roll;
}

void applyStoryColors(int seed)
{
    if (storyManager::story()->isStaticPlanet(seed))
        storyManager::story()->applyStoryColors(seed);
}

} // namespace

// A saved checkpoint on a story planet puts the question first. Both answers then lead to
// doPlanetTravel, even for a flight-mode arrival.
void starmapManager::travelToPlanet(int planetSeed, bool isFlight)
{
    if (storyManager::story()->isStoryPlanet(planetSeed) && saveManager::GetInt("checkpointId") > 0)
        start(setupCheckpointDecision());
    else
        start(isFlight ? doFlightPlanetTravel(planetSeed) : doPlanetTravel(planetSeed));
}

// Also a flight-mode arrival: from here on the scene is leaving, and nothing on the map may start.
void starmapManager::travelToStation(bool isFlight)
{
    traveling = true;
    // Assigned on every trip rather than only set, so a true left by an earlier visit does not
    // survive.
    storyManager::story()->atVedarStation = shipSeed == homeCell.seed();
    if (storyManager::story()->atVedarStation)
        Log::info("LOADING STATION VEDAR");
    start(isFlight ? doFlightStationTravel() : doStationTravel());
}

Routine starmapManager::setupCheckpointDecision()
{
    // No other way leads on from the question.
    traveling = true;
    solarS->doSystemButtonDestroy();
    hideDashboard();
    co_await npcDialogue::dialogue->showQuestion(
        catFace, "Meow.2", "You have a saved checkpoint on this planet. Load checkpoint?", updateSound);
    setCheckpointButtonState(true);
}

void starmapManager::setCheckpointButtonState(bool state)
{
    checkpointYesButton->setActive(state);
    checkpointNoButton->setActive(state);
}

void starmapManager::choseYesCheckpoint()
{
    setCheckpointButtonState(false);
    npcDialogue::dialogue->closeDialogue();
    start(doPlanetTravel(static_cast<int>(atmosphereManager::planetSeed())));
}

// The keys are zeroed before the shared path starts the travel; with checkpointId at 0,
// travelToPlanet no longer asks.
void starmapManager::choseNoCheckpoint()
{
    saveManager::SetInt("checkpointId", 0);
    saveManager::SetInt("replayCheckpointId", 0);
    choseYesCheckpoint();
}

void starmapManager::beginPlanetTravel()
{
    traveling = true;
    if (starmapController::controller)
        starmapController::controller->object().setActive(false);
}

// The 2.5 seconds shared by planet and station trips. The sun's animation starts here, so
// doStationTravel calls setToStation first.
Routine starmapManager::leaveOrbit()
{
    flightPlanet->clearPlanets();
    start(sun->doPlanetWarpAnimation());
    play(starMapSound);
    hideDashboard();
    lookAtWindow();
    co_await seconds(1);

    play(hyperspaceSound);
    targetFOV = approachFOV;
    ludSize = 1;
    ludTargetPos = ludRestPos;
    ludTrans = 0.5f;
    co_await seconds(1.5f);

    atmosphereManager::atmosphere()->seedSetupAtmosphere(0);
    // The shake outlasts the 4 seconds of cruise and the 1.1 of fade, so an encounter has to stop
    // it itself, as chooseRandomEncounter does.
    cameraPos->broadcast("doLowCameraShake", approachShakeTime);
}

Routine starmapManager::doPlanetTravel(int curSeed)
{
    beginPlanetTravel();
    co_await leaveOrbit();
    // Both ways down apply the story's colors after seedSetupAtmosphere, here the call at the end
    // of leaveOrbit.
    applyStoryColors(curSeed);
    co_await seconds(cruiseTime);
    if (!checkRandomEncounter())
        co_await fadeToPlanetScene();
}

Routine starmapManager::doFlightPlanetTravel(int curSeed)
{
    beginPlanetTravel();
    saveManager::SetInt("currentPlanetSeed", curSeed);
    atmosphereManager::atmosphere()->seedSetupAtmosphere(curSeed);
    applyStoryColors(curSeed);
    co_await seconds(flightArrivalPause);
    if (!checkRandomEncounter())
        co_await fadeToPlanetScene();
}

Routine starmapManager::doStationTravel()
{
    sun->setToStation();
    co_await leaveOrbit();
    co_await seconds(cruiseTime);
    co_await fadeToStationScene();
}

Routine starmapManager::doFlightStationTravel()
{
    atmosphereManager::atmosphere()->seedSetupAtmosphere(0);
    co_await seconds(flightArrivalPause);
    co_await fadeToStationScene();
}

// True means an encounter has taken over and the caller must not fade to the planet. One approach
// in three is due by chance. If either manager is absent the answer is false and forceCombat stays
// set for a later approach, since only rollEncounter clears it.
bool starmapManager::checkRandomEncounter()
{
    const bool due = Random::range(0, approachesPerEncounter) == 0 || saveManager::GetInt("forceCombat") == 1 ||
                     storyManager::storyId == firstEncounterStep;
    if (!due || !hostileManager::manager() || !encounterManager::manager())
        return false;
    chooseRandomEncounter();
    return true;
}

void starmapManager::chooseRandomEncounter()
{
    cameraPos->broadcast("stopShake");
    hostileManager& hostiles = *hostileManager::manager();
    // The faces that return leave the streaks as they are; those that break go on to shorten them
    // to nothing.
    switch (rollEncounter()) {
    case Encounter::event:
        encounterManager::manager()->doRandomPlanetEncounter();
        return;
    case Encounter::asteroids:
        hostiles.doAsteroidFieldSetup();
        return;
    case Encounter::abandoned:
        hostiles.doAbandonedSetup();
        return;
    case Encounter::trader:
        hostiles.doTradeSetup();
        break;
    case Encounter::hostile:
    case Encounter::relentless:
        hostiles.doHostileSetup();
        break;
    }
    // The ship heaves to for another.
    ludSize = 0;
    ludTargetPos = ludRestPos;
}

void starmapManager::doVisualMove(float t)
{
    play(hyperspaceSound);
    cameraPos->broadcast("doLowCameraShake", t);
}

Routine starmapManager::fadeToPlanetScene()
{
    Log::info("Fading to planet approach");
    co_await fadeTo("planetApproach");
}

Routine starmapManager::fadeToStationScene()
{
    return fadeTo(storyManager::usingStationStory ? storyManager::planetScene : "stationApproach");
}

// The scene name is taken by value because the routine outlives the call: fadeToStationScene
// returns it unfinished, and a reference to its temporary string would dangle by the time of the
// load.
Routine starmapManager::fadeTo(std::string scene)
{
    object().broadcast("doFadeOut");
    co_await seconds(fadeTime);
    Scenes::load(scene);
}
