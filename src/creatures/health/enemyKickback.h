#pragma once

#include "game.h"

// Lets a hit push a creature back.
class enemyKickback : public Component {
public:
    void addKickback(Vec3 direction);
};
