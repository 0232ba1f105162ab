/*
 * Draws the planets of a star system and hands the chosen planet or station on to the scenes that
 * follow. drawOrbits rolls the values, asTheStoryHasIt replaces those of planets the story knows,
 * and station derives a station from the planet beside it. Choosing a destination only informs the
 * managers; landing writes it to the saves and then starts the journey.
 */
#include "space/system/Destination.h"

#include "foundation/saves/saveManager.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/names/nameGenerator.h"
#include "planet/props/scenePropsManager.h"
#include "space/starmap/starmapManager.h"
#include "story/progress/storyManager.h"

namespace {

// Indexed by orbit, so there must be at least as many ranges as drawOrbitCount can return.
constexpr std::pair<float, float> orbitTemperatures[] = {{300, 1600}, {-100, 400}, {-400, 0}};

// Half the lone planets get company.
int drawOrbitCount()
{
    // The upper bound is left out, so this gives 1 to 3. One orbit remains in a sixth of all
    // systems, two or three in five twelfths each. The extra draws happen only after a 1, and
    // every later draw depends on that.
    const int count = Random::range(1, 4);
    return count == 1 && Random::range(0, 2) == 0 ? Random::range(2, 4) : count;
}

} // namespace

std::vector<Orbit> drawOrbits(nameGenerator& names, atmosphereManager& climate)
{
    std::vector<Orbit> orbits(drawOrbitCount());
    Random::pick(orbits).hasStation = true;
    for (int i = 0; i < countOf(orbits); ++i) {
        Destination& planet = orbits[i].planet;
        // The climate values are statics shared by all planets, so each round must copy them
        // before the next one begins.
        climate.setupAtmosphere();
        planet.density = atmosphereManager::atmosphereDensity;
        planet.livability = atmosphereManager::livability;
        planet.windspeed = atmosphereManager::windSpeed;
        planet.temp = Random::range(orbitTemperatures[i].first, orbitTemperatures[i].second);
        planet.name = names.getPlanetName();
        planet.seed = Random::range(0, 1'000'000'000);
        orbits[i].angle = Random::range(-180, 180);
    }
    return orbits;
}

Destination Destination::station(const std::string& systemName) const
{
    // The negated seed tells the station from its planet: planet 1234 has station -1234.
    return {.name = systemName + " Station",
            .temp = 72,
            .density = 85,
            .livability = 100,
            .seed = -seed,
            .isStation = true};
}

Destination Destination::asTheStoryHasIt() const
{
    const storyManager& story = *storyManager::story();
    if (!story.isStaticPlanet(seed))
        return *this;
    return {.name = story.getPlanetName(seed),
            .temp = story.getPlanetTemp(seed),
            .density = story.getPlanetAtmosphere(seed),
            .livability = story.getPlanetLivability(seed),
            .windspeed = story.getPlanetWindspeed(seed),
            .seed = seed};
}

bool Destination::isLocked() const
{
    // A planet that no story step takes over is open, whatever the counter holds.
    const int step = storyManager::story()->getPlanetStoryId(seed);
    // A planet of step 4 stays locked while storyId is 3 and opens at 4. A station is never
    // locked.
    return !isStation && step >= 0 && storyManager::storyId < step;
}

void Destination::chooseScene() const
{
    // A station leaves early, so the props and nameGenerator::planetName stay as they were.
    if (isStation) {
        storyManager::story()->setStationScene(starmapManager::shipPos);
        return;
    }
    if (const auto props = scenePropsManager::props())
        props->setGenScene(temp);
    storyManager::story()->setPlanetScene(seed);
    nameGenerator::planetName = name;
}

void Destination::saveClimate() const
{
    saveManager::SetFloat("currentPlanetTemp", temp);
    saveManager::SetFloat("currentPlanetDensity", density);
    saveManager::SetInt("currentPlanetLivability", livability);
    saveManager::SetFloat("currentPlanetWindspeed", windspeed);
}

void Destination::land(bool isFlight) const
{
    // Everything is saved before the journey starts, because components of the next scenes read
    // these keys as they start.
    saveManager::SetString("currentPlanetName", name);
    saveClimate();
    saveManager::SetInt("currentPlanetSeed", seed);
    if (isStation)
        starmapManager::manager()->travelToStation(isFlight);
    else
        starmapManager::manager()->travelToPlanet(seed, isFlight);
}
