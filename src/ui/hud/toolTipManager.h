#pragma once

#include "game.h"

// Shows the tip of the object that the player looks at.
class toolTipManager : public Component {
public:
    static inline bool forceOff = false;
};
