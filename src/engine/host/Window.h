#pragma once

#include "engine/core/Vector.h"

#include <SDL.h>

#include <memory>
#include <string>

namespace engine {

struct Picture;

// SDL's video system, one window on the desktop or in memory, and its OpenGL ES 3 context, which stays current.
class Window {
public:
    // Throws std::runtime_error with a message for the player.
    Window(std::string title, int width, int height, bool onDesktop);

    bool isOnDesktop() const { return onDesktop; }
    void resize(int width, int height);
    void setFullScreen(bool on);
    void setCursor(const Picture& picture, Vec2 hotSpot);
    // Keeps the pointer inside the window while it has the focus.
    void confinePointer(bool on);
    // Hands the size of the picture to Screen.
    void measure() const;
    // More than 1 on a high-DPI display.
    Vec2 pixelsPerPoint() const;
    void present();

private:
    struct VideoSystem {
        explicit VideoSystem(bool onDesktop);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem() { SDL_Quit(); }
    };

    using Surface = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;

    Surface open(int width, int height) const;

    std::string title;
    bool onDesktop;
    VideoSystem video;
    Surface surface;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    std::unique_ptr<SDL_Cursor, decltype(&SDL_FreeCursor)> cursor{nullptr, SDL_FreeCursor};
};

} // namespace engine
