#pragma once

#include "game.h"

class squidBoss;

// The box collider of one of the Mega Squid's legs. Explosions do their full damage.
class squidLeg : public Component {
public:
    int legNumber = 0;
    Ref<squidBoss> bossScript;

    void gotHit(float amount);
    void enemyDied();

    static void describe(Type<squidLeg>& type);
};

// A further box on a leg, which passes its hits on.
class squidLegTarget : public Component {
public:
    Ref<squidLeg> legScript;

    void gotHit(float amount) { legScript->gotHit(amount); }
    void enemyDied();

    static void describe(Type<squidLegTarget>& type);
};

// The spray below a leg. It swells along its z when it is activated, and thins to nothing when told to end.
class squidCone : public Component {
public:
    void doAoeEnd();
    void enemyDied();

    static void describe(Type<squidCone>& type);

private:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    bool starting = false;
    bool ending = false;
    bool canUse = true;
};
