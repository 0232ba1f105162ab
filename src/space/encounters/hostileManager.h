#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// The hostile ship, trader, abandoned vessel and asteroid field that can stop an approach.
class hostileManager : public ComponentSingleton<hostileManager> {
public:
    static Ref<hostileManager> manager() { return Instance(); }

    bool encounterActive = false;

    void doHostileSetup();
    void doTradeSetup();
    void doAbandonedSetup();
    void doAsteroidFieldSetup();
    void choseTradeNo();
};
