#pragma once

#include "game.h"

class davudSpiderBoss;

// A collider on one of the spider's legs or turrets. Explosions do their full damage.
class davudSpiderLimb : public Component {
public:
    enum class limbTypes { leg, turret };

    Ref<davudSpiderBoss> bossScript;
    limbTypes limbType = limbTypes::leg;
    int limbNum = 0;

    void gotHit(float amount);

    static void describe(Type<davudSpiderLimb>& type);
};

// The glass tank, which only explosions crack.
class davudSpiderTank : public Component {
public:
    Ref<davudSpiderBoss> bossScript;
    bool canHurt = true;

    void explosionHit(float amount);

    static void describe(Type<davudSpiderTank>& type);

private:
    Routine resetHurt();
};

// One of the canisters that keep the spider flying. Any explosion destroys it, once it is armed.
class drDavudCanister : public Component {
public:
    float health = 24;
    Template explosionParticle;
    Ref<davudSpiderBoss> bossScript;
    bool canDestroy = false;

    void setupCanister();
    void gotHit(float amount);
    void explosionHit(float) { gotHit(health); }

    static void describe(Type<drDavudCanister>& type);

private:
    void doDestroy();
};

// Flashes the light on its object and sounds an alarm, over and over.
class drDavudAlarm : public Component {
public:
    float startDelay = 2;
    // Seconds from one alarm to the next, and for which the light shines.
    float soundDelay = 1.5f;
    float lightTime = 1;
    Asset<AudioClip> alarmSound;

    static void describe(Type<drDavudAlarm>& type);

private:
    void onStart() override { start(delayStart()); }
    void update() override;

    Routine delayStart();
    void doAlarm();

    bool inUse = false;
    float delayCounter = 0;
};
