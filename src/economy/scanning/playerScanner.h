#pragma once

#include "game.h"

// The scanner.
class playerScanner : public Component {
public:
    static inline bool usingScan = false;

    void playerDied();
};
