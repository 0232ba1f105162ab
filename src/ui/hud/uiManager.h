#pragma once

#include "game.h"

// The HUD: health bar, button bars, and the opening and closing of the inventory.
class uiManager : public Component {
public:
    static inline Ref<uiManager> manager;

    bool usingInventory = false;

    void setStatic() { manager = this; }
    void updateHealth(float amount);
    void turnOnInventory(int type);
    void turnOffInventory(bool useSound);
    void setUICanvasState(bool state);
    void setPlayerCanvasState(bool state);
    void setBottomBarState(bool state);
    void setBottomBarVehicleState(bool state);
};
