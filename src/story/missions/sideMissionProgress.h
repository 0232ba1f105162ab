#pragma once

#include "game.h"

// Counts one step of a side mission, once.
class sideMissionProgress : public Component {
public:
    void checkProgress();
};
