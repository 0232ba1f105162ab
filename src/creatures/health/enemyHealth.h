#pragma once

#include "game.h"

// The health of an ordinary creature. It tells the creature's other components of each hit by broadcast, and carries
// out the death, but leaves the body for the mover to remove.
class enemyHealth : public Component {
public:
    struct lootDrop {
        Template lootObject;
        // In percent.
        float dropChance = 25;

        static void describe(Type<lootDrop>& type);
    };

    static constexpr float stunTime = 8;

    float health = 5;
    float particleDelay = 0;
    Template deathParticle;
    Ref<SceneObject> stunParticle;
    std::vector<lootDrop> loot;
    bool isDead = false;

    void gotHit(float amount);
    void explosionHit(float amount) { gotHit(amount); }
    void doStun();

    static void describe(Type<enemyHealth>& type);

private:
    void onEnable() override { canHurt = true; }

    void doDeath();
    void setStunShown(bool shown);
    void drop(const Template& lootObject);
    Routine resetHurt();
    Routine extraDeathContent();
    Routine delayParticle();
    Routine showStunParticle();

    bool canHurt = true;
};

// Turns a creature's death into an activation signal.
class enemyDeathEvent : public Component {
public:
    Ref<SceneObject> targetEvent;

    void enemyDied();

    static void describe(Type<enemyDeathEvent>& type);

private:
    bool used = false;
};
