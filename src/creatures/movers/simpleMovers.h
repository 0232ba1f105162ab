#pragma once

#include "game.h"

// Travels to random points in a box around its home, on the ground or through the air, until it dies.
class randomMovement : public Component {
public:
    Vec2 xRange{-10, 10};
    Vec2 yRange;
    Vec2 zRange{-10, 10};
    float speed = 4;
    float turnSpeed = 2.5f;
    float idleTime = 0;
    // It gives a point up after this many seconds.
    float destinationWaitTime = 10;
    bool usingGravity = false;
    Ref<SceneObject> yChild;

    void enemyDied() { died = true; }

    static void describe(Type<randomMovement>& type);

private:
    void onStart() override;
    void update() override;

    void travel();
    void chooseNewDestination();
    Vec3 flatVector3(Vec3 point) const { return usingGravity ? point.flat() : point; }

    Ref<CharacterController> controller;
    Vec3 origPos;
    Vec3 targetPos;
    float gravity = 0;
    float counter = 0;
    bool moving = true;
    bool died = false;
};

// Walks to its target once, and keeps facing it.
class walkToPoint : public Component {
public:
    float speed = 4;
    float turnSpeed = 2.5f;
    Ref<SceneObject> target;
    Ref<SceneObject> yChild;

    static void describe(Type<walkToPoint>& type);

private:
    void onStart() override;
    void update() override;

    Ref<CharacterController> controller;
    float gravity = 0;
    bool following = true;
};
