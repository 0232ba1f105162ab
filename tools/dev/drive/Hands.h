#pragma once

#include "engine/input/DeviceEvents.h"

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace dev {

using namespace engine;

// A player's hands on one kind of device. Everything they do becomes device events, which the next frame takes in.
// A frame changes each key, button or finger once, and a change that must wait holds up all queued behind it; so a
// control let go of since the last frame is pressed again only after `nextFrame` has run one.
class Hands {
public:
    // Runs a frame of the game.
    std::function<void()> nextFrame;
    // Called after each frame.
    void frameTaken() { letGo.clear(); }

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
    // The journey's own fingers, clear of the ones that these hands use: down there, or up.
    void finger(int number, std::optional<Vec2> down);
    void moveFinger(int number, Vec2 place);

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
    // One key ("key:w"), mouse button, controller button or finger going down or up by `change`.
    void change(const std::string& control, bool down, const std::function<void()>& queue);
    void setKey(Key key, bool down);
    void setMouseButton(MouseButton button, bool down);
    void setTouch(int finger, std::optional<Vec2> down);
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
    // Controls down as far as the queued events go, and those let go of since the last frame.
    std::set<std::string> held;
    std::set<std::string> letGo;
};

} // namespace dev
