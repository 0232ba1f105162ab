#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// Captures the mouse in first-person and turret play, and frees it whenever something is open.
class mouseManager : public ComponentSingleton<mouseManager> {
public:
    static Ref<mouseManager> manager() { return Instance(); }

    bool showingMouse = false;

    void setOverrideState(bool mouseState);

    // The mouse is captured while some component that aims with it is enabled and none that needs a pointer is.
    // A claim lasts until it is withdrawn or its owner is disabled or destroyed.
    static void setAiming(Component& owner, bool aiming);
    static void setNeedsPointer(Component& owner, bool needed);
};
