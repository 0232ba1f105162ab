#pragma once

#include "game.h"

// Heals the player who comes close, once each time it is shown: a supply shows it again when it renews.
class healthPickup : public Component {
public:
    Template breakParticle;

    static void describe(Type<healthPickup>& type);

private:
    void onEnable() override;
    void physicsUpdate() override;

    bool pickedUp = false;
    // Seconds since the last look for the player.
    float counter = 0;
};
