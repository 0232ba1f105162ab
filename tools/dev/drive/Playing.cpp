// Plays a journey across its restarts.

#include "dev/drive/Condition.h"

#include <execinfo.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <iomanip>
#include <span>

namespace dev {
namespace {

namespace fs = std::filesystem;

// The step being played, for `reportCrash`. It points into the step's own `where`, so the steps
// must outlive the stretch. `attempt` sets it before the work starts.
const char* currentPlace = "";

void reportCrash(int signal)
{
    dprintf(STDERR_FILENO, "%s: the game crashed (%s)\n", currentPlace, strsignal(signal));
    void* calls[32];
    backtrace_symbols_fd(calls, backtrace(calls, static_cast<int>(std::size(calls))), STDERR_FILENO);
    // With the default handling back, the raised signal ends the process, and the parent sees a
    // death by signal instead of an exit code.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// The steps that one process plays, and how it ends.
struct Stretch {
    // Everything before this stretch, from which only the lasting steps are run again. Both spans
    // point into the list that `playJourney` holds.
    std::span<const Step> earlier;
    std::span<const Step> steps;
    bool killed = false;
    bool erasesSave = false;
};

// Steps A, `restart`, B give two stretches: one plays A, the other plays B with A and `restart` as
// its earlier steps. The flags of a restart belong to the stretch that it ends.
std::vector<Stretch> stretchesOf(std::span<const Step> steps)
{
    std::vector<Stretch> stretches;
    std::size_t first = 0;
    for (std::size_t index = 0; index < steps.size(); ++index) {
        Words words = steps[index].words;
        if (!words.accept("restart"))
            continue;
        stretches.push_back(
            {steps.first(first), steps.subspan(first, index - first), words.flag("killed"), words.flag("fresh")});
        // The flags have been taken out above, so whatever is left is a word that a restart does
        // not know.
        if (!words.empty())
            throw std::runtime_error(steps[index].where + ": a restart can be `killed` or `fresh`");
        first = index + 1;
    }
    stretches.push_back({steps.first(first), steps.subspan(first)});
    return stretches;
}

void recall(Journey& journey, const fs::path& file)
{
    // In the first stretch of a new folder there is no such file; the loop then reads nothing.
    std::ifstream stream(file);
    for (std::string name, value; stream >> std::quoted(name) >> std::quoted(value);)
        journey.remembered[name] = value;
}

void handOn(const Journey& journey, const fs::path& file)
{
    std::ofstream stream(file);
    // Quoted, so that names and values with spaces come back whole in `recall`.
    for (const auto& [name, value] : journey.remembered)
        stream << std::quoted(name) << ' ' << std::quoted(value) << '\n';
}

bool isLasting(const Step& step)
{
    // Words such as `restart` that are no verb count as not lasting.
    const Verb* verb = Register<Verb>::find(step.words.peek().text);
    return verb && verb->lasting;
}

// Says what went wrong with the step, if anything does.
bool attempt(Journey& journey, const Step& step, const std::function<void()>& work)
{
    currentPlace = step.where.c_str();
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n  in: {}\n{}\n", step.where, failure.what(), step.words.text(),
                   journey.situation());
        journey.screenshot("failure");
        return false;
    }
}

bool tryStep(Journey& journey, const Step& step)
{
    return attempt(journey, step, [&] { journey.perform(step); });
}

bool trySteps(Journey& journey, std::span<const Step> steps);

bool tryConditional(Journey& journey, const Step& head, std::span<const Step> body)
{
    // The body can run 1000 times, in rounds 0 to 999. If the condition still holds when asked in
    // round 1000, the loop fails.
    constexpr int mostRounds = 1000;
    Words words = head.words;
    const bool repeats = words.take() == "while";
    Condition condition(journey, words);
    // An `if` leaves after round 0, a `while` only when its condition no longer holds or something
    // fails.
    for (int round = 0; round == 0 || repeats; ++round) {
        bool holds = false;
        const auto ask = [&] {
            holds = condition.holds();
            if (holds && round == mostRounds)
                throw std::runtime_error("this loop does not end");
        };
        // The condition is asked inside `attempt`, so an exception from it is reported at the
        // head. Steps of the body report their own failures.
        if (!attempt(journey, head, ask) || (holds && !trySteps(journey, body)))
            return false;
        if (!holds)
            break;
    }
    return true;
}

bool trySteps(Journey& journey, std::span<const Step> steps)
{
    // Moves past the step and its body together. For an `if` with a body of 2, the next step is
    // the one at index 3. The length must therefore include the bodies nested within.
    for (; !steps.empty(); steps = steps.subspan(1 + steps.front().bodyLength)) {
        const Step& step = steps.front();
        const bool conditional = step.words.nextIs("if") || step.words.nextIs("while");
        if (!(conditional ? tryConditional(journey, step, steps.subspan(1, step.bodyLength)) : tryStep(journey, step)))
            return false;
    }
    return true;
}

bool playStretch(const Stretch& stretch, const PlayOptions& options, const fs::path& scratch)
{
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS})
        std::signal(signal, reportCrash);

    Journey journey(options, scratch / "user");
    // Comes before any step, so that the lasting ones can already use the remembered names.
    recall(journey, scratch / "remembered");
    if (options.begin)
        options.begin(journey);
    for (const Step& step : stretch.earlier)
        if (isLasting(step) && !tryStep(journey, step))
            return false;
    if (!trySteps(journey, stretch.steps))
        return false;
    if (options.end)
        options.end(journey);
    // Reached only when all steps have passed, and before the kill below, so the next stretch gets
    // the names either way.
    handOn(journey, scratch / "remembered");

    // Ends at once without destructors or exit handlers, so the game does not get to quit in
    // order. The code 0 tells the parent that the stretch passed.
    if (stretch.killed)
        std::_Exit(0);
    // Quitting can log errors too, so the log is checked once more afterwards.
    journey.sandbox.stop();
    try {
        journey.checkLog();
    } catch (const std::exception& failure) {
        throw std::runtime_error(fmt::format("{}: on quitting after this, {}", currentPlace, failure.what()));
    }
    return true;
}

} // namespace

bool runInFreshProcess(const std::function<bool()>& work)
{
    // Output still in the buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        // The child is killed if its parent dies first, so no game is left running alone.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        bool passed = false;
        try {
            passed = work();
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
        }
        // Leaves the stack alone: what is on it belongs to the parent.
        std::exit(passed ? 0 : 1);
    }
    int status = 0;
    // Only an exit with code 0 passes. A crash ends by signal, so `WIFEXITED` is false and the
    // stretch fails.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool playJourney(const fs::path& file, const PlayOptions& options)
{
    try {
        const std::vector<Step> steps = readJourney(file);
        // Filled only when no user folder is given. It lives out here so that the folder lasts
        // through all stretches.
        std::optional<ScratchFolder> scratch;
        const fs::path folder = options.userFolder.empty() ? scratch.emplace().path() : options.userFolder;
        fs::create_directories(folder);
        // All restarts are read before the first stretch is played, so a wrong word in the last
        // one fails the journey at once.
        for (const Stretch& stretch : stretchesOf(steps)) {
            if (!runInFreshProcess([&] { return playStretch(stretch, options, folder); }))
                return false;
            // Done here in the parent, after the child has ended. Only the save goes; the
            // remembered names lie beside it and stay.
            if (stretch.erasesSave)
                fs::remove_all(folder / "user");
        }
        return true;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return false;
    }
}

} // namespace dev
