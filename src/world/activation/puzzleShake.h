#pragma once

#include "world/activation/puzzleNode.h"

// Shakes the player's camera. It has no state and no targets.
class puzzleShake : public puzzleNode {
public:
    float shakeTime = 0.5f;

    static void describe(Type<puzzleShake>& type);

private:
    void doEvent() override;
};
