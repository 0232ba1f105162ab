#pragma once

#include "game.h"

// How many of a creature are spawned together.
class herdManager : public Component {
public:
    int herdLimit = 1;

    int getHerdAmount() const { return herdLimit; }
};
