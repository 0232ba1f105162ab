/*
 * Ties the engine's loop to the desktop and to process signals. Each call of pumpEvents drains
 * SDL's queue through take, which sends window events to takeWindowEvent and input to Devices. The
 * outcome is kept in HostState, from which updatePause decides whether the game pauses and
 * waitForNextFrame picks its rate. Focus and pause notices then go down the scene trees, while a
 * signal only leaves a flag that pumpEvents turns into a quit request.
 */
#include "engine/host/Host.h"

#include "engine/Engine.h"
#include "engine/host/Application.h"
#include "engine/host/Devices.h"
#include "engine/host/HostState.h"
#include "engine/host/Window.h"
#include "engine/input/DeviceEvents.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Scenes.h"

#include <unistd.h>

#include <csignal>
#include <thread>

namespace engine {
namespace {

// A minimised window does not wait for the display, and would run flat out.
constexpr int minimisedFrameRate = 20;
constexpr int pausedPollMilliseconds = 100;
// After a signal, a game that hangs is ended without its save.
constexpr unsigned secondsToQuit = 15;

// A signal can arrive between any two instructions, so the handler writes nothing but a flag of
// the type the standard allows for this.
volatile std::sig_atomic_t signalled = 0;

void onSignal(int)
{
    signalled = 1;
    // Unless it is cancelled, SIGALRM ends the process by its default action. A further signal
    // starts the count anew.
    alarm(secondsToQuit);
}

// Goes depth first, a parent before its children. An inactive child is left out together with
// everything below it.
template <class Callback>
void notify(SceneObject& object, Callback callback, bool value)
{
    Callbacks::toEnabled(object, callback, value);
    for (const Ref<SceneObject>& child : object.children())
        if (child->isActive())
            notify(*child, callback, value);
}

template <class Callback>
void notifyAll(Callback callback, bool value)
{
    for (const Ref<SceneObject>& root : Scenes::roots())
        notify(*root, callback, value);
}

void setFocus(bool focused)
{
    // The new value is stored before anyone is told, so callbacks read the current state, and a
    // repeated focus event gives no second notice.
    if (std::exchange(HostState::current().focused, focused) == focused)
        return;
    // A key let go while another window has the focus is not reported here, and would stay down
    // without this.
    if (!focused)
        DeviceEvents::releaseAll();
    notifyAll(Callbacks::applicationFocus, focused);
}

} // namespace

Host::Host()
{
    const Settings& settings = Engine::settings();
    HostState& state = HostState::current();
    // Assigning the whole struct also puts flags left by an earlier Host back to their defaults.
    // Window's constructor then overwrites width and height with the measured size.
    state = {.width = std::max(settings.width, 1), .height = std::max(settings.height, 1)};

    if (settings.display != Settings::Display::none) {
        const bool onDesktop = settings.display == Settings::Display::window;
        window = std::make_unique<Window>(settings.title, state.width, state.height, onDesktop);
        if (onDesktop)
            devices = std::make_unique<Devices>(*window);
        state.window = window.get();
    }
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
}

Host::~Host()
{
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    // The countdown of a signal must not cut short the rest of an orderly shutdown.
    alarm(0);
    // HostState is static and outlives the window, which is destroyed after this body.
    HostState::current().window = nullptr;
}

void Host::pumpEvents()
{
    SDL_Event event;
    while (true) {
        while (devices && SDL_PollEvent(&event))
            take(event);
        if (signalled) {
            signalled = 0;
            Application::quit();
        }
        // A paused game is held in this loop, so no frame runs until it resumes. A quit request
        // has to break out too, or the game could not end while paused.
        if (!paused || Application::runsInBackground() || Application::isQuitRequested())
            return;
        // With a null event SDL leaves what arrived in its queue for the poll above. The timeout
        // bounds how long a signal can go unnoticed.
        SDL_WaitEventTimeout(nullptr, pausedPollMilliseconds);
    }
}

void Host::present()
{
    if (window)
        window->present();
}

// At a rate of 50 the deadlines are 20 ms apart: with the last at 100 ms, a frame done at 112
// sleeps until 120. One done at 130 does not sleep, and the next deadline is 150.
void Host::waitForNextFrame()
{
    const HostState& state = HostState::current();
    const int rate = state.minimised ? minimisedFrameRate : state.frameRate;
    if (rate <= 0)
        return;
    // Counting from the last deadline keeps the rate exact; a late frame is not made up for.
    nextFrame = std::max(nextFrame + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate,
                         std::chrono::steady_clock::now());
    std::this_thread::sleep_until(nextFrame);
}

void Host::take(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        Application::quit();
    else if (event.type == SDL_WINDOWEVENT)
        takeWindowEvent(event.window.event);
    else
        devices->take(event);
}

void Host::takeWindowEvent(int kind)
{
    switch (kind) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        window->measure();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        setFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        setFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        HostState::current().minimised = true;
        DeviceEvents::releaseAll();
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        HostState::current().minimised = false;
        break;
    }
    // Runs after the switch because it reads the flags set there. Other kinds of event change
    // nothing, so they cause no notice.
    updatePause();
}

void Host::updatePause()
{
    const HostState& state = HostState::current();
    // Being minimised pauses even a game that runs in the background; losing the focus does not.
    const bool shouldPause = state.minimised || (!state.focused && !state.runsInBackground);
    if (std::exchange(paused, shouldPause) != shouldPause)
        notifyAll(Callbacks::applicationPause, paused);
}

} // namespace engine
