#pragma once

#include "game.h"

// A fighter that makes attack runs: in at its target, firing on every run but the first and the one after a run that a
// hit broke off, then off to one side and round again. Its nose is its -z.
class enemyShip : public Component {
public:
    // Also the measure of its runs: it fires from 2.5 times this far, breaks off at once this far, and turns back at 5.
    float speed = 6;
    float turnSpeed = 1;
    // Seconds between shots.
    float shootSpeed = 0.2f;
    bool shootBullets = true;
    Ref<SceneObject> bulletPos;
    Template bullet;
    Asset<AudioClip> bulletSound;
    Ref<Renderer> renderer;
    // Without it, the ship only has an arrow pointing at it.
    bool doFlight = true;
    Ref<SceneObject> staticTarget;

    // Also moves the ship out to its starting distance, and varies its speed.
    void getTarget(Ref<SceneObject> other);
    void sendPlayerTarget();
    // May break off a firing run.
    void stopShooting();
    void forceStopShooting() { shootingStopped = true; }
    Ref<Renderer> getRenderer() const { return renderer; }

    static void describe(Type<enemyShip>& type);

private:
    void onStart() override;
    void update() override;

    void runIn();
    void breakOff();
    void rotateToTarget(Vec3 point);
    void fire();
    Routine flyBy();

    Ref<SceneObject> target;
    bool flyTowardsTarget = true;
    bool turn = true;
    // Which way it breaks off, in its own space.
    Vec3 randTurn;
    std::optional<Quat> lookRot;
    float bankAngle = 0;
    bool canShoot = false;
    float shotCounter = 0;
    bool didFirstPass = false;
    bool canCheck = true;
    bool shootingStopped = false;
};

// An enemy ship's health: it smokes when badly hurt, and explodes with a chance of a reward.
class enemyShipHealth : public Component {
public:
    float health = 20;
    int rewardMultiplier = 1;
    Ref<SceneObject> smokeParticle;
    Template explosionParticle;
    bool destroyParent = false;

    // Ignored for a moment after each hit that counted.
    void gotHit(float amount);

    static void describe(Type<enemyShipHealth>& type);

private:
    void onStart() override { origHealth = health; }

    Routine resetHurt();
    void doDeath();

    float origHealth = 0;
    bool canHurt = true;
};
