/*
 * Keeps the story counter in step with the save and answers questions about the table of steps.
 * Lookups go by step id, by planet seed, or by both at once, and these can pick different entries
 * when a seed serves several steps. setPlanetScene and setStationScene turn the result into the
 * scene to load. completedStory moves the counter up and writes it to the save, while readSave and
 * updateStoryId take it from there.
 */
#include "story/progress/storyManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "foundation/saves/saveManager.h"
#include "planet/climate/colorManager.h"
#include "planet/props/scenePropsManager.h"
#include "ui/hud/fadingNotification.h"

#include <ranges>

namespace {

const Registered<storyManager> registered;

constexpr float bannerTime = 2.5f;
constexpr float bannerFadeSpeed = 1;

// The story changes this scene's planet for good, so it cannot be replayed afterwards.
constexpr std::string_view supersededScene = "chapter2-1";
// At step 7 the scene can still be replayed, from step 8 on it is passed over. This limits replays
// only: a current step on that seed is tested earlier in setPlanetScene.
constexpr int supersededFromStep = 8;

} // namespace

void storyManager::staticPlanet::describe(Type<staticPlanet>& type)
{
    type.field("storyId", &staticPlanet::storyId)
        .sceneField("sceneName", &staticPlanet::sceneName)
        .field("planetName", &staticPlanet::planetName)
        .field("systemName", &staticPlanet::systemName)
        .field("planetTemp", &staticPlanet::planetTemp)
        .field("planetAtmosphere", &staticPlanet::planetAtmosphere)
        .field("planetLivability", &staticPlanet::planetLivability)
        .field("planetWindspeed", &staticPlanet::planetWindspeed)
        .field("questName", &staticPlanet::questName)
        .field("questDescription", &staticPlanet::questDescription)
        .field("seedReplacement", &staticPlanet::seedReplacement)
        .field("station", &staticPlanet::station)
        .field("wallColor", &staticPlanet::wallColor)
        .field("groundColor", &staticPlanet::groundColor)
        .field("fogColor", &staticPlanet::fogColor)
        .field("systemLocation", &staticPlanet::systemLocation);
}

void storyManager::describe(Type<storyManager>& type)
{
    type.field("staticPlanets", &storyManager::staticPlanets)
        .field("wallColor", &storyManager::wallColor)
        .field("groundColor", &storyManager::groundColor)
        .field("missionComplete", &storyManager::missionComplete)
        .field("demoDebug", &storyManager::demoDebug)
        .state("doWaypointAnimation", &storyManager::doWaypointAnimation)
        .state("atVedarStation", &storyManager::atVedarStation)
        .message("completedStory", &storyManager::completedStory)
        .message("debugCompletedStory", &storyManager::debugCompletedStory)
        .message("eraseEverything", &storyManager::eraseEverything);
}

void storyManager::RegisterInstance()
{
    ComponentSingleton::RegisterInstance();
    Scenes::loaded().add(this, [this](const std::string&, LoadMode) { readSave(); });
}

void storyManager::onEnable()
{
    readSave();
}

// Runs when the component is enabled and after every scene load, so values written to the save
// elsewhere arrive here.
void storyManager::readSave()
{
    applySavedStoryId();
    doWaypointAnimation = saveManager::GetInt("doWayPointAnimation");
}

// Refreshes the counter alone; doWaypointAnimation keeps its value until the next readSave.
void storyManager::applySavedStoryId()
{
    storyId = saveManager::GetInt("storyId");
}

// Step 3 gives "storyUpdate3". Writers and erasers of the line must both build the key here to
// meet.
std::string storyManager::logLineKey(int id)
{
    return "storyUpdate" + std::to_string(id);
}

// The pointer leads into staticPlanets, so it must not be kept across a change to that vector.
const storyManager::staticPlanet* storyManager::stepWithId(int id) const
{
    const auto found = std::ranges::find(staticPlanets, id, &staticPlanet::storyId);
    return found == staticPlanets.end() ? nullptr : &*found;
}

// Table order decides when several steps share a seed, whatever the current step is.
const storyManager::staticPlanet* storyManager::firstStepOn(int seed) const
{
    const auto found = std::ranges::find(staticPlanets, seed, &staticPlanet::seedReplacement);
    return found == staticPlanets.end() ? nullptr : &*found;
}

// Takes the counter as a position in the table, not as an id to search for. Once the last step is
// completed the counter equals the table's size and at() throws.
const storyManager::staticPlanet& storyManager::getCurrentStory() const
{
    return staticPlanets.at(static_cast<std::size_t>(storyId));
}

// The argument is a step id, not a seed. An entry with that id wins; failing that, the id is used
// as a position, and at() throws if the table is too short.
const storyManager::staticPlanet& storyManager::getPlanetStory(int id) const
{
    if (const staticPlanet* step = stepWithId(id)) {
        Log::info("GOT STATIC STORY: {}", step->planetName);
        return *step;
    }
    Log::info("DIDN'T FIND PROPER STATIC STORY");
    return staticPlanets.at(static_cast<std::size_t>(id));
}

// Empty both when there is no current step and when that step has no location.
std::optional<StarCell> storyManager::getStoryPos() const
{
    const staticPlanet* step = stepWithId(storyId);
    return step ? step->systemLocation : std::nullopt;
}

std::string storyManager::getStoryName(int id) const
{
    const staticPlanet* step = stepWithId(id);
    return step ? step->questName : "ERROR";
}

// With 3 of 12 steps done this is 300 / 12 = 25. The clamp holds a counter beyond the table at
// 100.
float storyManager::getStoryProgress() const
{
    // Multiplied first, so that whole percentages come out whole.
    return clamp(100 * static_cast<float>(storyId) / static_cast<float>(staticPlanets.size()), 0, 100);
}

