/*
 * Holds an object's prompt words and picks which of them to show; getTip chooses afresh on each
 * call, so the words follow a change of input device.
 */
#include "economy/markers/toolTip.h"

#include "ui/input/controllerTypeManager.h"

static const Registered<toolTip> registered;

void toolTip::describe(Type<toolTip>& type)
{
    type.field("tip", &toolTip::tip)
        .field("checkControllerType", &toolTip::checkControllerType)
        .field("controllerText", &toolTip::controllerText)
        .field("keyboardText", &toolTip::keyboardText)
        .field("screenText", &toolTip::screenText)
        .field("isDisabled", &toolTip::isDisabled)
        .field("joystickButton", &toolTip::joystickButton);
}

std::string toolTip::getTip() const
{
    // The plain tip also serves when there is no controllerTypeManager to ask.
    if (!checkControllerType || !controllerTypeManager::manager())
        return tip;
    switch (controllerTypeManager::controllerType()) {
    case controllerTypeManager::controllerTypes::controller:
        return controllerText;
    case controllerTypeManager::controllerTypes::keyboard:
        return keyboardText;
    case controllerTypeManager::controllerTypes::screen:
        return screenText;
    }
    // Reached only if the type matches none of the cases above.
    return tip;
}
