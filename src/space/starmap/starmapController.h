#pragma once

#include "game.h"

// The star map's input.
class starmapController : public Component {
public:
    static inline Ref<starmapController> controller;

    bool usingController = false;
};
