#pragma once

namespace engine {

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
};

} // namespace engine
