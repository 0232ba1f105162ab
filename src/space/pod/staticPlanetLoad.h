#pragma once

#include "game.h"

// Sets a story planet up when its scene starts.
class staticPlanetLoad : public Component {
public:
    static inline Ref<staticPlanetLoad> load;

    int storyId = 0;
};
