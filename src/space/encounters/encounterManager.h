#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The small authored events that interrupt a jump or an approach.
class encounterManager : public ComponentSingleton<encounterManager> {
public:
    static Ref<encounterManager> manager() { return Instance(); }

    bool warpActive = false;
    bool planetActive = false;

    void doRandomWarpEncounter();
    void doRandomPlanetEncounter();
};
