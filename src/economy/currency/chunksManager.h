#pragma once

#include "game.h"

// Keeps the currency saved.
class chunksManager : public Component {
public:
    static inline int chunks = 0;
};
