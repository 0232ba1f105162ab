#pragma once

#include "game.h"

// An obstacle that a cart smashes.
class cartBreak : public Component {
public:
    Template breakParticle;

    void doBreak();

    static void describe(Type<cartBreak>& type);

private:
    void onTriggerEnter(Collider& other) override;
};

// Two leaves that slide apart along their z axis while a cart is near.
class mineCartDoor : public Component {
public:
    Ref<SceneObject> leftDoor;
    Ref<SceneObject> rightDoor;
    float doorSpeed = 6;
    Asset<AudioClip> doorSound;
    float leftClosePos = -2.4225f;
    float rightClosePos = 2.4225f;
    float leftOpenPos = -5;
    float rightOpenPos = 5;

    void setOpenState(bool state);

    static void describe(Type<mineCartDoor>& type);

private:
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void slide(SceneObject& leaf, float target) const;

    bool open = false;
};
