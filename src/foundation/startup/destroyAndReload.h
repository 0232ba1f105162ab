#pragma once

#include "game.h"

// Starts the game over: destroys everything that is kept across scenes and returns to the first scene.
class destroyAndReload : public Component {
public:
    // Adds one to a new object and sets it off.
    static void restartGame();

    void selfDestruct();
};
