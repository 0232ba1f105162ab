#pragma once

#include "game.h"

// The buttons of the window view that act a moment after they are pressed.

// Turns to the dashboard.
class buttonStarmap : public Component {
public:
    float delay = 0.5f;

    Routine openStarmap();

    static void describe(Type<buttonStarmap>& type);
};

// Opens the inventory on its messages tab.
class shipButton : public Component {
public:
    float delay = 0.5f;

    Routine doDelay();

    static void describe(Type<shipButton>& type);
};
