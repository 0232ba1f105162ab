/*
 * Runs the benchmark command: it times the start, plays routes, runs the stress measurement, and
 * reports the figures as lines or as JSON. Figures travel through a text file in a scratch folder,
 * which measurements append to and the command reads back and deletes. The order in the main
 * function matters, because a read takes whatever has gathered since the last one: boot first,
 * then the routes, then stress. The exit status joins the success of what was asked for with the
 * budget check on the route figures.
 */
#include "dev/Command.h"
#include "dev/bench/Recorder.h"
#include "engine/render/RenderStats.h"

#include <sys/resource.h>

#include <fmt/ranges.h>

#include <fstream>
#include <iomanip>
#include <set>

namespace dev {
namespace {

namespace fs = std::filesystem;

// The keys must match the figure names that the recorder reports; a figure without an entry here
// has no limit.
const std::map<std::string, double> viewBudget{{"triangles", 60000}, {"draw_calls", 300}};

// Each measurement is made in a process of its own, and hands its figures back through a file.
class Results {
public:
    void add(const Figures& figures) const
    {
        // Opened for appending, so the stretches of several routes gather in one file until take()
        // is called.
        std::ofstream stream(scratch.path() / "figures", std::ios::app);
        // One line holds the quoted name, the number of values and then the pairs, as in "hall" 2
        // sim_ms 1.5 triangles 900. Quoting lets a stretch's name contain spaces; the value names
        // are written bare and must not.
        stream << std::quoted(figures.name) << ' ' << figures.values.size();
        for (const auto& [name, value] : figures.values)
            stream << ' ' << name << ' ' << value;
        stream << '\n';
    }

    std::vector<Figures> take() const
    {
        std::vector<Figures> all;
        std::ifstream stream(scratch.path() / "figures");
        Figures figures;
        // The same object is refilled on each round and copied into the list by the loop's last
        // clause, after its values are read. Without a file the first read fails and the list
        // stays empty.
        for (std::size_t count = 0; stream >> std::quoted(figures.name) >> count; all.push_back(figures)) {
            figures.values.resize(count);
            for (auto& [name, value] : figures.values)
                stream >> name >> value;
        }
        // Without this, the next take() would return the same figures again.
        fs::remove(scratch.path() / "figures");
        return all;
    }