// Both conditions must hold for the same entry. If steps 2 and 6 share a seed and the counter is
// 6, this finds step 6 where firstStepOn gives step 2.
const storyManager::staticPlanet* storyManager::currentStepOn(int seed) const
{
    const auto found = std::ranges::find_if(staticPlanets, [seed](const staticPlanet& step) {
        return step.storyId == storyId && step.seedReplacement == seed;
    });
    return found == staticPlanets.end() ? nullptr : &*found;
}

bool storyManager::isStoryPlanet(int seed) const
{
    return currentStepOn(seed) != nullptr;
}

bool storyManager::isStaticPlanet(int seed) const
{
    return firstStepOn(seed) != nullptr;
}

bool storyManager::isStoryStation(StarCell cell) const
{
    return std::ranges::any_of(staticPlanets, [cell](const staticPlanet& step) {
        // An entry without a location equals no cell, so it can't match by accident.
        return step.storyId == storyId && step.station && step.systemLocation == cell;
    });
}

// For a seed outside the table the id, temperature and atmosphere come back as -1, but livability
// and wind speed as 10. Ask isStaticPlanet to tell whether a seed is listed.
int storyManager::getPlanetStoryId(int seed) const
{
    return ofPlanet(seed, &staticPlanet::storyId, -1);
}

std::string storyManager::getStoryScene(int seed) const
{
    return ofPlanet(seed, &staticPlanet::sceneName, std::string());
}

std::string storyManager::getPlanetName(int seed) const
{
    return ofPlanet(seed, &staticPlanet::planetName, std::string());
}

float storyManager::getPlanetTemp(int seed) const
{
    return ofPlanet(seed, &staticPlanet::planetTemp, -1.f);
}

float storyManager::getPlanetAtmosphere(int seed) const
{
    return ofPlanet(seed, &staticPlanet::planetAtmosphere, -1.f);
}

int storyManager::getPlanetLivability(int seed) const
{
    return ofPlanet(seed, &staticPlanet::planetLivability, 10);
}

float storyManager::getPlanetWindspeed(int seed) const
{
    return ofPlanet(seed, &staticPlanet::planetWindspeed, 10.f);
}

// There is no break, so with several steps on one seed the last entry's colors stay, unlike the
// lookups that take the first. An unlisted seed leaves the colors untouched.
void storyManager::applyStoryColors(int seed)
{
    for (const staticPlanet& step : staticPlanets) {
        if (step.seedReplacement != seed)
            continue;
        wallColor->setColor(step.wallColor);
        groundColor->setColor(step.groundColor);
        colorManager::fogColor = currentFogColor = step.fogColor;
    }
}

// The current step on this seed comes first, then the first entry that may still be replayed, then
// the generated scene. At step 8 an entry with the superseded scene is skipped, and a later entry
// on the same seed can take its place.
void storyManager::setPlanetScene(int seed)
{
    saveManager::SetInt("currentPlanetSeed", seed);
    usingStationStory = false;
    if (const staticPlanet* current = currentStepOn(seed)) {
        planetScene = current->sceneName;
        return;
    }
    const auto replay = std::ranges::find_if(staticPlanets, [seed](const staticPlanet& step) {
        return step.seedReplacement == seed && (step.sceneName != supersededScene || storyId < supersededFromStep);
    });
    planetScene = replay == staticPlanets.end() ? scenePropsManager::genSceneName : replay->sceneName;
}

// If no station matches, planetScene keeps its earlier value; usingStationStory tells whether it
// was set here.
void storyManager::setStationScene(StarCell cell)
{
    usingStationStory = false;
    for (const staticPlanet& step : staticPlanets) {
        if (step.storyId != storyId || !step.station || step.systemLocation != cell)
            continue;
        planetScene = step.sceneName;
        usingStationStory = true;
    }
}

// The result says whether the banner could be shown; updateStoryId clears the checkpoint only if
// it was.
bool storyManager::announceCompletion() const
{
    if (!fadingNotification::notify)
        return false;
    // The step being finished; were it listed twice, its last entry names it.
    const auto finished = std::ranges::find(staticPlanets | std::views::reverse, storyId, &staticPlanet::storyId);
    const bool named = finished != (staticPlanets | std::views::reverse).end();
    fadingNotification::notify->showNotification("Mission Complete",
                                                 named ? finished->questName : "ERROR: NO NAME FOUND", bannerTime,
                                                 bannerFadeSpeed, missionComplete);
    return true;
}

void storyManager::completedStory(int id)
{
    // With the counter at 4, ids up to 4 end a replay and change nothing else, while 5 goes on to
    // be announced and saved.
    if (id <= storyId)
        return saveManager::SetInt("replayCheckpointId", 0);

    // Must run before storyId changes, because the banner names the step the counter still points
    // to. A counter past the last entry's id is not announced.
    if (!staticPlanets.empty() && staticPlanets.back().storyId >= storyId)
        announceCompletion();
    doWaypointAnimation = saveManager::GetInt("doWayPointAnimation");
    saveManager::SetInt("checkpointId", 0);
    storyId = id;
    Log::info("Current story id: {}", id);
    saveManager::SetInt("storyId", storyId);
}

// The saved value wins even over a higher counter. Any banner comes before the assignment, since
// it looks up the old step.
void storyManager::updateStoryId()
{
    const int saved = saveManager::GetInt("storyId");
    if (saved < storyId && announceCompletion())
        saveManager::SetInt("checkpointId", 0);
    storyId = saved;
    saveManager::SetInt("replayCheckpointId", 0);
}
