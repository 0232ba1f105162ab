#pragma once

#include "game.h"

// What creatures, bosses and turrets shoot. Its spawner moves it, usually through its rigid body.
class enemyProjectile : public Component {
public:
    float lifeTime = 4;
    float damage = 1;
    // Shown at every contact that counts, whatever was touched.
    Template hitPlayerParticle;
    bool destroyOnHit = true;
    bool hitEnemies = false;
    // Whether the hit also reaches everything below the touched object.
    bool useBroadcast = true;

    static void describe(Type<enemyProjectile>& type);

private:
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    bool isTarget(const SceneObject& other) const;
};

// A trigger volume that freezes the player.
class freezeBeam : public Component {
    void onTriggerEnter(Collider& other) override;
};
