#pragma once

#include "engine/input/Input.h"

namespace engine {

// By position on the common controller layout. A trigger counts as a button.
// clang-format off
enum class PadButton {
    a, b, x, y, back, start, leftStick, rightStick, leftShoulder, rightShoulder, leftTrigger, rightTrigger,
    up, down, left, right
};
// clang-format on

// -1..1, positive to the right and up.
enum class PadAxis { leftX, leftY, rightX, rightY };

// The one way into Input: the host, tests and journeys all queue their events here, and the next frame takes them in.
// A frame changes each key, button or finger once. What follows waits for the frame after, so that even the shortest
// tap is pressed and held in one frame and released in the next.
namespace DeviceEvents {

void key(Key key, bool down);
void mouseButton(MouseButton button, bool down);
// Both in screen pixels, y up.
void mouseMoved(Vec2 position, Vec2 movement = {});
void wheel(float notches);

void touchBegan(int finger, Vec2 position);
void touchMoved(int finger, Vec2 position);
void touchEnded(int finger);

// Buttons and sticks of a controller that has not been added are ignored.
void controllerAdded(int id, std::string name);
void controllerRemoved(int id);
void padButton(int id, PadButton button, bool down);
// As the device reports it, before the dead zone.
void padAxis(int id, PadAxis axis, float value);

// Lets go of everything, as when the window loses focus.
void releaseAll();

// The way back to the devices: strength and seconds.
Event<float, float>& rumbleRequested();

// A stick tilted less than this reads as centred; the rest of its travel is spread over 0..1.
inline constexpr float deadZone = 0.2f;

} // namespace DeviceEvents
} // namespace engine
