#pragma once

#include "engine/core/Vector.h"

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
bool isCursorVisible();
void setCursorVisible(bool visible);
// A confined cursor cannot leave the window, hidden or not.
bool isCursorConfined();
void setCursorConfined(bool confined);
// The hot spot is in pixels from the picture's top left.
void setCursor(const Picture& picture, Vec2 hotSpot);

} // namespace engine::Screen
