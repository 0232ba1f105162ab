#pragma once

#include "game.h"

// The star map's canvas.
class starmapCanvas : public Component {
public:
    static inline Ref<starmapCanvas> canvas;

    void setCanvasState(bool state);
};
