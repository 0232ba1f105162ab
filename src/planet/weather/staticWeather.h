#pragma once

#include "game.h"

// Fixes a story planet's weather, once the scene has rolled its own.
class staticWeather : public Component {
public:
    bool useWeather = true;
    // Empty for the kind that suits the temperature.
    std::string specificWeather;

    static void describe(Type<staticWeather>& type);

private:
    void onStart() override { start(applyWeather()); }
    Routine applyWeather();
};
