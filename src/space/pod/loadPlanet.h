#pragma once

#include "game.h"

// Ends the approach: loads the scene of the chosen planet after a delay.
class loadPlanet : public Component {
public:
    // Seconds left.
    float delay = 0;
    // Closes every dialogue when the scene starts.
    bool cancelDialogue = false;
    // The countdown is running.
    bool canUse = true;
    // Only for loadFadeScene.
    Ref<Image> fader;

    void loadScene();
    void checkForLoad() { loadScene(); }
    Routine loadFadeScene();

    static void describe(Type<loadPlanet>& type);

private:
    void onStart() override;
    void update() override;
};

// Ends the departure: fades to the star map after a delay.
class leavePlanet : public Component {
public:
    float delay = 0;

    static void describe(Type<leavePlanet>& type);

private:
    void onStart() override { start(returnToStarmap()); }

    Routine returnToStarmap();
};
