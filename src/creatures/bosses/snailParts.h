#pragma once

#include "game.h"

// One frame's turn of the Cyber Snail or one of its bombers, which face backward, towards the player. It turns as far
// in a second at any frame rate, so that neither its grenades nor its bombers aim better on a faster screen.
void turnToPlayer(SceneObject& snail, float turnSpeed);

// A walking bomb. It drives at the player and goes off when it is near her, is hit, or has lived long enough.
class snailBomber : public Component {
public:
    float moveSpeed = 2;
    float turnSpeed = 2;
    float lifeTime = 12;
    Template explosionObject;

    void gotHit(float) { doDestroy(); }

    static void describe(Type<snailBomber>& type);

private:
    void onCreate() override;
    void update() override;

    void chase(const SceneObject& target);
    void doDestroy();

    Ref<CharacterController> controller;
    float gravity = 0;
    float lifeCounter = 0;
    // Only once the player has been well away from it, so that it does not go off as it appears beside her.
    bool canExplode = false;
    bool exploded = false;
};

// A hiding spot in the Cyber Snail's arena.
class snailPlayerTrigger : public Component {
public:
    bool playerHere = false;

    static void describe(Type<snailPlayerTrigger>& type);

private:
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};
