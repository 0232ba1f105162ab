#pragma once

#include "game.h"

// A box that tells whatever enters it to drift toward `dir`. Each receiver applies the push in its own way.
class velocityTrigger : public Component {
public:
    // Units a second.
    float strength = 4;
    Ref<SceneObject> dir;
    bool activeOnStart = true;

    // Switches the volume on and off by the size of its box.
    void setScaleState(bool state);

    static void describe(Type<velocityTrigger>& type);

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Vec3 origScale;
};

// Makes the volume on its object a single gust.
class velocityTriggerDelay : public Component {
public:
    float lifeTime = 1;

    static void describe(Type<velocityTriggerDelay>& type);

private:
    void onStart() override;
    Routine run();
};

// Lets push volumes carry a rigid body sideways.
class velocityReceiver : public Component {
public:
    void enteredVelocityTrigger(Vec3 velocity);
    void exitedVelocityTrigger();

    static void describe(Type<velocityReceiver>& type);

private:
    void update() override;

    Vec3 addedVel;
    bool usingVelocity = false;
};

// Pushes its rigid body all the time.
class addedForce : public Component {
public:
    Vec3 force;

    static void describe(Type<addedForce>& type);

private:
    void onStart() override;
    void update() override;

    Ref<RigidBody> rig;
};

// Sends its rigid body off in a random direction each time it is enabled.
class randomRigVelocity : public Component {
public:
    float strength = 1;

    static void describe(Type<randomRigVelocity>& type);

private:
    void onEnable() override;
};
