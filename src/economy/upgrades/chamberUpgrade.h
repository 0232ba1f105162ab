#pragma once

#include "game.h"

// The page of the conversion chamber that turns a rare scan into a suit upgrade.
class chamberUpgrade : public Component {
public:
    static inline Event<> Event_LifeformDetectionUpgrade;
};
