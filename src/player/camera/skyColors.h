#pragma once

#include "game.h"

// Gives its camera the sky of the planet, as the player's camera has it.
class matchPlayerCamera : public Component {
public:
    // Follows the colour every frame.
    bool useUpdate = false;

    static void describe(Type<matchPlayerCamera>& type);

private:
    void onStart() override { match(); }
    void update() override;

    void match();
};

// Chooses the sky of a scene that has no planet palette. The player brings the camera, so a scene cannot set it there.
class sceneSky : public Component {
public:
    Color color = Color::black;

    static void describe(Type<sceneSky>& type);

private:
    void onEnable() override;
};
