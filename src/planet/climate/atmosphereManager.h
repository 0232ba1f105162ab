#pragma once

#include "game.h"

// The planet's climate.
class atmosphereManager : public Component {
public:
    static inline float planetTemperature = 0;
};
