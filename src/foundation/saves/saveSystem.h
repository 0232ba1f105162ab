#pragma once

#include "game.h"

// Stores the scan catalogue and the star map's paths.
class saveSystem : public Component {
public:
    static inline Ref<saveSystem> saveSys;

    void deleteAllData();
};
