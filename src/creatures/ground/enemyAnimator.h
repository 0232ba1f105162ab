#pragma once

#include "game.h"

// Drives a creature's or character's animation and head.
class enemyAnimator : public Component {
public:
    void setHeadTarget(Ref<SceneObject> other);
    void setWaterState(bool state);
};
