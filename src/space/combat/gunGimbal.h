#pragma once

#include "game.h"

// A turret on an enemy ship. It tracks the player, fires scattered bursts, and can be shot off.
class gunGimbal : public Component {
public:
    // By default the turret itself.
    Ref<SceneObject> bulletPos;
    Template bullet;
    Asset<AudioClip> bulletSound;
    // How far a shot strays in 100 units.
    float accuracy = 1.5f;
    // Seconds between the shots of a burst, between bursts, and before the first.
    float firerate = 0.2f;
    float idleTime = 6;
    float startCounter = 4;
    int maxBullets = 10;
    // 0 cannot be destroyed.
    float health = 0;
    Template explosion;

    void gotHit(float amount);
    // May cut the running burst short by a shot.
    void stopShooting();
    void forceStopShooting() { shootingStopped = true; }

    static void describe(Type<gunGimbal>& type);

private:
    void onStart() override;
    void update() override;

    Routine doStart();
    void fire();
    void shootBullet();
    void doDestroy();

    float shotCounter = 0;
    int bulletCount = 0;
    bool started = false;
    bool canShoot = false;
    bool shootingStopped = false;
};

// Brings a warship in from far away, and then carries it slowly round the origin.
class destroyerPivot : public Component {
    void onStart() override;
    void update() override;

    float goTime = 0;
    float angle = 0;
};
