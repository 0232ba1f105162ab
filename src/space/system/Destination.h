#pragma once

#include "game.h"

class atmosphereManager;
class nameGenerator;

// A planet or station that the ship can land on. The solar system page and flight both leave through it, so both
// hand the next scene the same.
struct Destination {
    std::string name;
    // Degrees, and percent.
    float temp = 0;
    float density = 0;
    int livability = 0;
    float windspeed = 0;
    int seed = 0;
    bool isStation = false;

    // The station that shares this planet's orbit.
    Destination station(const std::string& systemName) const;
    // With the name and climate of the story step that takes it over, if any does.
    Destination asTheStoryHasIt() const;
    // Whether it belongs to a story step that is still to come.
    bool isLocked() const;

    // Sets storyManager::planetScene.
    void chooseScene() const;
    void saveClimate() const;
    // Saves all that the next scenes read about it, and starts the approach.
    void land(bool isFlight) const;
};

struct Orbit {
    Destination planet;
    // Degrees.
    int angle = 0;
    bool hasStation = false;
};

// The one to three orbits of the star whose seed the generator has just been given, hottest first. Saved games and the
// story table know planets by the seeds drawn here, so the order of the draws must never change.
std::vector<Orbit> drawOrbits(nameGenerator& names, atmosphereManager& climate);
