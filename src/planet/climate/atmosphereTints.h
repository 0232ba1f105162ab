#pragma once

#include "game.h"

// Tints its renderer with the fog's colour: the darker the fog, the more opaque.
class atmosphereColor : public Component {
public:
    // Keeps following the fog.
    bool refresh = false;

    static void describe(Type<atmosphereColor>& type);

private:
    void onStart() override { applyFog(); }
    void update() override;
    void applyFog();

    Color fog;
};

// Gives the sun its strength from the air's density, and its colour from the time of day.
class atmosphereLight : public Component {
public:
    Color dayColor = Color::white;
    Color sunsetLight{1, 0.25f, 0};
    Color nightLight{0.058f, 0.141f, 0.435f};

    static void describe(Type<atmosphereLight>& type);

private:
    void onEnable() override;
};
