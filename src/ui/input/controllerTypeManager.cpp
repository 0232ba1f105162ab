/*
 * Turns the device that was used last into one of three input types and tells the listeners. Each
 * poll ends in the setter, which stores the type, refreshes the flags and then raises the event,
 * so a type set from outside lasts only until the next poll finds another.
 */
#include "ui/input/controllerTypeManager.h"

#include "engine/host/Application.h"
#include "engine/input/Input.h"

namespace {

const Registered<controllerTypeManager> registered;

constexpr float pollInterval = 0.1f;

} // namespace

void controllerTypeManager::controllerType(controllerTypes type)
{
    activeType = type;
    // Before the event, so that a listener that reads the flags finds them in agreement with the
    // type it is given.
    updateFlags();
    Event_ActiveControllerTypeChanged(type);
}

void controllerTypeManager::update()
{
    // Real time keeps the polls coming when game time is slowed or stopped. At 0.03 s a frame the
    // poll comes on the fourth, at 0.12, and the excess is dropped.
    checkCounter += Time::realDelta();
    if (checkCounter <= pollInterval)
        return;
    checkCounter = 0;
    poll();
}

void controllerTypeManager::poll()
{
    if (Application::device() == Application::Device::phone)
        checkPhoneStatus();
    else
        checkStandaloneStatus();
}

void controllerTypeManager::checkStandaloneStatus()
{
    switch (Input::lastDevice()) {
    case InputDevice::controller:
        return controllerType(controllerTypes::controller);
    case InputDevice::touch:
        return controllerType(controllerTypes::screen);
    case InputDevice::keyboard:
    case InputDevice::mouse:
        return controllerType(controllerTypes::keyboard);
    }
}

void controllerTypeManager::checkPhoneStatus()
{
    const bool joystick = Input::lastDevice() == InputDevice::controller;
    controllerType(joystick ? controllerTypes::controller : controllerTypes::screen);
}

void controllerTypeManager::updateFlags()
{
    // Exactly one flag is true after this; before the first poll all three are false.
    usingController = activeType == controllerTypes::controller;
    usingKeyboard = activeType == controllerTypes::keyboard;
    usingTouch = activeType == controllerTypes::screen;
}
