#pragma once

#include "game.h"

// Finds what lies within the scanner's range.
class scanChecker : public Component {
public:
    static inline float currentScanDist = 0;
};
