#pragma once

#include "game.h"
#include "ui/prompts/JoystickButton.h"

// Shows a button's glyph on the image or renderer of its object while a controller is in use, and another object in
// its place otherwise.
class ConsoleButtonSprite : public Component {
public:
    JoystickButton m_ButtonType = JoystickButton::A;
    Ref<SceneObject> m_KeyboardObject;
    // Shows the glyph to keyboard players too.
    bool m_ShowOnPC = false;

    // Call after changing the button.
    void ReAssign();

    static void describe(Type<ConsoleButtonSprite>& type);

private:
    void onCreate() override;
    void onEnable() override { refresh(); }

    void refresh();
};
