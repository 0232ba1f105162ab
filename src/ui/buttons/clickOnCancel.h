#pragma once

#include "game.h"

// Presses its button on Escape or the controller's back button, while its screen is the top panel.
class clickOnCancel : public Component {
    void update() override;
};
