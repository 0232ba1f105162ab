#pragma once

#include "game.h"

// Bobs the gun with the player's steps, and lets it lag behind a jump.
class gunBob : public Component {
public:
    Ref<CharacterController> targetC;

    static void describe(Type<gunBob>& type);

private:
    void onStart() override { origY = object().localPosition().y; }
    void update() override;

    void lagBehindJump(float verticalSpeed);
    void easeToHeight(float offset);

    float origY = 0;
    // In radians. It only advances while the player walks, so the wave never jumps.
    float phase = 0;
    bool canJumpAnim = false;
};
