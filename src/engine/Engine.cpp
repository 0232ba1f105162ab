/*
 * Holds the life of the engine and the fixed order of work within a frame. The constructor
 * prepares settings, content, log, clock and random numbers before it starts the services, and the
 * destructor takes things down from the objects to the services. run measures wall time and passes
 * it to frame, which goes from input through physics, updates, routines and animation to drawing,
 * and leaves destruction and scene loads to the end. The settings and the stopping flag belong to
 * the whole file, so the static accessors need no engine at hand.
 */
#include "engine/Engine.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/host/UserFolders.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/net/NetSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineTask.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/StorageSystem.h"
#include "engine/widgets/WidgetSystem.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;

Settings activeSettings;
bool stopping = false;

double secondsBetween(WallClock::time_point from, WallClock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

} // namespace

// In the order they start; they stop in reverse.
struct Engine::Services {
    StorageSystem storage;
    InputSystem input;
    Host host;
    NetSystem net;
    AudioSystem audio;
    PhysicsSystem physics;
    NavigationSystem navigation;
    AnimationSystem animation;
    RenderSystem render;
    WidgetSystem widgets;
};

Engine::Engine(Settings settings)
{
    activeSettings = std::move(settings);
    stopping = false;
    if (activeSettings.contentFolder.empty())
        activeSettings.contentFolder = defaultContentFolder(activeSettings.title);
    Content::open(activeSettings.contentFolder);
    Log::sendTo(Application::dataFolder() + "/log.txt", activeSettings.logToConsole);
    Time::clock() = {};
    // The optional is tested, not its number, so a seed of 0 counts as a seed.
    Random::seed(activeSettings.seed ? *activeSettings.seed : std::random_device{}());
    // Comes last, so that settings, content, log and clock are in place when the services are
    // constructed.
    services = std::make_unique<Services>();
}

Engine::~Engine()
{
    stopping = true;
    // The notice goes out while scenes and services still stand, and only to components that are
    // active and enabled.
    for (const Ref<Component>& component : Scenes::findAll<Component>())
        if (component->isActiveAndEnabled())
            Callbacks::guarded(*component, [&] { (*component.*Callbacks::applicationQuit)(); });
    // From here on the users go before what they use: scenes, routines, templates and assets
    // first, then the services, and the content after them.
    Scenes::reset();
    RoutineTask::forgetAll();
    Template::releaseAll();
    AssetKind::releaseAll();
    services.reset();
    Content::close();
    Log::sendTo("", activeSettings.logToConsole);
}

const Settings& Engine::settings()
{
    return activeSettings;
}

bool Engine::isStopping()
{
    return stopping;
}

void Engine::run()
{
    for (auto last = WallClock::now(); !Application::isQuitRequested();) {
        const auto now = WallClock::now();
        // Measured from frame start to frame start, so the wait below counts towards the length of
        // the next frame.
        frame(secondsBetween(std::exchange(last, now), now));
        services->host.waitForNextFrame();
    }
}

void Engine::frame(double realSeconds)
{
    using enum FrameTimes::Phase;
    // Creating the clock zeroes the times. Each mark charges everything since the previous mark to
    // its phase, so it must stand after the work it names.
    PhaseClock phases(times);
    const int captureRate = Application::captureFrameRate();
    // A capture rate replaces real time: at 25 every frame advances the clock by 0.04 s, however
    // long it took.
    Time::clock().advance(captureRate > 0 ? 1.0 / captureRate : realSeconds);
    services->host.pumpEvents();
    services->input.beginFrame();
    services->net.poll();
    Lifecycle::runFirstRuns();
    services->widgets.handleInput();
    phases.mark(input);

    stepPhysics();
    phases.mark(physics);
    Lifecycle::runFirstRuns();
    Lifecycle::tick(Lifecycle::Tick::update);
    phases.mark(update);
    RoutineTask::resumeDue();
    Lifecycle::runFirstRuns();
    phases.mark(routines);
    services->navigation.update();
    services->animation.update();
    phases.mark(animation);
    // Runs after animation, so what it writes to an animated object is what this frame draws.
    Lifecycle::tick(Lifecycle::Tick::late);
    phases.mark(late);

    services->widgets.layout();
    phases.mark(layout);
    services->render.simulate();
    phases.mark(simulate);
    services->audio.update();
    phases.mark(audio);
    draw(phases);

    RoutineTask::resumeEndOfFrame();
    phases.mark(endOfFrame);
    Lifecycle::finishDestruction();
    phases.mark(destruction);
    // A load has ended when one was pending before finishLoads and none is after it. sceneIsNew
    // then holds through the physics of the next frame, which skips the trigger contacts.
    const bool wasLoading = Scenes::isLoading();
    Scenes::finishLoads();
    sceneIsNew = wasLoading && !Scenes::isLoading();
    if (sceneIsNew) {
        services->widgets.prepareScene();
        services->render.prepareScene();
    }
    phases.mark(loads);
    services->storage.update();
    phases.mark(storage);
}

void Engine::stepPhysics()
{
    constexpr double tolerance = 1e-6;
    Time::Clock& clock = Time::clock();
    // Time left over is kept for later frames. With a step of 0.02 s, a frame of 0.05 s runs two
    // steps and carries 0.01, and a very short frame may run none. The tolerance lets a step run
    // when rounding leaves the sum a hair too small.
    for (clock.unsimulated += clock.delta; clock.unsimulated >= Time::physicsStep - tolerance;) {
        clock.unsimulated -= Time::physicsStep;
        Lifecycle::runFirstRuns();
        clock.inPhysicsStep = true;
        Lifecycle::tick(Lifecycle::Tick::physics);
        services->physics.step();
        clock.inPhysicsStep = false;
    }
    // Kept objects still stand where the old scene left them, until the new one has had a frame to place them.
    if (!sceneIsNew)
        services->physics.findTriggerContacts();
}

void Engine::draw(PhaseClock& phases)
{
    // Cleared first, so that a frame without drawing reports zero and not the time of an earlier
    // one.
    drawTime = 0;
    if (!drawing || activeSettings.display == Settings::Display::none)
        return;
    const auto start = WallClock::now();
    services->render.draw();
    phases.mark(FrameTimes::submit);
    services->host.present();
    phases.mark(FrameTimes::present);
    drawTime = secondsBetween(start, WallClock::now());
}

} // namespace engine
