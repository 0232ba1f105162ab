#pragma once

#include "game.h"

class enemyHealth;

// A collider on a creature's mesh that passes its hits to the creature's root.
class meshHitCollider : public Component {
public:
    // For owners with a health of their own: the hits go on as messages.
    bool noEnemyHealth = false;

    void setEnemyParent(Ref<SceneObject> parent) { rootParent = parent; }
    void gotHit(float amount);
    void explosionHit(float amount);
    void enemyDied();

    static void describe(Type<meshHitCollider>& type);

private:
    void relay(std::string_view message, float amount);

    Ref<SceneObject> rootParent;
};

// A limb, armour plate or weak spot that scales the shots it takes.
class bodyPart : public Component {
public:
    Ref<enemyHealth> healthScript;
    float damageMultiplier = 1;

    void gotHit(float amount);
    void enemyDied();

    static void describe(Type<bodyPart>& type);
};
