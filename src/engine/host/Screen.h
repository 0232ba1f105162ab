#pragma once

#include "engine/core/Vector.h"

#include <memory>

namespace engine {
struct Picture;
}

// The picture's size in pixels. Screen points count from the bottom left.
namespace engine::Screen {

int width();
int height();
Vec2 size();
Vec2 center();

bool isFullScreen();
void setFullScreen(bool on);
// Resizes the window, or the picture when there is none.
void resize(int width, int height);

// A captured mouse is hidden and reports movement only; its pointer rests on the centre.
bool isMouseCaptured();
void setMouseCaptured(bool captured);
void setCursorVisible(bool visible);
// The hot spot is in pixels from the picture's top left.
void setCursor(const Picture& picture, Vec2 hotSpot);

// A drawing context of its own for another thread, which shares the window's textures, buffers and programs. It is
// freed on the thread that made it, once the other has let it go.
class SideContext {
public:
    SideContext() = default;
    SideContext(const SideContext&) = delete;
    SideContext& operator=(const SideContext&) = delete;
    virtual ~SideContext() = default;

    // On the thread that draws with it, first. False where it cannot be.
    virtual bool makeCurrent() = 0;
    // On that thread, last.
    virtual void release() = 0;
};

// None without a display, or where the driver cannot make one.
std::unique_ptr<SideContext> sideContext();

} // namespace engine::Screen
