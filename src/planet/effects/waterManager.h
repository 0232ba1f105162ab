#pragma once

#include "game.h"

// A body of water, on its trigger. The player is in it exactly while the view is under the surface.
class waterManager : public Component {
private:
    void onStart() override { start(settle()); }
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    Routine settle();
    bool concernsPlayer(const Collider& other) const;

    bool canUse = false;
};

// Keeps the underwater overlay as high as the screen, whatever the screen's shape.
class waterOverlay : public Component {
private:
    void onEnable() override;
};
