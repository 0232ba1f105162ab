#pragma once

#include "game.h"

// What creatures, bosses and turrets shoot. Its spawner moves it, usually through its rigid body. A round with a sphere
// also sweeps that sphere along the way it came in each frame, so that a fast one at a low frame rate strikes what it
// crossed between two frames rather than passing through.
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
    void onStart() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    bool isTarget(const SceneObject& other) const;
    void strike(SceneObject& other, Vec3 where);
    void sweep();

    Ref<SphereCollider> sphere;
    Vec3 lastPosition;
    // It has struck and is going.
    bool spent = false;
    // It struck something on its way here, short of where it stands.
    bool stopped = false;
};

// A trigger volume that freezes the player.
class freezeBeam : public Component {
    void onTriggerEnter(Collider& other) override;
};
