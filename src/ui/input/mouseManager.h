#pragma once

#include "foundation/singletons/ComponentSingleton.h"

// Captures the mouse in first-person and turret play, and frees it whenever something is open.
class mouseManager : public ComponentSingleton<mouseManager> {
public:
    static Ref<mouseManager> manager() { return Instance(); }

    Asset<Texture> cursorTexture;
    // The point of the image that marks the pointer, from its top left.
    Vec2 hotSpot;
    // Whether the mouse is free.
    bool showingMouse = true;

    // Screens announce their opening and closing with these, but not in pairs, so only the claims below count.
    void setOverrideState(bool /*mouseState*/) {}
    void setMouseState(bool /*state*/) {}
    void OnResume();

    // The mouse is captured while some component that aims with it is enabled and none that needs a pointer is.
    // A claim lasts until it is withdrawn or its owner is disabled or destroyed. Pausing frees the mouse by itself.
    static void setAiming(Component& owner, bool aiming);
    static void setNeedsPointer(Component& owner, bool needed);
    // Whether a panel, or a screen that needs a pointer, is open or was when this frame began. Escape is then its
    // Cancel, and must do nothing else.
    static bool isScreenOpen();
    // Takes or frees the mouse as the claims and the pause now stand. Each frame ends with it; a screen that closes
    // after that calls it, so that the movement of the next frame already turns the view.
    void takeOrFreeMouse();

    static void describe(Type<mouseManager>& type);

private:
    void onStart() override;
    void lateUpdate() override;
    void onDisable() override;

    bool screenWasOpen = false;
};

// Frees the mouse for as long as its object is active.
class needsPointer : public Component {
    void onEnable() override { mouseManager::setNeedsPointer(*this, true); }
};

// Lets the pointer reach its canvas only while the mouse is free.
class uiMouseRaycast : public Component {
public:
    bool usingRaycast = true;

    static void describe(Type<uiMouseRaycast>& type);

private:
    void update() override;
};
