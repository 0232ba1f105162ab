#pragma once

#include "game.h"

// The trader's menu.
class traderUI : public Component {
public:
    static inline bool usingMenu = false;

    void openChooseMenu();
};
