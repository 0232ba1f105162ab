#pragma once

#include "game.h"

// Plays its looping source while the player walks on the ground, faster with the pace.
class footSteps : public Component {
public:
    void setPlayState(bool state);

    static void describe(Type<footSteps>& type);

private:
    void onDisable() override { playing = false; }
    void update() override;

    bool playing = false;
};
