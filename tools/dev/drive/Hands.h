#pragma once

#include "engine/input/DeviceEvents.h"

#include <map>
#include <optional>

namespace dev {

using namespace engine;

// A player's hands on one kind of device. Everything they do becomes device events, which the next frame takes in.
class Hands {
public:
    // The keyboard comes with the mouse.
    enum class Device { keyboard, controller, touch };

    Device device() const { return current; }
    // Lets go of everything first. A controller is plugged in when it is first used.
    void use(Device device);
    void plugController(bool plugged);
    void releaseAll();

    // An action ("Jump", or "-UIVertical" for an axis backwards) by the current device, or else a key ("w"),
    // a mouse button ("mouse:left") or a controller's button ("pad:a").
    void set(const std::string& control, bool down);
    // After the dead zone.
    void tilt(bool leftStick, Vec2 tilt);
    void moveMouse(Vec2 movement);

    // With a finger, or else with the mouse and its left button.
    void pointAt(Vec2 screenPoint);
    void pointerDown(Vec2 screenPoint);
    void pointerUp();

    // x to the right and y forward, each -1..1, until it is called again.
    void move(Vec2 direction);
    // For one frame, x to the right and y up: pixels of the mouse or a finger, or a stick's tilt. Zero lets go.
    // Returns how much of it could be done.
    Vec2 look(Vec2 amount);
    // What `look` was last given.
    Vec2 lastLook() const { return looked; }

    // The widget that a finger presses for an action, where that is not the one named "touch<Action>".
    std::map<std::string, std::string> touchButtons;

private:
    void setAction(const std::string& action, float direction, bool down);
    void setByTouch(const std::string& action, bool down);
    void setPadButton(PadButton button, bool down);
    void setPadAxis(PadAxis axis, float value);
    void moveByTouch(Vec2 direction);
    Vec2 lookByTouch(Vec2 movement);

    Device current = Device::keyboard;
    Vec2 mouse;
    std::optional<Vec2> stickOrigin;
    std::optional<Vec2> lookPoint;
    Vec2 looked;
    std::map<std::string, int> actionFingers;
};

} // namespace dev
