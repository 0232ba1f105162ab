#pragma once

#include "game.h"

// Decides whether the star map is played with a pointer, or by moving the focus with a controller or the keyboard.
// In controller mode the on-screen arrows are hidden, the right stick pans, and the focus selects.
class starmapController : public Component {
public:
    static inline Ref<starmapController> controller;

    // Focused again after the inventory closes.
    Ref<Button> button;
    std::vector<Ref<Image>> arrows;
    // While nothing has the focus, the first of these that is shown takes it.
    std::vector<Ref<Button>> fallbackButtons;
    // "Action" presses the first of these that is shown, wherever the focus is.
    std::vector<Ref<Button>> actionButtons;
    bool usingController = false;

    // Controller mode, unless a click or tap is just ending it.
    static bool focusSelects();

    void setUsingController(bool state);
    void setArrowState(bool state);
    void closeInventory();
    void closeStarmap();

    static void describe(Type<starmapController>& type);

private:
    void onStart() override;
    void update() override;
    void lateUpdate() override;

    void readCancel();
    void readPanStick();
    void requestPan(bool& request, float tilt);
    void keepFocus();
    Routine delaySelect();

    // As of the last frame: a press that closes the inventory or the pause menu clicks nothing below it, and one
    // that closes the pause menu does not go back either.
    bool wasCovered = false;
    bool wasPaused = false;
    int framesWithoutFocus = 0;
};
