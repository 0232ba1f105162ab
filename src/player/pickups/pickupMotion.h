#pragma once

#include "game.h"

// Draws a pickup toward a player who is near and on foot.
class magneticPickup : public Component {
public:
    float requiredDistance = 10;

    static void describe(Type<magneticPickup>& type);

private:
    void update() override;
};

// Throws a dropped pickup out in a random arc, on its character controller.
class pickupVelocity : public Component {
public:
    // The ranges of its first speed: up, sideways and forward.
    Vec2 gravityRange{8, 12};
    Vec2 xRange{-4, 4};
    Vec2 zRange{-4, 4};

    static void describe(Type<pickupVelocity>& type);

private:
    void onEnable() override;
    void update() override;

    Ref<CharacterController> controller;
    Vec3 velocity;
};
