#pragma once

#include "game.h"

// The hit volume of a melee weapon. While unlocked it hurts one thing inside it, then rests for a moment.
class hitEnemy : public Component {
public:
    float resetDelay = 0.5f;
    Asset<AudioClip> hitSound;
    bool weaponLocked = true;
    float damage = 1;

    static void describe(Type<hitEnemy>& type);

private:
    void onTriggerStay(Collider& other) override;
    Routine rest();

    bool canHit = true;
};
