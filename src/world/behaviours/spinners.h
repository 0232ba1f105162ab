#pragma once

#include "game.h"

// Turns its object about the vertical axis, from a yaw of `angle`.
class objectSpinner : public Component {
public:
    // Degrees a second.
    float speed = 0;
    float angle = 0;
    bool unscaled = false;
    bool useLocalRotation = false;
    // Keeps the pitch and roll it started with.
    bool lockXZ = false;
    bool requiresEvent = false;
    // The pitch and roll it keeps while it turns.
    float x = 0;
    float z = 0;

    void callEvent();

    static void describe(Type<objectSpinner>& type);

private:
    void onStart() override;
    void update() override;
};

// Rises by one unit and spins up once it is activated.
class totemSpinner : public Component {
public:
    // Degrees a second.
    float speed = 0;
    float startDelay = 1;
    bool invert = false;
    // Degrees a second now; it grows to `speed` once spinning.
    float actualSpeed = 0;
    // Spinning, without waiting for an activation.
    bool doSpin = false;

    void callEvent();

    static void describe(Type<totemSpinner>& type);

private:
    void onStart() override;
    void update() override;
    Routine spinUp();

    Vec3 restPosition;
    float angle = 0;
    float goTime = 0;
};
