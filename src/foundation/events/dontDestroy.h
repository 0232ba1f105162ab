#pragma once

#include "game.h"

// Keeps its object across scene loads, once asked to.
class dontDestroy : public Component {
public:
    void setDontDestroy() { object().keepAcrossLoads(); }

    static void describe(Type<dontDestroy>& type);
};

// Keeps its object across scene loads from its creation on, and lets the game run in the background.
class PersistentScript : public Component {
public:
    // The loader keeps its objects with dontDestroy, and the game runs in the background already.
    static void describe(Type<PersistentScript>& type) { type.unplaced(Unplaced::unused); }

    void onCreate() override;
};
