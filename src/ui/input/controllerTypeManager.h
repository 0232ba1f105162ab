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
    // Raised ten times a second, whether the type changed or not.
    static inline Event<controllerTypes> Event_ActiveControllerTypeChanged;

    static controllerTypes controllerType() { return activeType; }
    static void controllerType(controllerTypes type);

    static void checkStandaloneStatus();
    // On a phone, whatever is not a controller counts as the screen.
    static void checkPhoneStatus();

private:
    // At once, so that the first screen already suits the device.
    void onEnable() override { poll(); }
    void update() override;

    static void poll();
    static void updateFlags();

    static inline controllerTypes activeType = controllerTypes::screen;
    // Real seconds since the last poll.
    float checkCounter = 0;
};
