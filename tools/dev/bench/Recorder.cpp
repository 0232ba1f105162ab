/*
 * Collects per-frame timings while a route plays, and condenses each measured stretch into one set
 * of figures. The route's verb finds the recorder through a file-wide pointer and starts or stops
 * a stretch; the sandbox's after-frame event feeds it samples. A frame in which a scene loaded is
 * kept apart as the load time, and the first few frames of a stretch are dropped. Stopping reduces
 * the samples to medians, peaks and, on request, a fingerprint of the scene and a list of slow
 * frames on stderr.
 */
#include "dev/bench/Recorder.h"

#include "engine/render/RenderStats.h"
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <bit>
#include <cstdlib>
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

// The recorder now alive, or null. The constructor sets it and the destructor clears it, so there
// should be one recorder at a time.
Recorder* active = nullptr;

// Joins the clock's two parts: 2 s and 500000000 ns give 2500 ms.
double cpuMilliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Of every object's place, turn and switch: two runs that did the same end with the same print.
std::uint32_t fingerprintOf(const SceneObject& object, std::uint32_t hash)
{
    // Mixes in the bits of the float rather than its value, so the smallest difference changes the
    // print, and even 0 and -0 count as different. The unsigned product wraps around by design of
    // the type.
    const auto mix = [&](float value) { hash = (hash ^ std::bit_cast<std::uint32_t>(value)) * 16777619u; };
    const Vec3 position = object.localPosition();
    const Quat rotation = object.localRotation();
    for (const float value : {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w})
        mix(value);
    mix(object.isActiveSelf() ? 1.f : 0.f);
    // The hash is passed through the children in turn, so their order and nesting affect the
    // result.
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
    // Without a word the stretch is named after the current scene; the name "off" is taken and
    // ends the stretch instead.
    const std::string name = words.empty() ? Scenes::current() : words.take();
    if (active && name == "off")
        active->stop();
    else if (active)
        active->start(name);
}

const Register<Verb> verbs{{"measure", measure}};

} // namespace

Recorder::Recorder(Journey& journey, bool counting, double spikeFactor)
    : journey(journey), counting(counting), spikeFactor(spikeFactor)
{
    active = this;
    journey.sandbox.afterFrame.add(this, &Recorder::takeFrame);
    // Only raises a flag, since the load happens inside a frame whose length is not known until
    // takeFrame().
    Scenes::loaded().add(this, [this](const std::string&, LoadMode) { sceneJustLoaded = true; });
}

Recorder::~Recorder()
{
    // Both events outlive this object, so its listeners must go before it does.
    Scenes::loaded().remove(this);
    journey.sandbox.afterFrame.remove(this);
    active = nullptr;
}

void Recorder::start(const std::string& name)
{
    // Ends the stretch before, so a route can measure one place after another without an "off"
    // between them.
    stop();
    // Carries the time of the latest load, so the scene has to be loaded before its stretch is
    // started.
    stretch = {name, lastLoadMilliseconds, warmUpFrames};
    // The counters are cleared first, so that the dump made in stop() covers this stretch alone.
    CALLGRIND_ZERO_STATS;
    CALLGRIND_START_INSTRUMENTATION;
    if (!counting)
        journey.sandbox.engine().setDrawing(true);
}

void Recorder::stop()
{
    // Makes a second stop harmless, as when a route says "off" and the benchmark then stops the
    // recorder at the end.
    if (!stretch)
        return;
    // Times are medians except for the 99th percentile, while triangles and draw calls are the
    // highest of any kept frame. A stretch that ends within its warm-up has no samples and reports
    // 0 for the medians.
    results.push_back({stretch->name,
                       {{"load_ms", stretch->loadMilliseconds},
                        {"sim_ms", percentile(stretch->simulation, 0.5)},
                        {"frame_ms", percentile(stretch->frames, 0.5)},
                        {"frame_p99_ms", percentile(stretch->frames, 0.99)},
                        {"frame_cpu_ms", percentile(stretch->processorTimes, 0.5)},
                        {"main_cpu_ms", percentile(stretch->ownThreadTimes, 0.5)},
                        {"triangles", stretch->triangles},
                        {"draw_calls", stretch->drawCalls}}});
    // Has to run before the stretch is reset below, as it reads the stretch's samples.
    if (spikeFactor > 0)
        listSpikes();
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT(stretch->name.c_str());
    if (counting) {
        // Joins the entry just pushed, so it describes the objects as they stand when the stretch
        // ends.
        results.back().values.emplace_back("fingerprint", fingerprint());
    }
    stretch.reset();
    journey.sandbox.engine().setDrawing(false);
}