    // None if `measure` fails.
    std::optional<Figures> of(Figures (*measure)()) const
    {
        // The new process has its own memory, so what it measures reaches this one through the
        // file. Once it passes, front() has an entry to return, but it is this measurement's own
        // only if the file held nothing before.
        const bool passed = runInFreshProcess([&] {
            add(measure());
            return true;
        });
        return passed ? std::optional(take().front()) : std::nullopt;
    }

private:
    ScratchFolder scratch;
};

// From nothing to the first picture after the loader.
Figures measureBoot()
{
    // Started before the sandbox, so that building the engine is part of the time.
    const Stopwatch watch;
    Sandbox sandbox({.display = Settings::Display::offscreen});
    sandbox.boot();
    sandbox.engine().setDrawing(true);
    sandbox.frame();
    // Waits for the picture to be finished before the watch is read. The sandbox is destroyed
    // after the result is built, so shutting down is not timed.
    RenderStats::waitForGpu();
    return {"boot", {{"boot_ms", watch.milliseconds()}}};
}

bool playRoute(const fs::path& route, const Results& results, bool counting, double spikeFactor)
{
    std::optional<Recorder> recorder;
    const auto finish = [&](Journey&) {
        // A stretch still open at the end of the route gets its figures only when it is stopped,
        // so this precedes the copying. The recorder is then destroyed while the journey it
        // listens to still exists.
        recorder->stop();
        for (const Figures& figures : recorder->results)
            results.add(figures);
        recorder.reset();
    };
    return playJourney(route, {.needsDisplay = true,
                               .begin = [&](Journey& journey) { recorder.emplace(journey, counting, spikeFactor); },
                               .end = finish});
}

std::set<fs::path> allRoutes()
{
    // A set sorts the paths, as the directory is listed in no particular order. Subfolders are not
    // entered, so the routes in extra are left out.
    std::set<fs::path> routes;
    for (const auto& entry : fs::directory_iterator(projectFolder() / "tools/dev/routes"))
        if (entry.path().extension() == ".journey")
            routes.insert(entry.path());
    return routes;
}

double peakMegabytesOfChildren()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // Linux gives the figure in kilobytes, so 204800 becomes 200 MB. It is the peak of the largest
    // child process that has ended and been waited for, not a sum over them.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

bool isWithinBudget(const Figures& scene)
{
    // Stops at the first figure over its budget, so a scene prints at most one message. A value
    // equal to the budget passes: 60000 triangles are fine, 60001 are not.
    return std::ranges::all_of(scene.values, [&](const auto& figure) {
        const auto budget = viewBudget.find(figure.first);
        const bool within = budget == viewBudget.end() || figure.second <= budget->second;
        if (!within)
            fmt::print(stderr, "{}: {} {} are over the budget of {}\n", scene.name, figure.second, figure.first,
                       budget->second);
        return within;
    });
}

std::string listed(const Figures& figures, bool json)
{
    std::vector<std::string> entries;
    // Keeps two decimals, so 16.6667 is reported as 16.67.
    for (const auto& [name, value] : figures.values)
        entries.push_back(
            fmt::format(fmt::runtime(json ? R"("{}": {})" : "{} {}"), name, std::round(value * 100) / 100));
    return fmt::to_string(fmt::join(entries, ", "));
}

void printJson(const Figures& overall, const std::vector<Figures>& scenes, const std::optional<Figures>& stress)
{
    std::vector<std::string> entries;
    for (const Figures& scene : scenes)
        entries.push_back(fmt::format("\n    {{\"name\": \"{}\", {}}}", scene.name, listed(scene, true)));
    // Doubled braces print as single ones.
    fmt::print("{{\n  {},\n", listed(overall, true));
    if (stress)
        fmt::print("  \"stress\": {{{}}},\n", listed(*stress, true));
    fmt::print("  \"scenes\": [{}\n  ]\n}}\n", fmt::join(entries, ","));
}

void printLine(const Figures& figures)
{
    fmt::print("{:<20} {}\n", figures.name, listed(figures, false));
}

int run(Arguments& arguments)
{
    const bool json = arguments.flag("--json");
    const bool onlyStress = arguments.flag("--stress");
    const bool counting = arguments.flag("--count");
    const double spikeFactor = arguments.number("--spikes", 0);
    // Has to follow the option queries above, as it throws on words that still start with a dash.
    const std::vector<std::string> named = arguments.rest();
    const bool everything = named.empty() && !onlyStress;

    const Results results;
    const std::optional<Figures> boot = everything ? results.of(measureBoot) : std::nullopt;
    // A missing boot time counts as a failure only when the boot was to be measured.
    bool passed = boot || !everything;
    // The call is made whatever `passed` holds, so one failed route does not keep the others from
    // being played.
    for (const fs::path& route : everything ? allRoutes() : std::set<fs::path>(named.begin(), named.end()))
        passed &= playRoute(route, results, counting, spikeFactor);
    // Empties the file before the stress run, whose result is taken from the front of it.
    const std::vector<Figures> scenes = results.take();
    for (const Figures& scene : scenes)
        passed &= isWithinBudget(scene);

    Figures overall{"game", boot.value_or(Figures{}).values};
    // Read before the stress run, so that its memory does not count towards the game's.
    overall.values.emplace_back("peak_rss_mb", peakMegabytesOfChildren());
    const std::optional<Figures> stress = everything || onlyStress ? results.of(measureStress) : std::nullopt;
    passed &= stress || !(everything || onlyStress);

    if (json) {
        printJson(overall, scenes, stress);
    } else {
        if (!onlyStress)
            printLine(overall);
        std::ranges::for_each(scenes, printLine);
        if (stress)
            printLine(*stress);
    }
    return passed ? 0 : 1;
}

const Register<Command> command{{"bench", R"([--json] [--stress] [--count] [--spikes FACTOR] [ROUTE.journey...]
    Times the start, the routes in tools/dev/routes (or only those named, such as the longer ones in
    tools/dev/routes/extra) and the engine under stress (alone with --stress). Fails when a view is over its budget of
    triangles or draw calls.
    With --spikes, lists for each stretch the frames slower than FACTOR times its median (1.5, say), with the
    milliseconds of each phase of the frame, the wait for the rasteriser, and the shaders built and meshes and
    textures sent in it.
    With --count it draws nothing, reports a fingerprint of where everything stands at the end of each measured
    stretch (two runs that did the same give the same one), and under callgrind counts the instructions of the
    stretch's frames into a file of its own:
      valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no \
          --toggle-collect='engine::Engine::frame*' build/quellium-dev bench --count ROUTE.journey
    Without --count, callgrind counts the drawn frames, with what the game's thread does for the rasteriser.)",
                                 run}};

} // namespace
} // namespace dev
