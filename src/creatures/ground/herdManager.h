#pragma once

#include "game.h"

// How many of a creature the planet may spawn together.
class herdManager : public Component {
public:
    int herdLimit = 1;

    int getHerdAmount() const { return herdLimit; }

    static void describe(Type<herdManager>& type);
};
