#pragma once

#include "foundation/singletons/ComponentSingleton.h"

class colorManager;

// Draws or loads a planet's climate and publishes it in statics, which carry it from the star map to the planet.
class atmosphereManager : public ComponentSingleton<atmosphereManager> {
public:
    // May be none.
    static Ref<atmosphereManager> atmosphere() { return Instance(); }

    // The values of timeOfDay.
    static constexpr int day = 0;
    static constexpr int sunset = 2;
    static constexpr int night = 3;

    static inline int timeOfDay = day;
    // Degrees, -400..1600.
    static inline float planetTemperature = 0;
    // 0..100, shown as pressure.
    static inline float atmosphereDensity = 50;
    static inline float windSpeed = 0;
    // 10..100.
    static inline int livability = 0;
    // 0..1: how rough the ground is.
    static inline float surfaceIntensity = 0;

    Ref<colorManager> ColorManager;
    // Draws a new climate; otherwise it loads the current planet's.
    bool generateInfo = true;
    // Cleared on one that lives beside the registered instance.
    bool checkStatic = true;

    // 0 stands for the current planet's seed.
    void seedSetupAtmosphere(int seed);
    void setupAtmosphere();
    void forceGenerateAtmosphere();

    void resetGameColors();
    void updateTerrainColors();
    void setMandelValues(float s, float h);

    // The saved seed of the current planet, without its sign.
    static std::int64_t planetSeed();

    static void describe(Type<atmosphereManager>& type);

private:
    void RegisterInstance() override;
    void onStart() override;
};
