#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The planet's weather.
class weatherManager : public ComponentSingleton<weatherManager> {
public:
    static Ref<weatherManager> weatherSys() { return Instance(); }

    void doPlanetWeather();
    void turnOnWeather();
    void turnOffWeather();
};
