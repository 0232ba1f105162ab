#pragma once

#include "game.h"

// Makes its object clear while the player uses touch, for hints about keys and buttons.
class hideOnTouch : public Component {
    void onCreate() override;
    void lateUpdate() override;

    Ref<CanvasGroup> group;
};
