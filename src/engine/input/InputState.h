#pragma once

#include "engine/input/Bindings.h"

#include <array>
#include <deque>
#include <map>

namespace engine {

// A key, a button or an action, as one frame sees it.
struct Switch {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void beginFrame() { pressed = released = false; }
    // False when it has already changed in this frame, so that this change has to wait.
    bool set(bool down);
};

// One value for each enumerator up to `last`.
template <auto last, class Value>
struct PerControl : std::array<Value, static_cast<std::size_t>(last) + 1> {
    Value& of(decltype(last) control) { return (*this)[static_cast<std::size_t>(control)]; }
    const Value& of(decltype(last) control) const { return (*this)[static_cast<std::size_t>(control)]; }
};

// What DeviceEvents writes and Input reads. Private to this folder.
struct InputState {
    struct Pad {
        PerControl<PadButton::right, Switch> buttons{};
        PerControl<PadAxis::rightY, float> axes{};

        // After the dead zone.
        float tilt(PadAxis axis) const;
    };

    struct Action {
        Bindings bindings;
        Switch state;
        float value = 0;
    };

    // Each takes its event in, or returns false to wait for the next frame.
    std::deque<std::function<bool(InputState&)>> queue;

    PerControl<Key::rightAlt, Switch> keys{};
    PerControl<MouseButton::middle, Switch> mouseButtons{};
    // The left button as fingers press it.
    Switch touchButton;
    std::vector<Touch> touches;
    std::vector<Controller> controllers;
    std::map<int, Pad> pads;
    std::map<std::string, Action, std::less<>> actions;

    Vec2 pointer;
    Vec2 mouseMovement;
    float wheel = 0;
    bool anyPressed = false;
    PerControl<InputDevice::controller, bool> used{};
    InputDevice lastDevice = InputDevice::keyboard;

    static InputState& current();

    void beginFrame();
    void noteUse(InputDevice device);
    // Sets a key or button, and notes a press.
    bool change(Switch& control, bool down, InputDevice device);
    const Action& action(std::string_view name) const;

private:
    void forgetLastFrame();
    void updateTouchButton();
    void update(Action& action) const;
};

} // namespace engine
