#pragma once

#include "game.h"

// The planet seen during the approach.
class cutscenePlanet : public Component {
public:
    static inline Ref<cutscenePlanet> planet;

    void updatePlanetColors(Color fog);
};
