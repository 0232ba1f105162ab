#pragma once

#include "game.h"

class basicGroundEnemy;

// A trigger volume that hurts what stays in it. With an owner it bites only the owner's target. If its object's name
// contains "acid", the suit's toxin resistance stops the damage.
class enemyBite : public Component {
public:
    float damage = 2;
    bool playerOnly = false;
    // Bites whatever is tagged "Enemy", and nothing else.
    bool enemyOnly = false;
    float canUseDelay = 1;
    bool oneTimeUse = false;
    bool ignoreParent = false;
    // Pauses after each bite.
    bool useReset = true;
    Ref<SceneObject> biteParent;

    void setEnemyParent(Ref<SceneObject> parent);
    void enemyDied() { spent = true; }
    Routine stunEnemy();

    static void describe(Type<enemyBite>& type);

private:
    void onStart() override;
    void onTriggerStay(Collider& other) override;

    bool isPrey(SceneObject& other) const;
    Ref<basicGroundEnemy> owner() const;
    void bite(SceneObject& victim);

    // In game time, so that a bite which its animation switches on and off never stays paused.
    float readyAt = infinity;
    bool spent = false;
    bool stunned = false;
    mutable Ref<basicGroundEnemy> ownerCreature;
};
