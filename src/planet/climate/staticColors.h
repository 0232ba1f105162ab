#pragma once

#include "game.h"

// Replaces the drawn colours by a story planet's own, once the scene has set itself up.
class staticPlanetColor : public Component {
public:
    Color fogColor;
    Color skyColor;
    Color ambientColor;
    Color groundColor;
    Color groundColor2;
    float ground2Step = 0.001f;
    float ground2Shape = 0.45f;
    Color wallColor;
    Color rockColor;
    Color barkColor;
    Color foliageColor;
    Color glowColor;

    static void describe(Type<staticPlanetColor>& type);

private:
    void onStart() override { start(applyColors()); }
    Routine applyColors();
};

// Picks a station's colours, one from each list that has any.
class staticStationColor : public Component {
public:
    std::vector<Color> fogColor{Color::black};
    std::vector<Color> skyColor{Color::black};
    std::vector<Color> ambientColor{Color::black};
    std::vector<Color> rockColor;
    std::vector<Color> groundColor;
    std::vector<Color> wallColor;

    static void describe(Type<staticStationColor>& type);

private:
    void onStart() override { start(applyColors()); }
    Routine applyColors();
};
