#pragma once

#include "game.h"

#include <array>

// Vezezid, the robot dog. It follows the player, along her trail when it cannot see her, and shoots at hostile
// creatures until its time or its shots run out. Its body faces backward, its gun forward.
class robotPug : public Component {
public:
    static inline Ref<SceneObject> pug;

    float walkSpeed = 2;
    float runSpeed = 6;
    float turnSpeed = 2.5f;
    float timeAlive = 60;
    Ref<SceneObject> yChild;
    // Takes "speed", "sitting" and "shooting".
    Ref<Animator> animator;
    Ref<SceneObject> gun;
    Ref<SceneObject> bulletPos;
    Template bullet;
    // What it stands on and what its shots hit.
    LayerMask layerMask;
    Asset<AudioClip> barkSound;
    Asset<AudioClip> bowWowSound;

    // Takes it unless it has a target already.
    void getAggroTarget(Ref<SceneObject> other);
    // One of its shots struck something.
    void hitEnemy();
    void stopUsingPug();

    static void describe(Type<robotPug>& type);

private:
    static constexpr int numPlayerPosSamples = 4;

    void onStart() override;
    void physicsUpdate() override;
    void update() override { rotateToSlope(); }

    void serve();
    void fight();
    void shootBullet();
    void updatePlayerPosition();
    void followTrail();
    void jumpToPlayer();
    void moveTowards(Vec3 destination);
    void headFor(Vec3 destination, float pace);
    void rotateToDestination(Vec3 destination);
    void rotateGun();
    void rotateGunZero();
    void rotateToSlope();
    Routine shootAnimation();
    Routine resetBark();
    Routine doDestroy();

    Ref<CharacterController> controller;
    Ref<SceneObject> aggroTarget;
    std::optional<Quat> normal;
    Vec3 move;
    float gravity = 0;
    float speed = 0;
    float shootCounter = 0;
    float doneCounter = 0;
    int hitCounter = 0;
    bool attackIdle = false;
    bool usedBowWow = false;
    bool canBark = true;
    bool doneUsing = false;

    // A ring of places where the player has been, from the one it walks to up to the newest.
    std::array<Vec3, numPlayerPosSamples> playerPositions;
    int playerPosSampleLastVis = 0;
    int playerPosSampleNewest = 0;
    float timeSinceLastPlayerPosSample = 0;
    float timeSinceLastPlayerPosReached = 0;
    bool bCanSeePlayer = false;
};

// The volume in which the dog notices hostile creatures.
class pugAggroTrigger : public Component {
public:
    Ref<robotPug> pug;

    static void describe(Type<pugAggroTrigger>& type);

private:
    void onTriggerStay(Collider& other) override;
};

// Grants the dog when it first runs, and sets one down where it stands.
class vezezidUnlock : public Component {
public:
    Template vezezidTemplate;

    static void describe(Type<vezezidUnlock>& type);

private:
    void onStart() override;
};
