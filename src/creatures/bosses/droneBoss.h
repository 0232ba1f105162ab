#pragma once

#include "creatures/bosses/Boss.h"

// The Drone Sentry, a gun platform that hangs above the player and fires bursts of bullets and of missiles in turn.
// It begins as soon as it is active. Its model faces +z.
class droneBoss : public Boss {
public:
    Ref<SceneObject> leftGun;
    Ref<SceneObject> rightGun;
    Template bullet;
    Template missile;
    float bulletSpeed = 60;
    Ref<SceneObject> leftBulletPos;
    Ref<SceneObject> rightBulletPos;
    // These announce the missiles.
    Ref<ParticleSystem> leftParticle;
    Ref<ParticleSystem> rightParticle;
    Ref<SceneObject> leftFlash;
    Ref<SceneObject> rightFlash;
    float turnSpeed = 4;
    Asset<AudioClip> shootSound;
    std::vector<Ref<SceneObject>> activateOnDeath;
    Ref<Animator> animator;

    droneBoss() : Boss("Drone Sentry", 30) {}

    void startBoss();
    void gotHit(float amount);
    void explosionHit(float amount);
    void doDeath() override;

    static void describe(Type<droneBoss>& type);

private:
    using Shot = void (droneBoss::*)(const SceneObject& pos);

    void onStart() override { startBoss(); }
    void update() override;
    Routine deathAnimation() override;

    Routine turnOnBar();
    void hover();
    void rotateToTarget();
    void aimGuns();
    Routine shootGuns();
    void startChargingMissiles();
    Routine resetChargeParticles(float delay);
    Routine fireMissiles();
    Routine firePairs(int pairs, Shot shot);
    Routine fire(Shot shot, Ref<SceneObject> pos, Ref<SceneObject> muzzleFlash, std::string_view flag);
    static Routine doFlash(Ref<SceneObject> other);
    void shootBullet(const SceneObject& pos);
    void shootMissile(const SceneObject& pos);

    Ref<SceneObject> target;
    // Seconds until the next attack, counted only while the player is in range.
    float shootCounter = 10;
    bool canHurt = true;
    bool shooting = false;
    // Set for the launch as well.
    bool chargingMissiles = false;
    bool firingMissiles = false;
};
