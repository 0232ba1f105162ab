#pragma once

#include "game.h"

// The on-screen button that picks up and drops carried objects and temporary weapons. It slides in when it has a
// target.
class pickupButton : public Component {
public:
    // May be none.
    static inline Ref<pickupButton> button;

    // Anchored positions.
    Vec2 inactivePos;
    Vec2 activePos;
    Ref<Text> text;
    // The control that does the same: Cancel drops a temporary weapon, and Action does the rest.
    Ref<SceneObject> actionPrompt;
    Ref<SceneObject> cancelPrompt;

    // An empty title keeps the label. While the player's hands are full the button stays, and says "Drop".
    void setButtonState(bool active, const std::string& buttonTitle, Ref<SceneObject> targetObject);
    Routine pressedButton();

    static void describe(Type<pickupButton>& type);

private:
    void onEnable() override { button = this; }
    void update() override;

    bool shown = false;
    Ref<SceneObject> target;
};
