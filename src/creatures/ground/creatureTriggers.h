#pragma once

#include "game.h"

// A sensor directly below a creature, which proposes whoever is in it as the creature's target.
class aggroTrigger : public Component {
    void update() override;
    void onTriggerStay(Collider& other) override;

    float counter = 0;
    bool canCheck = false;
};

// A volume in a level that sends the enemies who enter it home.
class stopEnemyTrigger : public Component {
    void onTriggerEnter(Collider& other) override;
};

// A small sensor that tells its creature or vehicle when it is in water.
class enemyWaterTrigger : public Component {
public:
    Ref<SceneObject> root;
    Ref<ParticleSystem> particle;

    static void describe(Type<enemyWaterTrigger>& type);

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

// On or below a spawner: each creature it makes first walks to a point.
class forceEnemyIdlePos : public Component {
public:
    Ref<SceneObject> targetPos;

    void setIdlePos(Ref<SceneObject> creature);

    static void describe(Type<forceEnemyIdlePos>& type);
};
