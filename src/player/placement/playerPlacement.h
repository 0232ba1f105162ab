#pragma once

#include "game.h"

// Starts the player here instead of in the drop pod, and sets it free after a while.
class staticPlayerPosition : public Component {
public:
    // Euler degrees.
    Vec3 playerRotation;
    float delayMove = 10;

    static void describe(Type<staticPlayerPosition>& type);

private:
    void onStart() override { start(placePlayer()); }

    Routine placePlayer();
};

// Moves the player to `targetTransform`, or else to `targetPos`, a while after its first run.
class delayPlayerMove : public Component {
public:
    float delay = 1;
    float yRotation = 0;
    Vec3 targetPos;
    Ref<SceneObject> targetTransform;

    static void describe(Type<delayPlayerMove>& type);

private:
    void onStart() override { start(movePlayer()); }

    Routine movePlayer();
};

// A trigger that holds the player still for a moment, once.
class stopPlayerMove : public Component {
public:
    std::string targetTag = "Player";
    float delay = 1;

    static void describe(Type<stopPlayerMove>& type);

private:
    void onTriggerEnter(Collider& other) override;

    Routine holdPlayer();

    bool used = false;
};
