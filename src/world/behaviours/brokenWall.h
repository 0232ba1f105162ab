#pragma once

#include "game.h"

// A wall that any explosion brings down.
class brokenWall : public Component {
public:
    Ref<Animator> targetAnim;
    bool gotHit = false;

    void explosionHit(float amount);

    static void describe(Type<brokenWall>& type);
};
