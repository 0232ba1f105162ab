#pragma once

#include "foundation/singletons/ComponentSingleton.h"

class ambienceManager;

// The planet's one kind of weather: chosen by temperature, rolled once, and then switched off and on as the player
// goes under cover and out again. It ends with the scene.
class weatherManager : public ComponentSingleton<weatherManager> {
public:
    struct weatherType {
        // "Wind", "Rain" and "Heavy Rain" have effects of their own.
        std::string name;
        Ref<ParticleSystem> particle;
        Ref<AudioSource> audioSrc;
        // Both included.
        float minTemp = 0;
        float maxTemp = 100;
        Ref<SceneObject> activateObject;

        static void describe(Type<weatherType>& type);
    };

    // May be none.
    static Ref<weatherManager> weatherSys() { return Instance(); }

    std::vector<weatherType> weather;
    // While there is none, a scene's own offers itself.
    Ref<ambienceManager> ambience;
    int curWeather = 0;
    // Whether the planet rolled weather.
    bool canUseWeather = false;
    // Seconds of silence before the weather is heard.
    float audioDelay = 10;

    void doPlanetWeather();
    void setCurrentWeather();
    void weatherRandomChance();
    // The temperature's kind, without a roll.
    void staticPlanetWeather(bool useWeather);
    void setSpecificWeather(const std::string& name);

    void turnOnWeather();
    void turnOffWeather() { stopAllWeather(); }
    void stopAllWeather();

    Routine fadeInAudio(Ref<AudioSource> source);
    Routine fadeOutAudio(Ref<AudioSource> source);

    static void describe(Type<weatherManager>& type);

private:
    void RegisterInstance() override;
    void update() override;

    void setSunsetClouds(bool state);
    void endWithScene();

    // False when no kind suits the planet.
    bool hasKind = true;
    Ref<AudioSource> curSource;
    RoutineHandle fading;
};
