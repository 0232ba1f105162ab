#pragma once

#include "game.h"

// Throws a waiting crystal into the level, once, when it is activated.
class crystalLauncher : public Component {
public:
    Ref<RigidBody> crystal;
    Vec3 velocity;
    Vec3 angularVelocity;

    void callEvent();

    static void describe(Type<crystalLauncher>& type);

private:
    void doLaunch();

    bool canUse = true;
};

// A crystal that slides along with the player while she touches it. Near its slot it glides in and gives way to
// `activateOnEnd`. It has no gravity.
class playerMove : public Component {
public:
    Ref<SceneObject> targetPos;
    Ref<SceneObject> activateOnEnd;
    float speedModifier = 0.5f;

    static void describe(Type<playerMove>& type);

private:
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void moveCrystal();
    Routine glideIn();

    bool connected = false;
    bool touched = false;
};
