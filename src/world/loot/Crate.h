#pragma once

#include "game.h"

// A crate that breaks under fire, throws out loot, and stays broken on its planet.
class Crate : public Component {
public:
    float health = 1;
    float shakeTime = 1;
    float shakeIntensity = 0.05f;
    Template breakParticle;
    // Sent "callEvent" when the crate breaks.
    Ref<SceneObject> callEvent;

    void gotHit(float amount);
    void explosionHit(float amount);

    static void describe(Type<Crate>& type);

private:
    void openCrate();
    Routine doFlash();
    Routine doShake(float time);
    Routine doDestroy();
    virtual void dropLoot() = 0;

    bool flashing = false;
};
