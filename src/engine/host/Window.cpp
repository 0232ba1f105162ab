#include "engine/host/Window.h"

#include "engine/core/Log.h"
#include "engine/host/HostState.h"
#include "engine/render/Picture.h"

#include <sched.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

[[noreturn]] void failWithoutOpenGl()
{
    throw std::runtime_error(fmt::format("It needs a graphics driver with OpenGL ES 3.0 ({}).", SDL_GetError()));
}

// With no desktop to connect to, SDL falls back on a window that nobody could see or close.
bool fellBackOffscreen()
{
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

// The processors that this process may run on, which a machine shared out by cores has fewer of than it holds.
int usableProcessors()
{
    cpu_set_t usable;
    CPU_ZERO(&usable);
    return sched_getaffinity(0, sizeof usable, &usable) == 0 ? CPU_COUNT(&usable) : 1;
}

} // namespace

Window::VideoSystem::VideoSystem(bool onDesktop)
{
    // The software rasteriser's library can take the calls on a thread of its own, which it reads from the
    // environment when the context is made: the game's thread then only queues them and goes on with its own part of
    // the drawing. That thread and the game's need a core each, which the rasteriser's fill threads, one for each
    // processor, would otherwise take from them in the scenes that fill the most; so, with cores to spare, it comes
    // with two fewer fill threads. A player's own setting of either wins, and a library that does not know the names
    // never reads them.
    constexpr int fewestProcessors = 5;
    if (const int processors = usableProcessors(); processors >= fewestProcessors && !std::getenv("mesa_glthread")) {
        setenv("mesa_glthread", "true", 0);
        setenv("LP_NUM_THREADS", std::to_string(processors - 2).c_str(), 0);
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (!onDesktop)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("It cannot open a display ({}).", SDL_GetError()));
    if (fellBackOffscreen()) {
        SDL_Quit();
        throw std::runtime_error("It cannot open a display (no desktop was found).");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

Window::Window(std::string title, int width, int height, bool onDesktop)
    : title(std::move(title)), onDesktop(onDesktop), video(onDesktop), surface(open(width, height)),
      context(SDL_GL_CreateContext(surface.get()), SDL_GL_DeleteContext)
{
    if (!context)
        failWithoutOpenGl();
    // Adaptive where the driver has it: a late frame is shown at once, which avoids halving the rate.
    if (onDesktop && SDL_GL_SetSwapInterval(-1) != 0)
        SDL_GL_SetSwapInterval(1);
    // Nothing is typed, and an input method would swallow keys.
    SDL_StopTextInput();
    measure();
}

Window::Surface Window::open(int width, int height) const
{
    Surface opened(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                   SDL_DestroyWindow);
    if (!opened)
        failWithoutOpenGl();
    return opened;
}

void Window::resize(int width, int height)
{
    if (onDesktop) {
        const Vec2 density = pixelsPerPoint();
        SDL_SetWindowSize(surface.get(), roundToInt(width / density.x), roundToInt(height / density.y));
    } else {
        // A surface in memory keeps its first size, so the context moves to a new one.
        Surface resized = open(width, height);
        SDL_GL_MakeCurrent(resized.get(), context.get());
        surface = std::move(resized);
    }
    measure();
}

void Window::setFullScreen(bool on)
{
    if (SDL_SetWindowFullscreen(surface.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::warning("Cannot switch full screen: {}", SDL_GetError());
    measure();
}

void Window::setCursor(const Picture& picture, Vec2 hotSpot)
{
    std::vector<Color32> topDown;
    for (auto rowEnd = picture.pixels.end(); rowEnd != picture.pixels.begin(); rowEnd -= picture.width)
        topDown.insert(topDown.end(), rowEnd - picture.width, rowEnd);
    constexpr int pixelBytes = sizeof(Color32);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), picture.width, picture.height, 8 * pixelBytes,
                                           picture.width * pixelBytes, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Where this fails, the desktop's own cursor stays.
    cursor.reset(SDL_CreateColorCursor(image.get(), roundToInt(hotSpot.x), roundToInt(hotSpot.y)));
    SDL_SetCursor(cursor.get());
}

void Window::confinePointer(bool on)
{
    SDL_SetWindowMouseGrab(surface.get(), on ? SDL_TRUE : SDL_FALSE);
}

void Window::measure() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(surface.get(), &width, &height);
    HostState::current().width = std::max(width, 1);
    HostState::current().height = std::max(height, 1);
}

Vec2 Window::pixelsPerPoint() const
{
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(surface.get(), &width, &height);
    SDL_GL_GetDrawableSize(surface.get(), &pixelWidth, &pixelHeight);
    if (std::min({width, height, pixelWidth, pixelHeight}) <= 0)
        return {1, 1};
    return {static_cast<float>(pixelWidth) / width, static_cast<float>(pixelHeight) / height};
}

void Window::present()
{
    SDL_GL_SwapWindow(surface.get());
}

} // namespace engine
