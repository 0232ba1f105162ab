#pragma once

#include "game.h"

// A hover vehicle or a mount.
class basicVehicle : public Component {
public:
    bool IsPlayerInVehicle() const;
    float getMagnitude() const;
    void playerEnter();
    void playerExit();
    void forcePlayerExit();
};
