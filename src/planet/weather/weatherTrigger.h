#pragma once

#include "game.h"

// A volume that switches the weather on or off.
class weatherTrigger : public Component {
public:
    void checkWeather();
};
