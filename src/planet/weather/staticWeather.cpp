/*
 * Waits a quarter of a second after the start, so that its choice replaces the scene's own roll,
 * then switches the weather off, takes the temperature's kind without a roll, or plays the named
 * kind.
 */
#include "planet/weather/staticWeather.h"

#include "planet/weather/weatherManager.h"

namespace {

const Registered<staticWeather> registered;

constexpr float setUpTime = 0.25f;

} // namespace

void staticWeather::describe(Type<staticWeather>& type)
{
    type.field("useWeather", &staticWeather::useWeather).field("specificWeather", &staticWeather::specificWeather);
}

Routine staticWeather::applyWeather()
{
    co_await seconds(setUpTime);
    const auto weather = weatherManager::weatherSys();
    if (!weather)
        co_return;
    if (!useWeather)
        weather->turnOffWeather();
    else if (specificWeather.empty())
        weather->staticPlanetWeather(true);
    else
        weather->setSpecificWeather(specificWeather);
}
