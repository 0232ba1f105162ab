#pragma once

#include "game.h"

// Pins its object's height in the world.
class staticYPosition : public Component {
public:
    float yPos = 0;

    static void describe(Type<staticYPosition>& type);

private:
    void update() override { object().setPosition(object().position().withY(yPos)); }
};

// Lets the character controller on its object fall.
class controllerGravity : public Component {
public:
    // Units a second squared.
    float multiplier = 3;

    static void describe(Type<controllerGravity>& type);

private:
    void onStart() override;
    void update() override;

    Ref<CharacterController> controller;
    float gravity = 0;
};
