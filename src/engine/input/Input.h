#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

// By physical position, named as on a US keyboard.
// clang-format off
enum class Key {
    a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
    digit0, digit1, digit2, digit3, digit4, digit5, digit6, digit7, digit8, digit9,
    space, enter, escape, tab, backspace, up, down, left, right, leftBracket, rightBracket,
    leftShift, rightShift, leftControl, rightControl, leftAlt, rightAlt
};
// clang-format on

enum class MouseButton { left, right, middle };
enum class InputDevice { keyboard, mouse, touch, controller };

struct Touch {
    enum class Phase { began, moved, stationary, ended };

    int finger = 0;
    Phase phase = Phase::began;
    Vec2 position;
    // Since the last frame.
    Vec2 movement;
};

struct Controller {
    int id = 0;
    std::string name;
    // Whether any of its buttons went down this frame.
    bool anyPressed = false;
};

// The state of all devices, the same for every component throughout a frame. It is ready from the first frame,
// and every controller belongs to the one player.
namespace Input {

// Actions are named in content/input.yaml; an unknown name throws.
bool held(std::string_view action);
bool pressed(std::string_view action);
bool released(std::string_view action);
// -1..1
float axis(std::string_view action);
// What to press for the action on that device, such as "E" or "RT"; empty when nothing is bound.
std::string bindingName(std::string_view action, InputDevice device);

bool held(Key key);
bool pressed(Key key);
bool released(Key key);

// A touch moves the pointer and presses the left button, but never an action.
bool held(MouseButton button);
bool pressed(MouseButton button);
bool released(MouseButton button);
// The screen's centre while the mouse is captured or a controller was used last.
Vec2 pointer();
// In pixels since the last frame, y up; also while captured.
Vec2 mouseMovement();
// In notches, positive away from the user.
float wheel();

std::span<const Touch> touches();

// Whether a key or button went down or a touch began this frame.
bool anyPressed();
// Whether that device was pressed, moved or tilted this frame.
bool used(InputDevice device);
InputDevice lastDevice();

std::span<const Controller> controllers();
Event<const Controller&>& controllerConnected();
// Raised while the controller is still listed.
Event<const Controller&>& controllerDisconnecting();
// Strength 0..1.
void rumble(float strength, float seconds);

} // namespace Input
} // namespace engine
