/*
 * Holds the parts of the reset screen, and goes back to the first warning whenever the component
 * is enabled.
 */
#pragma once

#include "game.h"

// Erases all progress, after asking twice.
class resetUI : public Component {
public:
    Ref<Text> description;
    Ref<SceneObject> resetButton;
    Ref<SceneObject> cancelButton;
    Ref<SceneObject> confirmButton;

    void setConfirmState(bool state);
    void confirmErase();

    static void describe(Type<resetUI>& type);

private:
    // A question left open does not survive closing the screen.
    void onEnable() override { setConfirmState(false); }
};
