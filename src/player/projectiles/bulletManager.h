#pragma once

#include "game.h"

// The projectile that the player, creatures and ships share.
class bulletManager : public Component {
public:
    float speed = 1;
    float damage = 1;
    bool useParticle = true;
    Ref<SceneObject> targetHit;

    void setDestination(Vec3 hitPoint, Ref<SceneObject> target);
    void setDamage(float amount);
    void setHomingTarget(Ref<SceneObject> other);
    void cancelParticle();
};
