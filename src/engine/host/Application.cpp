/*
 * Lets game code read and change the settings and flags in the shared HostState. The setters only
 * store a value and act on nothing themselves. openUrl is the exception, as it checks its link and
 * hands it to SDL.
 */
#include "engine/host/Application.h"

#include "engine/core/Log.h"
#include "engine/host/HostState.h"
#include "engine/host/Window.h"

namespace engine::Application {

Device device()
{
    return Device::desktop;
}

bool hasFocus()
{
    return HostState::current().focused;
}

void quit()
{
    // Only raises a flag, so cancelQuit can still withdraw the request.
    HostState::current().quitRequested = true;
}

void cancelQuit()
{
    HostState::current().quitRequested = false;
}

bool isQuitRequested()
{
    return HostState::current().quitRequested;
}

int targetFrameRate()
{
    return HostState::current().frameRate;
}

void setTargetFrameRate(int framesPerSecond)
{
    HostState::current().frameRate = framesPerSecond;
}

int captureFrameRate()
{
    return HostState::current().captureFrameRate;
}

void setCaptureFrameRate(int framesPerSecond)
{
    HostState::current().captureFrameRate = framesPerSecond;
}

bool runsInBackground()
{
    return HostState::current().runsInBackground;
}

void setRunsInBackground(bool run)
{
    HostState::current().runsInBackground = run;
}

void openUrl(const std::string& url)
{
    // The comparison is case-sensitive, and a refused link ends in a warning rather than an error.
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::warning("Not a web link: {}", url);
        return;
    }
    Log::info("Opening {}", url);
    const Window* window = HostState::current().window;
    // Without a window on the desktop the link is only logged. The null test has to come first.
    if (window && window->isOnDesktop() && SDL_OpenURL(url.c_str()) != 0)
        Log::warning("Cannot open the browser: {}", SDL_GetError());
}

bool hasStoragePermission()
{
    return true;
}

} // namespace engine::Application
