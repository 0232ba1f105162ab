#pragma once

namespace engine {

// Turns device events into the state that Input shows for one frame.
class InputSystem {
public:
    InputSystem();
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // Takes in the events queued since the last frame.
    void beginFrame();
};

} // namespace engine
