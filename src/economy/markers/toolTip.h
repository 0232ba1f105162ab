#pragma once

#include "game.h"
#include "ui/prompts/JoystickButton.h"

// The words that the HUD shows when the player looks at this object's collider from nearby.
class toolTip : public Component {
public:
    std::string tip = "Scannable";
    // Shows one of the next three instead, by the device in use.
    bool checkControllerType = false;
    std::string controllerText = "Scannable";
    std::string keyboardText = "Scannable";
    std::string screenText = "Scannable";
    bool isDisabled = false;
    // Set once other words have been put in for what the object has become, which a used switch still shows.
    bool retold = false;
    JoystickButton joystickButton = JoystickButton::None;

    std::string getTip() const;
    JoystickButton getJoystickButton() const { return joystickButton; }

    static void describe(Type<toolTip>& type);
};
