#include "dev/bench/Recorder.h"

#include "engine/render/RenderStats.h"
#include "engine/scene/Scenes.h"

#include <ctime>

namespace dev {
namespace {

// The first frames drawn compile shaders and upload meshes, which a player's game has done behind the fader.
constexpr int warmUpFrames = 3;

Recorder* active = nullptr;

double cpuMilliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Outside the benchmark this does nothing, so a route can also be driven as a journey.
void measure(Journey&, Words& words)
{
    const std::string name = words.empty() ? Scenes::current() : words.take();
    if (active && name == "off")
        active->stop();
    else if (active)
        active->start(name);
}

const Register<Verb> verbs{{"measure", measure}};

} // namespace

Recorder::Recorder(Journey& journey) : journey(journey)
{
    active = this;
    journey.sandbox.afterFrame.add(this, &Recorder::takeFrame);
    Scenes::loaded().add(this, [this](const std::string&, LoadMode) { sceneJustLoaded = true; });
}

Recorder::~Recorder()
{
    Scenes::loaded().remove(this);
    journey.sandbox.afterFrame.remove(this);
    active = nullptr;
}

void Recorder::start(const std::string& name)
{
    stop();
    stretch = {name, lastLoadMilliseconds, warmUpFrames};
    journey.sandbox.engine().setDrawing(true);
}

void Recorder::stop()
{
    if (!stretch)
        return;
    results.push_back({stretch->name,
                       {{"load_ms", stretch->loadMilliseconds},
                        {"sim_ms", percentile(stretch->simulation, 0.5)},
                        {"frame_ms", percentile(stretch->frames, 0.5)},
                        {"frame_p99_ms", percentile(stretch->frames, 0.99)},
                        {"frame_cpu_ms", percentile(stretch->processorTimes, 0.5)},
                        {"main_cpu_ms", percentile(stretch->ownThreadTimes, 0.5)},
                        {"triangles", stretch->triangles},
                        {"draw_calls", stretch->drawCalls}}});
    stretch.reset();
    journey.sandbox.engine().setDrawing(false);
}

void Recorder::takeFrame(double seconds)
{
    const double simulation = (seconds - journey.sandbox.engine().lastDrawTime()) * 1000;
    if (std::exchange(sceneJustLoaded, false)) {
        lastLoadMilliseconds = simulation;
        return;
    }
    if (!stretch)
        return;

    const Stopwatch waiting;
    RenderStats::waitForGpu();
    // Of all the process's threads, the rasteriser's among them, so that it counts work rather than waiting; and of
    // this one alone, which feeds the rasteriser and so sets the pace when it has threads enough.
    const double processor = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    const double processorThisFrame = processor - std::exchange(lastProcessorTime, processor);
    const double ownThread = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double ownThreadThisFrame = ownThread - std::exchange(lastOwnThreadTime, ownThread);
    if (stretch->warmUpFrames-- > 0)
        return;
    stretch->simulation.push_back(simulation);
    stretch->frames.push_back(seconds * 1000 + waiting.milliseconds());
    stretch->processorTimes.push_back(processorThisFrame);
    stretch->ownThreadTimes.push_back(ownThreadThisFrame);
    stretch->triangles = std::max(stretch->triangles, RenderStats::lastFrame().triangles);
    stretch->drawCalls = std::max(stretch->drawCalls, RenderStats::lastFrame().drawCalls);
}

} // namespace dev
