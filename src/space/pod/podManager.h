#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The drop pod that brings the player down to a planet and up again.
class podManager : public ComponentSingleton<podManager> {
public:
    static Ref<podManager> pod() { return Instance(); }

    bool usingCheckpoint = false;
    bool playerHere = false;

    void setDropPoint(Vec3 position, Vec3 angles, bool drop);
    void checkExclusiveSpawn(bool force);
    void goToBeacon(Vec3 position);
    void checkpointOverride();
};