void Recorder::takeFrame(double seconds)
{
    // What is left of the frame once drawing is taken off: 20 ms with 12 ms of drawing gives 8.
    const double simulation = (seconds - journey.sandbox.engine().lastDrawTime()) * 1000;
    // The exchange clears the flag as it reads it, so one load marks one frame. That frame becomes
    // the load time and never a sample, even within a stretch.
    if (std::exchange(sceneJustLoaded, false)) {
        lastLoadMilliseconds = simulation;
        return;
    }
    if (!stretch)
        return;

    // Timed apart from the frame, then added to its length below, so that drawing still under way
    // counts towards the frame that asked for it.
    const Stopwatch waiting;
    RenderStats::waitForGpu();
    // Of all the process's threads, the rasteriser's among them, so that it counts work rather than waiting; and of
    // this one alone, which feeds the rasteriser and so sets the pace when it has threads enough.
    const double processor = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
    // The clock runs from the start of the process, so a frame's share is the difference from the
    // last reading. With several threads at work it can exceed the frame's own length.
    const double processorThisFrame = processor - std::exchange(lastProcessorTime, processor);
    const double ownThread = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double ownThreadThisFrame = ownThread - std::exchange(lastOwnThreadTime, ownThread);
    // With 3 warm-up frames the fourth is the first kept. The test comes after the clocks are
    // read, so that the first kept sample spans one frame rather than all the time since the last
    // stretch.
    if (stretch->warmUpFrames-- > 0)
        return;
    stretch->simulation.push_back(simulation);
    stretch->frames.push_back(seconds * 1000 + waiting.milliseconds());
    stretch->processorTimes.push_back(processorThisFrame);
    stretch->ownThreadTimes.push_back(ownThreadThisFrame);
    // The details are stored only when spikes are to be listed, in step with the other samples.
    if (spikeFactor > 0)
        stretch->record.push_back({stretch->frames.back(), waiting.milliseconds(), ownThreadThisFrame,
                                   processorThisFrame, journey.sandbox.engine().lastFrameTimes(),
                                   RenderStats::lastFrame()});
    stretch->triangles = std::max(stretch->triangles, RenderStats::lastFrame().triangles);
    stretch->drawCalls = std::max(stretch->drawCalls, RenderStats::lastFrame().drawCalls);
}

void Recorder::listSpikes() const
{
    // Each phase's median too, to tell what a slow frame did beyond the usual.
    std::array<std::vector<double>, FrameTimes::phaseCount> phases;
    std::vector<double> waits;
    std::vector<double> ownThread;
    for (const Frame& frame : stretch->record) {
        ownThread.push_back(frame.ownThread);
        for (int phase = 0; phase < FrameTimes::phaseCount; ++phase)
            phases.at(phase).push_back(frame.phases.milliseconds.at(phase));
        waits.push_back(frame.gpuWait);
    }
    std::string usual;
    // A phase whose median is below 0.05 ms would print as 0.0, so it is left out.
    for (int phase = 0; phase < FrameTimes::phaseCount; ++phase)
        if (const double median = percentile(phases.at(phase), 0.5); median >= 0.05)
            usual += fmt::format(" {} {:.1f}", FrameTimes::names.at(phase), median);

    const double median = percentile(stretch->frames, 0.5);
    // A median of 10 ms and a factor of 1.5 put the limit at 15 ms; a frame of exactly 15 is not
    // counted as slow.
    const double limit = median * spikeFactor;
    // On a busy machine a frame may be slow only for waiting its turn. The processor time of all threads counts the
    // work alone, so a frame that did more than usual shows there too.
    const double usualWork = percentile(stretch->processorTimes, 0.5);
    const double workLimit = usualWork * spikeFactor;
    std::array<double, 3> load{};
    getloadavg(load.data(), countOf(load));
    const auto slow = std::ranges::count_if(stretch->record, [&](const Frame& frame) { return frame.total > limit; });
    const auto busy =
        std::ranges::count_if(stretch->record, [&](const Frame& frame) { return frame.processor > workLimit; });
    fmt::print(stderr,
               "{}: {} of {} frames over {:.1f} ms (median {:.1f}; load {:.1f}), {} over {:.1f} ms of processor time "
               "(median {:.1f})\n  usual:{} gpu {:.1f} | main_cpu {:.1f}\n",
               stretch->name, slow, stretch->record.size(), limit, median, load[0], busy, workLimit, usualWork, usual,
               percentile(waits, 0.5), percentile(ownThread, 0.5));
    for (std::size_t index = 0; index < stretch->record.size(); ++index) {
        const Frame& frame = stretch->record[index];
        // Passing either limit is enough to be listed, so there can be more lines than either
        // count in the heading. The index starts at the first frame after the warm-up.
        if (frame.total <= limit && frame.processor <= workLimit)
            continue;
        std::string line = fmt::format("  frame {:>4} {:5.1f} ms:", index, frame.total);
        // Phases under 0.3 ms are dropped to keep the line short, so those shown need not add up
        // to the total.
        for (int phase = 0; phase < FrameTimes::phaseCount; ++phase)
            if (const double spent = frame.phases.milliseconds.at(phase); spent >= 0.3)
                line += fmt::format(" {} {:.1f}", FrameTimes::names.at(phase), spent);
        line +=
            fmt::format(" gpu {:.1f} | main_cpu {:.1f} cpu {:.1f}", frame.gpuWait, frame.ownThread, frame.processor);
        // The parts about drawing appear only in frames that did such work, which tells a spike
        // from building or uploading apart from one in the phases above.
        if (frame.drawing.programsBuilt > 0)
            line += fmt::format(" | {} programs built in {:.1f}", frame.drawing.programsBuilt,
                                frame.drawing.buildMilliseconds);
        if (frame.drawing.uploads > 0)
            line += fmt::format(" | {} uploads of {:.1f} kB in {:.1f}", frame.drawing.uploads,
                                frame.drawing.uploadBytes / 1000.0, frame.drawing.uploadMilliseconds);
        if (frame.drawing.paintMilliseconds >= 0.1)
            line += fmt::format(" | sprites painted in {:.1f}", frame.drawing.paintMilliseconds);
        fmt::print(stderr, "{}\n", line);
    }
}

} // namespace dev
