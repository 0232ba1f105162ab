#pragma once

#include <SDL.h>

#include <map>
#include <memory>

namespace engine {

class Window;

// Passes what SDL reports of keyboard, mouse, touch screen and controllers on to DeviceEvents, and rumble back.
class Devices {
public:
    explicit Devices(const Window& window);
    ~Devices();
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    void take(const SDL_Event& event);

private:
    void takeMotion(const SDL_MouseMotionEvent& motion) const;
    void takeTouch(const SDL_TouchFingerEvent& touch);
    void connect(int deviceIndex);
    void rumble(float strength, float seconds) const;

    const Window& window;
    std::map<SDL_JoystickID, std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)>> controllers;
    // SDL's finger ids can be anything; ours are the lowest numbers free.
    std::map<SDL_FingerID, int> fingers;
};

} // namespace engine
