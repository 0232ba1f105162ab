#pragma once

#include "game.h"

// A fixed gun that tracks the player and fires a burst once it has seen her for long enough. Its base stays as a wreck.
class enemyTurret : public Component {
public:
    float health = 15;
    int bulletsPerAttack = 10;
    // Seconds between the shots of a burst.
    float attackSpeed = 0.1f;
    float bulletSpeed = 20;
    float attackDelay = 3;
    // In percent.
    float accuracy = 98;
    // The gun, which faces backward.
    Ref<SceneObject> turretRotate;
    float rotateSpeed = 4;
    float attackDistance = 30;
    bool useForwardAim = false;
    Ref<SceneObject> bulletPos;
    Template bullet;
    Asset<AudioClip> shootSound;
    Asset<AudioClip> startAttackSound;
    Template explosionParticle;
    Ref<SceneObject> target;

    void gotHit(float amount);
    void explosionHit(float amount) { gotHit(amount); }
    bool canSee() const;

    static void describe(Type<enemyTurret>& type);

private:
    void onStart() override;
    void update() override;
    void onDisable() override { shooting = false; }

    void engage();
    void explode();
    void play(const Asset<AudioClip>& sound);
    Routine doAttack();

    Ref<AudioSource> audioSrc;
    bool attacking = false;
    float attackCounter = 0;
    bool shooting = false;
    bool destroyed = false;
};
