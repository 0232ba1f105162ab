#pragma once

#include "game.h"

class basicGroundEnemy;
class enemyAnimator;
class enemyHealth;

// Hangs in place and throws things at the player until a hit brings it down. Then it enables the components of an
// ordinary ground creature, which are authored switched off.
class spiderMonkey : public Component {
public:
    Ref<basicGroundEnemy> bEnemy;
    Ref<enemyHealth> eHealth;
    Ref<enemyAnimator> eAnimator;
    // Takes "throwing" and "falling".
    Ref<Animator> animator;
    Ref<SceneObject> yChild;
    Ref<SceneObject> projectilePos;
    Template projectile;
    float turnSpeed = 3;

    void gotHit(float amount);

    static void describe(Type<spiderMonkey>& type);

private:
    void onStart() override;
    void update() override;

    void countDownToThrow();
    void drawAttackTime() { attackTime = Random::range(1.5f, 3.f); }
    void rotateToTarget();
    void spawnProjectile();
    Routine doAttack();
    Routine doFallAndStart();

    Ref<CharacterController> controller;
    Ref<SceneObject> target;
    float gravity = 0;
    float attackCounter = 0;
    float attackTime = 3;
    bool activated = false;
    bool canUse = true;
    bool attacking = false;
};
