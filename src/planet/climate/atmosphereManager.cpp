/*
 * Sets the climate and time of day of the current planet, either drawn from the seeded global
 * generator or read from the save. seedSetupAtmosphere seeds first, then draws the time of day,
 * then calls setupAtmosphere, which publishes the values and has the palette rebuilt. As all draws
 * share one generator, their number and order decide what a given seed produces.
 */
#include "planet/climate/atmosphereManager.h"

#include "foundation/saves/saveManager.h"
#include "planet/climate/colorManager.h"

namespace {

const Registered<atmosphereManager> registered;

void drawTimeOfDay()
{
    // Two of the four outcomes are day.
    const int drawn = Random::range(0, 4);
    atmosphereManager::timeOfDay = drawn < atmosphereManager::sunset ? atmosphereManager::day : drawn;
    constexpr std::string_view names[] = {"Daytime", "Daytime", "Sunset", "Night"};
    Log::info("{} set.", names[drawn]);
}

struct Climate {
    float temperature = 0;
    float density = 0;
    float wind = 0;
    int livability = 0;
};

Climate drawnClimate()
{
    Climate climate;
    climate.temperature = Random::range(-400.f, 1599.9f);
    climate.density = Random::range(0.f, 100.f);
    // The upper bound grows with heat and shrinks with density: 400 degrees at density 50 gives
    // 0.5 * 400 * 0.5 = 100. Below zero degrees the bound is negative, and setupAtmosphere takes
    // the absolute value.
    climate.wind = Random::range(0.f, 0.5f * climate.temperature * (1 - climate.density / 100));
    climate.livability = floorToInt(Random::range(99.f, 100.f));
    return climate;
}

Climate savedClimate()
{
    return {saveManager::GetFloat("currentPlanetTemp"), saveManager::GetFloat("currentPlanetDensity"),
            saveManager::GetFloat("currentPlanetWindspeed"), saveManager::GetInt("currentPlanetLivability")};
}

} // namespace

void atmosphereManager::describe(Type<atmosphereManager>& type)
{
    type.field("ColorManager", &atmosphereManager::ColorManager)
        .field("generateInfo", &atmosphereManager::generateInfo)
        .field("checkStatic", &atmosphereManager::checkStatic)
        .message("seedSetupAtmosphere", &atmosphereManager::seedSetupAtmosphere);
}

void atmosphereManager::RegisterInstance()
{
    // An instance without checkStatic registers only if there is none yet, so it cannot displace
    // another.
    if (checkStatic || !m_Instance)
        ComponentSingleton::RegisterInstance();
}

void atmosphereManager::onStart()
{
    if (checkStatic && atmosphere() != this)
        object().destroy();
}

std::int64_t atmosphereManager::planetSeed()
{
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in 32
    // bits.
    return std::abs(std::int64_t{saveManager::GetInt("currentPlanetSeed")});
}

void atmosphereManager::seedSetupAtmosphere(int seed)
{
    // A seed of 0 stands for the one in the save.
    if (seed == 0) {
        seed = saveManager::GetInt("currentPlanetSeed");
        Log::error("SEED WAS 0 = {}", seed);
    } else {
        Log::error("SEED WAS NOT 0");
    }
    const std::int64_t magnitude = std::abs(std::int64_t{seed});
    Log::info("Atmosphere Manager set seed to: {} Generate Info: {}", magnitude, generateInfo ? "True" : "False");
    Random::seed(magnitude);
    drawTimeOfDay();
    setupAtmosphere();
}

void atmosphereManager::setupAtmosphere()
{
    Log::info("Set up atmosphere called.");
    // Drawing takes four numbers from the generator and reading the save takes none, so the
    // surface intensity below comes from a different place in the sequence.
    const Climate climate = generateInfo ? drawnClimate() : savedClimate();
    planetTemperature = climate.temperature;
    atmosphereDensity = climate.density;
    windSpeed = std::abs(climate.wind);
    livability = clampInt(climate.livability, 10, 100);
    // A livability of 40 allows up to 0.6, and a drawn 99 only 0.01. The clamp above keeps this
    // bound between 0 and 0.9.
    surfaceIntensity = Random::range(0.f, (100 - livability) / 100.f);
    if (ColorManager)
        ColorManager->setupPaletteColors();
}

// Draws a new climate without seeding again or changing the time of day, so the result depends on
// where the generator stands. Afterwards generateInfo is false, whatever it was before.
void atmosphereManager::forceGenerateAtmosphere()
{
    generateInfo = true;
    setupAtmosphere();
    generateInfo = false;
}

void atmosphereManager::resetGameColors()
{
    if (ColorManager)
        ColorManager->reapplySceneColors();
}

void atmosphereManager::updateTerrainColors()
{
    if (ColorManager)
        ColorManager->reapplyTerrainColors();
}

void atmosphereManager::setMandelValues(float s, float h)
{
    if (ColorManager)
        ColorManager->forceSetMandelValues(s, h);
}
