#pragma once

#include "game.h"

// Gives the planet's creatures their colours.
class enemyColorManager : public Component {
public:
    void setupColors();
};
