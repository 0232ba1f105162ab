/*
 * Chooses the planet's weather and runs its particles, sound and extra object. doPlanetWeather
 * picks a kind by temperature and then rolls whether it is used; turnOnWeather and stopAllWeather
 * afterwards switch that same choice on and off. Two conditions guard playing: hasKind, that a
 * kind was found, and canUseWeather, that the planet has weather. One handle, `fading`, holds the
 * sound's current fade.
 */
#include "planet/weather/weatherManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/weather/ambienceManager.h"
#include "planet/weather/weatherLights.h"
#include "ui/options/optionsManager.h"
#include "ui/options/sfxSetting.h"

namespace {

const Registered<weatherManager> registered;

constexpr float weatherPercent = 60;
// Volume a second.
constexpr float fadeRate = 0.5f;

// Switched off while a fade drives the volume and on again when the fade is done. A source without
// the setting is left alone.
void holdVolumeSetting(const AudioSource& source, bool held)
{
    if (const auto setting = source.get<sfxSetting>())
        setting->disabled = held;
}

} // namespace

void weatherManager::weatherType::describe(Type<weatherType>& type)
{
    type.field("name", &weatherType::name)
        .field("particle", &weatherType::particle)
        .field("audioSrc", &weatherType::audioSrc)
        .field("minTemp", &weatherType::minTemp)
        .field("maxTemp", &weatherType::maxTemp)
        .field("activateObject", &weatherType::activateObject);
}

void weatherManager::describe(Type<weatherManager>& type)
{
    type.field("weather", &weatherManager::weather)
        .field("ambience", &weatherManager::ambience)
        .field("audioDelay", &weatherManager::audioDelay)
        .state("curWeather", &weatherManager::curWeather)
        .state("canUseWeather", &weatherManager::canUseWeather)
        .message("turnOnWeather", &weatherManager::turnOnWeather)
        .message("turnOffWeather", &weatherManager::turnOffWeather)
        .message("setSpecificWeather", &weatherManager::setSpecificWeather);
}

void weatherManager::RegisterInstance()
{
    ComponentSingleton::RegisterInstance();
    Scenes::unloading().add(this, [this] { endWithScene(); });
}

void weatherManager::endWithScene()
{
    // With this cleared, turnOnWeather does nothing in the next scene until weather is rolled or
    // set again.
    canUseWeather = false;
    stopAllWeather();
    for (const weatherType& kind : weather)
        kind.particle->clear();
}

void weatherManager::update()
{
    // Outside a fade the volume follows the player's setting; during one, the routine alone sets
    // it.
    if (curSource && !fading.isRunning())
        curSource->volume = optionsManager::sfxValue;
}

void weatherManager::doPlanetWeather()
{
    setCurrentWeather();
    weatherRandomChance();
}

void weatherManager::setCurrentWeather()
{
    stopAllWeather();
    const float temperature = atmosphereManager::planetTemperature;
    std::vector<std::string> allowed;
    for (const weatherType& kind : weather)
        if (kind.minTemp <= temperature && temperature <= kind.maxTemp)
            allowed.push_back(kind.name);
    // When nothing suits, curWeather keeps its old index, and hasKind is what stops turnOnWeather
    // from playing that kind.
    hasKind = !allowed.empty();
    if (!hasKind)
        return;

    const std::string& name = Random::pick(allowed);
    // The index is found by name, so of two entries with the same name the first is used.
    curWeather = static_cast<int>(std::ranges::find(weather, name, &weatherType::name) - weather.begin());
    if (name == "Wind")
        atmosphereManager::windSpeed = Random::range(50.f, 100.f);
    weatherLight::intensity = name == "Heavy Rain" ? 0.3f : name == "Rain" ? 0.6f : 1;
}

void weatherManager::weatherRandomChance()
{
    // A draw of 59.9 gives weather and one of 60 gives none. The result is kept, so going under
    // cover and out again does not roll anew.
    canUseWeather = Random::range(0.f, 100.f) < weatherPercent;
    turnOnWeather();
}

void weatherManager::staticPlanetWeather(bool useWeather)
{
    setCurrentWeather();
    canUseWeather = useWeather;
    turnOnWeather();
}

void weatherManager::setSpecificWeather(const std::string& name)
{
    // Passes over both temperature and roll. An unknown name changes nothing, and whatever is
    // playing goes on.
    for (int i = 0; i < countOf(weather); ++i) {
        if (weather[i].name == name) {
            curWeather = i;
            hasKind = canUseWeather = true;
            turnOnWeather();
        }
    }
}

void weatherManager::turnOnWeather()
{
    // Stopping first makes a repeated call a restart, and clears the old weather even when none
    // may follow.
    stopAllWeather();
    if (!canUseWeather || !hasKind)
        return;
    setSunsetClouds(true);
    const weatherType& kind = weather.at(curWeather);
    kind.particle->play();
    if (kind.audioSrc) {
        curSource = kind.audioSrc;
        // stopAllWeather may just have begun a fade-out on this same source; left running, it
        // would pull the volume down while the fade-in raises it.
        fading.stop();
        fading = start(fadeInAudio(curSource));
    }
    if (kind.activateObject)
        kind.activateObject->setActive(true);
}

void weatherManager::stopAllWeather()
{
    setSunsetClouds(false);
    for (const weatherType& kind : weather) {
        kind.particle->stop();
        if (kind.activateObject)
            kind.activateObject->setActive(false);
    }
    // Taking the source out of curSource keeps update from resetting its volume during the
    // fade-out, and makes a second call leave that fade alone.
    if (const auto sounding = std::exchange(curSource, nullptr)) {
        // A fade-in that is still waiting would start the sound later.
        fading.stop();
        sounding->stop();
        fading = start(fadeOutAudio(sounding));
    }
}

void weatherManager::setSunsetClouds(bool state)
{
    // Only at sunset do the clouds come and go with the weather; at other times the ambience's own
    // choice stands.
    if (ambience && atmosphereManager::timeOfDay == atmosphereManager::sunset)
        ambience->setCloudState(state);
}

Routine weatherManager::fadeInAudio(Ref<AudioSource> source)
{
    holdVolumeSetting(*source, true);
    source->volume = 0;
    co_await seconds(audioDelay);
    source->play();
    // At 0.5 a second, a setting of 0.8 is reached 1.6 seconds after the delay. The setting is
    // read anew each frame, so a change during the fade moves the goal.
    while (source->volume < optionsManager::sfxValue) {
        source->volume = moveTowards(source->volume, optionsManager::sfxValue, fadeRate * Time::delta());
        co_await nextFrame();
    }
    holdVolumeSetting(*source, false);
}

Routine weatherManager::fadeOutAudio(Ref<AudioSource> source)
{
    holdVolumeSetting(*source, true);
    while (source->volume > 0) {
        source->volume = moveTowards(source->volume, 0, fadeRate * Time::delta());
        co_await nextFrame();
    }
    holdVolumeSetting(*source, false);
}
