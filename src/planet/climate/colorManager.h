#pragma once

#include "game.h"

// The planet's palette.
class colorManager : public Component {
public:
    static inline Color cameraColor = Color::clear;
    static inline Color fogColor = Color::clear;
};
