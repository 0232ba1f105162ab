#pragma once

#include "game.h"

// A crate that breaks open and drops loot.
class lootCrate : public Component {
public:
    void gotHit(float amount);
};
