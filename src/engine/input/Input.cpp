/*
 * Answers input queries from the one shared InputState, with Screen's help for the pointer.
 * Queries by action name go through the state's lookup, which throws for an unknown name, while
 * keys, buttons and devices are read directly. The left mouse button also takes in the button that
 * fingers press. Rumble runs the other way: it raises an event for the device side and leaves the
 * state alone.
 */
#include "engine/input/Input.h"

#include "engine/host/Screen.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

const InputState& state()
{
    return InputState::current();
}

// The member pointer selects held, pressed or released, so one rule serves the three queries on
// mouse buttons.
bool mouseOrTouch(MouseButton button, bool Switch::*aspect)
{
    return state().mouseButtons.of(button).*aspect || (button == MouseButton::left && state().touchButton.*aspect);
}

} // namespace

const Bindings& Bindings::of(std::string_view action)
{
    return state().action(action).bindings;
}

namespace Input {

bool held(std::string_view action)
{
    return state().action(action).state.held;
}

bool pressed(std::string_view action)
{
    return state().action(action).state.pressed;
}

bool released(std::string_view action)
{
    return state().action(action).state.released;
}

float axis(std::string_view action)
{
    return state().action(action).value;
}

std::string bindingName(std::string_view action, InputDevice device)
{
    return Bindings::of(action).name(device);
}

bool held(Key key)
{
    return state().keys.of(key).held;
}

bool pressed(Key key)
{
    return state().keys.of(key).pressed;
}

bool released(Key key)
{
    return state().keys.of(key).released;
}

bool held(MouseButton button)
{
    return mouseOrTouch(button, &Switch::held);
}

bool pressed(MouseButton button)
{
    return mouseOrTouch(button, &Switch::pressed);
}

bool released(MouseButton button)
{
    return mouseOrTouch(button, &Switch::released);
}

Vec2 pointer()
{
    // Checked before the capture, so a finger still moves the pointer while the mouse is captured.
    if (lastDevice() == InputDevice::touch)
        return state().pointer;
    return Screen::isMouseCaptured() || lastDevice() == InputDevice::controller ? Screen::center() : state().pointer;
}

Vec2 mouseMovement()
{
    return state().mouseMovement;
}

float wheel()
{
    return state().wheel;
}

std::span<const Touch> touches()
{
    return state().touches;
}

bool anyPressed()
{
    return state().anyPressed;
}

bool used(InputDevice device)
{
    return state().used.of(device);
}

InputDevice lastDevice()
{
    return state().lastDevice;
}

std::span<const Controller> controllers()
{
    return state().controllers;
}

Event<const Controller&>& controllerConnected()
{
    // Created on the first call, so a subscriber may connect at any time, even during static
    // initialisation.
    static Event<const Controller&> event;
    return event;
}

Event<const Controller&>& controllerDisconnecting()
{
    static Event<const Controller&> event;
    return event;
}

void rumble(float strength, float seconds)
{
    DeviceEvents::rumbleRequested()(clamp01(strength), std::max(seconds, 0.f));
}

} // namespace Input
} // namespace engine
