#pragma once

#include "game.h"

class enemyAnimator;

// Hovers at a fixed height and wanders, turning back at walls. It follows a target with its head only.
class flyingEnemy : public Component {
public:
    float flySpeed = 4;
    float flyHeight = 6;
    // What the wall probe sees.
    LayerMask layerMask;
    Ref<SceneObject> yChild;
    // Authored on, it only holds its height.
    bool isAggro = false;

    void setAggroTarget(Ref<SceneObject> other);

    static void describe(Type<flyingEnemy>& type);

private:
    void onStart() override;
    void update() override;
    void onDisable() override { canTurnAround = true; }

    void setFlyHeight();
    void fly();
    void rest();
    void setOff();
    void doWanderMovement();
    void turnAround();
    Routine resetTurnAround();

    Ref<CharacterController> controller;
    Ref<enemyAnimator> enemyAnim;
    Ref<SceneObject> aggroTarget;
    Vec3 move;
    // At height 0.
    Vec3 targetPos;
    float idleCounter = 0;
    bool isMoving = false;
    bool canTurnAround = true;
};
