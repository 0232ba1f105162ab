#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// Follows how the player is playing: by touch, with keys and mouse, or with a controller.
class controllerTypeManager : public ComponentSingleton<controllerTypeManager> {
public:
    static Ref<controllerTypeManager> manager() { return Instance(); }

    enum class controllerTypes { screen, keyboard, controller };

    static inline bool usingController = false;
    static inline bool usingKeyboard = false;
    static inline bool usingTouch = false;
    static inline Event<controllerTypes> Event_ActiveControllerTypeChanged;

    static controllerTypes controllerType() { return activeType; }

private:
    static inline controllerTypes activeType = controllerTypes::screen;
};
