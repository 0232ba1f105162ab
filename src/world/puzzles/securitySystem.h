#pragma once

#include "world/activation/puzzleAsker.h"

// A countdown that an activation starts. It stops when all its prerequisites are active, and strikes the player down
// if it runs out first.
class securitySystem : public puzzleAsker {
public:
    Ref<TextMesh> timerText;
    // Active while it counts.
    Ref<SceneObject> warningSoundObj;
    Ref<SceneObject> finalActivation;
    Template explosionParticle;
    // Seconds left.
    float counter = 60;

    securitySystem() { broadcasts = true; }

    void callEvent();

    static void describe(Type<securitySystem>& type);

private:
    void update() override;

    void startTimer();
    void stopTimer();
    void poll();
    void strikePlayer();
    Routine explosionsOnPlayer();

    bool usingTimer = false;
    bool alreadyUsed = false;
    // Set once the fatal blow has landed.
    bool sentDeath = false;
    float checkCounter = 0;
};
