/*
 * Turns queued device events into one consistent state per frame. beginFrame clears the marks of
 * the last frame, lets the queued events change the switches, and then derives the touch button,
 * the use of the sticks and the actions. That order matters, since the derived values read the
 * switches as they stand once the events are in. An event that is refused stays at the head of the
 * queue.
 */
#include "engine/input/InputState.h"

#include "engine/core/Names.h"

#include <stdexcept>

namespace engine {
namespace {

// The gap between the two keeps a trembling stick from pressing an action again and again.
constexpr float pressTilt = 0.5f;
// A tilt of 0.4 keeps a held action held but does not press one at rest.
constexpr float releaseTilt = 0.35f;

} // namespace

bool Switch::set(bool down)
{
    if (down == held)
        return true;
    if (pressed || released)
        return false;
    held = pressed = down;
    released = !down;
    return true;
}

float InputState::Pad::tilt(PadAxis axis) const
{
    const bool left = axis == PadAxis::leftX || axis == PadAxis::leftY;
    const Vec2 stick = left ? Vec2{axes.of(PadAxis::leftX), axes.of(PadAxis::leftY)}
                            : Vec2{axes.of(PadAxis::rightX), axes.of(PadAxis::rightY)};
    // The dead zone works on the length of the whole stick, so a diagonal keeps its direction. A
    // stick at (0.6, 0) gives (0.6 - 0.2) / 0.8 = 0.5.
    const Vec2 live = stick.normalized() * inverseLerp(DeviceEvents::deadZone, 1, stick.length());
    return axis == PadAxis::leftX || axis == PadAxis::rightX ? live.x : live.y;
}

InputState& InputState::current()
{
    static InputState state;
    return state;
}

void InputState::beginFrame()
{
    forgetLastFrame();
    // Stops at the first event that has to wait, so later ones cannot overtake it. A key's down
    // and up queued together take two frames: the up is refused until the pressed mark is cleared.
    while (!queue.empty() && queue.front()(*this))
        queue.pop_front();

    updateTouchButton();
    for (const auto& [id, pad] : pads)
        for (const PadAxis axis : {PadAxis::leftX, PadAxis::leftY, PadAxis::rightX, PadAxis::rightY})
            used.of(InputDevice::controller) |= pad.tilt(axis) != 0;
    for (auto& [name, action] : actions)
        update(action);
}

void InputState::noteUse(InputDevice device)
{
    used.of(device) = true;
    lastDevice = device;
}

bool InputState::change(Switch& control, bool down, InputDevice device)
{
    // Read before set, which overwrites held. A refused press notes nothing yet and counts once it
    // is retried.
    const bool isPress = down && !control.held;
    if (!control.set(down))
        return false;
    if (isPress) {
        anyPressed = true;
        noteUse(device);
    }
    return true;
}

const InputState::Action& InputState::action(std::string_view name) const
{
    if (const auto found = actions.find(name); found != actions.end())
        return found->second;
    std::vector<std::string> known;
    for (const auto& entry : actions)
        known.push_back(entry.first);
    throw std::invalid_argument(unknownName("input action", name, known));
}

void InputState::forgetLastFrame()
{
    std::ranges::for_each(keys, &Switch::beginFrame);
    std::ranges::for_each(mouseButtons, &Switch::beginFrame);
    for (auto& [id, pad] : pads)
        std::ranges::for_each(pad.buttons, &Switch::beginFrame);
    for (Controller& controller : controllers)
        controller.anyPressed = false;

    // An ended touch stays listed for the one frame that reports it.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::ended; });
    for (Touch& touch : touches) {
        touch.phase = Touch::Phase::stationary;
        touch.movement = {};
    }

    mouseMovement = {};
    wheel = 0;
    anyPressed = false;
    used = {};
}

void InputState::updateTouchButton()
{
    touchButton.beginFrame();
    touchButton.set(
        std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase != Touch::Phase::ended; }));
    // A second finger is a new press: one thumb may rest on a stick while the other taps.
    touchButton.pressed = std::ranges::count(touches, Touch::Phase::began, &Touch::phase) > 0;
}

void InputState::update(Action& action) const
{
    float sum = 0;
    bool freshPress = false;
    const auto take = [&](const auto& bound, const auto& switches) {
        for (const auto& [control, direction] : bound) {
            sum += switches.of(control).held ? direction : 0;
            freshPress |= switches.of(control).pressed;
        }
    };

    take(action.bindings.keys, keys);
    take(action.bindings.mouse, mouseButtons);
    for (const auto& [id, pad] : pads) {
        take(action.bindings.pad, pad.buttons);
        for (const auto& [axis, direction] : action.bindings.sticks)
            sum += pad.tilt(axis) * direction;
    }

    action.value = clamp(sum, -1, 1);
    action.state.beginFrame();
    action.state.set(std::abs(sum) >= (action.state.held ? releaseTilt : pressTilt));
    // Another bound key going down is a new press while the action is held. Opposite keys cancel
    // to 0, so the action is not held and the fresh press is dropped.
    action.state.pressed |= freshPress && action.state.held;
}

} // namespace engine
