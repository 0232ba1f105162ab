#include "dev/bench/Recorder.h"

#include "engine/render/RenderStats.h"
#include "engine/scene/Scenes.h"

#include <bit>
#include <ctime>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_DUMP_STATS_AT(name) static_cast<void>(name)
#endif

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

// Of every object's place, turn and switch: two runs that did the same end with the same print.
std::uint32_t fingerprintOf(const SceneObject& object, std::uint32_t hash)
{
    const auto mix = [&](float value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 16777619u; };
    const Vec3 position = object.localPosition();
    const Quat rotation = object.localRotation();
    for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w})
        mix(value);
    mix(object.isActiveSelf() ? 1.f : 0.f);
    for (int i = 0; i < object.childCount(); ++i)
        hash = fingerprintOf(object.child(i), hash);
    return hash;
}

double fingerprint()
{
    std::uint32_t hash = 2166136261u;
    for (const Ref<SceneObject>& root : Scenes::roots())
        if (root)
            hash = fingerprintOf(*root, hash);
    // Six digits survive the trip to the report.
    return hash % 1000000;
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

Recorder::Recorder(Journey& journey, bool counting) : journey(journey), counting(counting)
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
    if (counting) {
        CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
    } else {
        journey.sandbox.engine().setDrawing(true);
    }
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
    if (counting) {
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT(stretch->name.c_str());
        results.back().values.emplace_back("fingerprint", fingerprint());
    }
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
