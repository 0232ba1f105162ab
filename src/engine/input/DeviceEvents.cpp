/*
 * Turns device reports into functions that wait in InputState's queue and change the state only
 * when they are run on it. Each returns true when it is finished with, and false when the state is
 * not ready for it and it has to be run again. That keeps a press and its release, or a touch and
 * its lift, from merging into nothing. Pads and controllers hold the same ids and are added to and
 * erased from together.
 */
#include "engine/input/DeviceEvents.h"

#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace engine::DeviceEvents {
namespace {

// The function runs after the caller has returned, so it must capture by value.
void enqueue(std::function<bool(InputState&)> event)
{
    InputState::current().queue.push_back(std::move(event));
}

// The pointer goes into a vector and holds only until touches are added or removed.
Touch* touchOf(InputState& state, int finger)
{
    const auto found = std::ranges::find(state.touches, finger, &Touch::finger);
    return found == state.touches.end() ? nullptr : &*found;
}

// Gives an iterator that is the end for an unknown id. Callers look in the pads first and then
// dereference it.
auto controllerOf(InputState& state, int id)
{
    return std::ranges::find(state.controllers, id, &Controller::id);
}

// An exception from a listener stops here, so the event that caused the notice still finishes its
// own changes.
void announce(Event<const Controller&>& event, const Controller& controller)
{
    try {
        event(controller);
    } catch (const std::exception& failure) {
        Log::fault("A listener for the controller '{}' failed: {}", controller.name, failure.what());
    }
}

// A touch that has only begun is not ended yet; otherwise a quick tap would be over before the
// game saw it begin.
bool lift(Touch& touch)
{
    if (touch.phase == Touch::Phase::began)
        return false;
    touch.phase = Touch::Phase::ended;
    return true;
}

} // namespace

void key(Key key, bool down)
{
    enqueue([=](InputState& state) { return state.change(state.keys.of(key), down, InputDevice::keyboard); });
}

void mouseButton(MouseButton button, bool down)
{
    enqueue([=](InputState& state) { return state.change(state.mouseButtons.of(button), down, InputDevice::mouse); });
}

void mouseMoved(Vec2 position, Vec2 movement)
{
    enqueue([=](InputState& state) {
        // A report that changes nothing does not count as use of the mouse. Movement is tested as
        // well because a captured mouse moves while its pointer rests.
        if (position != state.pointer || movement != Vec2{})
            state.noteUse(InputDevice::mouse);
        state.pointer = position;
        // Movements add up while positions replace each other: reports of 3 and 4 make 7.
        state.mouseMovement += movement;
        return true;
    });
}

void wheel(float notches)
{
    enqueue([=](InputState& state) {
        state.wheel += notches;
        state.noteUse(InputDevice::mouse);
        return true;
    });
}

void touchBegan(int finger, Vec2 position)
{
    enqueue([=](InputState& state) {
        // A finger number can come back while its ended touch is still listed, and the new touch
        // then waits. A second report for a finger that is still down is dropped.
        if (const Touch* earlier = touchOf(state, finger))
            return earlier->phase != Touch::Phase::ended;
        state.touches.push_back({.finger = finger, .position = position});
        state.pointer = position;
        state.anyPressed = true;
        state.noteUse(InputDevice::touch);
        return true;
    });
}

void touchMoved(int finger, Vec2 position)
{
    enqueue([=](InputState& state) {
        // Movement is taken from the old position, so that has to be replaced last.
        Touch* touch = touchOf(state, finger);
        if (!touch || touch->phase == Touch::Phase::ended)
            return true;
        // A touch is first seen where it landed.
        if (touch->phase == Touch::Phase::began)
            return false;
        touch->phase = Touch::Phase::moved;
        // Needs the old position, so it comes before the line that replaces it: from 10 to 14 and
        // then 15 adds 4 and 1.
        touch->movement += position - touch->position;
        touch->position = position;
        // With several fingers down, only the newest steers the pointer.
        if (touch == &state.touches.back())
            state.pointer = position;
        state.noteUse(InputDevice::touch);
        return true;
    });
}

void touchEnded(int finger)
{
    enqueue([=](InputState& state) {
        Touch* touch = touchOf(state, finger);
        return !touch || lift(*touch);
    });
}

void controllerAdded(int id, std::string name)
{
    enqueue([id, name = std::move(name)](InputState& state) {
        // A repeated id inserts nothing and so is not announced twice.
        if (state.pads.try_emplace(id).second)
            announce(Input::controllerConnected(), state.controllers.emplace_back(Controller{id, name}));
        return true;
    });
}

void controllerRemoved(int id)
{
    enqueue([=](InputState& state) {
        if (!state.pads.contains(id))
            return true;
        // Listeners are told while the controller is still listed, so they can still read its
        // state.
        announce(Input::controllerDisconnecting(), *controllerOf(state, id));
        // Searched for again, since the listeners have run in between.
        state.controllers.erase(controllerOf(state, id));
        state.pads.erase(id);
        // With the last pad gone, the controller must not remain the device last used.
        if (state.pads.empty() && state.lastDevice == InputDevice::controller)
            state.lastDevice = InputDevice::keyboard;
        return true;
    });
}

void padButton(int id, PadButton button, bool down)
{
    enqueue([=](InputState& state) {
        // Without this test, the index below would create a pad for an id that was never added or
        // is already removed.
        if (!state.pads.contains(id))
            return true;
        Switch& control = state.pads[id].buttons.of(button);
        const bool taken = state.change(control, down, InputDevice::controller);
        // Read after the change, so that a new press counts. The flag is only ever raised here,
        // not cleared.
        controllerOf(state, id)->anyPressed |= control.pressed;
        return taken;
    });
}

void padAxis(int id, PadAxis axis, float value)
{
    enqueue([=](InputState& state) {
        if (!state.pads.contains(id))
            return true;
        InputState::Pad& pad = state.pads[id];
        pad.axes.of(axis) = clamp(value, -1, 1);
        // An axis report without tilt does not count as use of the controller.
        if (pad.tilt(axis) != 0)
            state.noteUse(InputDevice::controller);
        return true;
    });
}

void releaseAll()
{
    enqueue([](InputState& state) {
        bool done = true;
        const auto release = [&](auto& switches) {
            // &= does not short-circuit, so one switch that has to wait does not keep the others
            // from being released. Running the whole function again is harmless.
            for (Switch& control : switches)
                done &= control.set(false);
        };
        release(state.keys);
        release(state.mouseButtons);
        for (auto& [id, pad] : state.pads) {
            release(pad.buttons);
            pad.axes = {};
        }
        for (Touch& touch : state.touches)
            done &= lift(touch);
        return done;
    });
}

Event<float, float>& rumbleRequested()
{
    // Created on the first call, so it is ready however early a listener is added.
    static Event<float, float> event;
    return event;
}

} // namespace engine::DeviceEvents
