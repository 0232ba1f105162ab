/*
 * Keeps the wanted screen, mouse and cursor settings in HostState and passes them to SDL when
 * there is a window on the desktop. Without one the settings are still recorded, so the getters
 * answer alike in both cases.
 */
#include "engine/host/Screen.h"

#include "engine/host/HostState.h"
#include "engine/host/Window.h"

#include <utility>

namespace engine::Screen {
namespace {

// Null both without a window and with one in memory, which has no pointer or full screen to
// control.
Window* desktopWindow()
{
    Window* window = HostState::current().window;
    return window && window->isOnDesktop() ? window : nullptr;
}

} // namespace

int width()
{
    return HostState::current().width;
}

int height()
{
    return HostState::current().height;
}

Vec2 size()
{
    return {static_cast<float>(width()), static_cast<float>(height())};
}

Vec2 center()
{
    return size() / 2;
}

bool isFullScreen()
{
    return HostState::current().fullScreen;
}

void setFullScreen(bool on)
{
    // The exchange stores the wish in any case, but reaches the window only when it changes.
    if (std::exchange(HostState::current().fullScreen, on) != on && desktopWindow())
        desktopWindow()->setFullScreen(on);
}

void resize(int width, int height)
{
    HostState& host = HostState::current();
    // These values stand only when there is no window. Otherwise Window::resize ends by measuring,
    // and stores the size it really got.
    host.width = std::max(width, 1);
    host.height = std::max(height, 1);
    if (host.window)
        host.window->resize(host.width, host.height);
}

bool isMouseCaptured()
{
    // The wish outlasts a loss of focus, so capture counts again once the focus returns.
    return HostState::current().wantsMouse && HostState::current().focused;
}

// SDL lets the mouse go by itself for as long as the window has no focus.
void setMouseCaptured(bool captured)
{
    if (std::exchange(HostState::current().wantsMouse, captured) != captured && desktopWindow())
        SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

bool isCursorVisible()
{
    return HostState::current().cursorVisible;
}

void setCursorVisible(bool visible)
{
    HostState::current().cursorVisible = visible;
    if (desktopWindow())
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool isCursorConfined()
{
    return HostState::current().cursorConfined;
}

void setCursorConfined(bool confined)
{
    if (std::exchange(HostState::current().cursorConfined, confined) != confined && desktopWindow())
        desktopWindow()->confinePointer(confined);
}

void setCursor(const Picture& picture, Vec2 hotSpot)
{
    // Nothing is recorded here: without a desktop window the picture is dropped.
    if (desktopWindow())
        desktopWindow()->setCursor(picture, hotSpot);
}

} // namespace engine::Screen
