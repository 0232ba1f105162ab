#pragma once

#include "game.h"

// A development aid: builds the planet again under a fresh random climate.
class debugGenerate : public Component {
public:
    // The first one started. It outlives scenes.
    static inline Ref<debugGenerate> gen;

    void reloadPlanet();

    static void describe(Type<debugGenerate>& type);

private:
    void onStart() override;
};

// The button for it.
class genDebugButton : public Component {
public:
    void loadNewPlanet();

    static void describe(Type<genDebugButton>& type);
};

// Goes on to a generated planet, first bringing back the loader's kept objects if they have been destroyed.
class loadGen : public Component {
private:
    void onStart() override;
};
