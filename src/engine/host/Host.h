#pragma once

#include <chrono>
#include <memory>

union SDL_Event;

namespace engine {

class Devices;
class Window;

// The window, its OpenGL context and the events of the desktop.
class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Hands input to InputSystem, and gives focus, pause and quit notices.
    void pumpEvents();
    void present();
    // Sleeps out the rest of the frame that the frame-rate cap asks for.
    void waitForNextFrame();

private:
    void take(const SDL_Event& event);
    void takeWindowEvent(int kind);
    void updatePause();

    std::unique_ptr<Window> window;
    // Only with a window on the desktop.
    std::unique_ptr<Devices> devices;
    std::chrono::steady_clock::time_point nextFrame;
    bool paused = false;
};

} // namespace engine
