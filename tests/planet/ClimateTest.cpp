/*
 * Checks how a planet's temperature, density and seed turn into palettes, fog, weather and station
 * light. The fixture loads the atmosphere template beside one kind of rain, and arrive() stores
 * the planet's figures before it has the atmosphere set up from a seed. Results are read from the
 * shared lighting, the rain object's particles and sound, and the global random stream. Several
 * tests also pin the number of draws, because what is drawn later from a seed depends on it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Environment.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/saves/saveManager.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/climate/colorManager.h"
#include "planet/weather/weatherLights.h"
#include "planet/weather/weatherManager.h"
#include "support/SignedInTest.h"
#include "ui/options/optionsManager.h"

class ClimateTest : public SignedInTest {
protected:
    ClimateTest()
    {
        load(R"(
objects:
  - use: planet/atmosphere
  - name: rain
    components:
      ParticleSystem: {playOnEnable: false}
      AudioSource: {clip: ambience/rainLoop, loop: true}
      weatherManager: {weather: {name: Rain, particle: ., audioSrc: ., minTemp: 0, maxTemp: 100}}
)");
    }

    static void arrive(float temperature, float density = 0, int seed = 1)
    {
        // Both figures must be stored before the setup call, which takes the planet's climate from
        // these keys.
        saveManager::SetFloat("currentPlanetTemp", temperature);
        saveManager::SetFloat("currentPlanetDensity", density);
        atmosphereManager::atmosphere()->seedSetupAtmosphere(seed);
    }

    // The particles do not play on enable, so playing means that the weather manager started them.
    static bool rains() { return at("rain").get<ParticleSystem>()->isPlaying(); }
};

TEST_F(ClimateTest, EveryTemperatureHasAPaletteClass)
{
    // The cases lie close to the borders where it matters: 399 is still Warm and 400 already Hot.
    const std::pair<float, std::string> cases[] = {{-400, "Extreme Cold"}, {-250, "Cold"}, {-100, "Neutral"},
                                                   {399, "Warm"},          {400, "Hot"},   {1600, "Extreme Hot"}};
    for (const auto& [temperature, name] : cases) {
        arrive(temperature);
        EXPECT_EQ(at("atmosphere").get<colorManager>()->colorType, name);
    }
}

TEST_F(ClimateTest, DrawsInTheOrderThatPlanetsDependOn)
{
    // Replays by hand what the setup should draw. It starts from 5 although the setup gets -5, so
    // the sign of a seed makes no difference. The first draw, from 0 to 4, has to be made to keep
    // the later ones in step.
    Random::seed(5);
    Random::range(0, 4);
    const float temperature = Random::range(-400.f, 1599.9f);
    const float density = Random::range(0.f, 100.f);
    // Wind, livability and surface, then five for the palettes.
    for (int draw = 0; draw < 8; ++draw)
        Random::value();
    const float next = Random::value();

    // The creatures' colours are drawn last, and their number is content.
    at("atmosphere").get<colorManager>()->enemyColor = nullptr;

    // With this set, temperature and density are drawn from the seed, where the other tests rely
    // on the saved figures.
    atmosphereManager::atmosphere()->generateInfo = true;
    atmosphereManager::atmosphere()->seedSetupAtmosphere(-5);
    EXPECT_EQ(atmosphereManager::planetTemperature, temperature);
    EXPECT_EQ(atmosphereManager::atmosphereDensity, density);
    EXPECT_EQ(Random::value(), next);
}

TEST_F(ClimateTest, DenseAirClosesTheFogInUnlessTheScannerClearsIt)
{
    arrive(20, 60);
    EXPECT_NEAR(Lighting::current().fogStart, 41.95f, 0.01f);
    EXPECT_NEAR(Lighting::current().fogEnd, 216, 0.01f);
    saveManager::SetInt("augmentedClarity", 1);
    // The air is denser than before, yet the fog ends at 250, beyond the 216 seen at density 60.
    arrive(20, 100);
    EXPECT_EQ(Lighting::current().fogEnd, 250);
}

TEST_F(ClimateTest, WithNoKindAllowedTheRollIsMadeButNothingPlays)
{
    int wetPlanets = 0;
    for (int seed = 1; seed <= 100; ++seed) {
        // 100 is the rain's maxTemp and still allows it, while 101 rules it out.
        arrive(100, 0, seed);
        weatherManager::weatherSys()->doPlanetWeather();
        wetPlanets += rains();

        arrive(101, 0, seed);
        // A copy of the global stream, moved on by one draw. If the call below makes exactly one
        // roll, both streams give the same next value, even though no weather was allowed.
        RandomStream afterRoll = Random::global();
        afterRoll.next();
        weatherManager::weatherSys()->doPlanetWeather();
        EXPECT_FALSE(rains());
        EXPECT_EQ(Random::global().next(), afterRoll.next());
    }
    EXPECT_NEAR(wetPlanets, 60, 15);
    EXPECT_EQ(weatherLight::intensity, 0.6f);
}

TEST_F(ClimateTest, WeatherIsHeardLateAndNeverAfterItStopped)
{
    // The volume expected at the end depends on this setting, which is shared and so is set here.
    optionsManager::sfxValue = 1;
    weatherManager& weather = *weatherManager::weatherSys();
    const AudioSource& sound = *at("rain").get<AudioSource>();
    weather.setSpecificWeather("Rain");
    // The weather stops at 9 seconds and the check comes at 14. The second half shows that 11
    // seconds are enough for the sound to start, so one left pending would be playing by then.
    run(9);
    weather.turnOffWeather();
    run(5);
    EXPECT_FALSE(sound.isPlaying());

    weather.turnOnWeather();
    run(11);
    EXPECT_TRUE(rains() && sound.isPlaying());
    EXPECT_NEAR(sound.volume, 0.5f, 0.05f);
}

TEST_F(ClimateTest, AStationTakesOneOfItsLightsAMomentAfterItOpens)
{
    load(R"(
objects:
  - use: planet/atmosphere
  - name: hall
    components:
      staticStationColor: {fogColor: 0000ff, ambientColor: [ff0000]}
)");
    const Color before = Lighting::current().ambientSky;
    // The colours change between 0.05 and 0.15 seconds after loading. The ambient list has a
    // single entry, so the random choice is certain to be red.
    run(0.05);
    EXPECT_EQ(Lighting::current().ambientSky, before);
    run(0.1);
    EXPECT_EQ(Lighting::current().ambientSky, Color::red);
    EXPECT_EQ(Lighting::current().fogColor, Color::blue);

    // With nothing to choose from it draws nothing, and only lays the colours that it has on again.
    load(R"(
objects:
  - use: planet/atmosphere
  - {name: hall, components: {staticStationColor: {fogColor: [], skyColor: [], ambientColor: []}}}
)");
    Random::seed(3);
    // Looks at the first value of seed 3, and the reseeding below puts the stream back. Getting
    // the same value after the run proves that nothing was drawn.
    const float next = Random::value();
    Random::seed(3);
    run(0.15);
    EXPECT_EQ(Lighting::current().ambientSky, Color::red);
    EXPECT_EQ(Random::value(), next);
}
