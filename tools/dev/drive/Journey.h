#pragma once

#include "dev/Registry.h"
#include "dev/Sandbox.h"
#include "dev/drive/Hands.h"
#include "dev/drive/Script.h"

namespace dev {

class Journey;

// The first word of a step. It takes its words, runs frames through the journey, and throws to fail it.
//     const Register<Verb> verbs{{"dock", dock}};
struct Verb {
    std::string_view name;
    void (*run)(Journey& journey, Words& words);
    // A setting, which is run again after a restart.
    bool lasting = false;
};

// A value that conditions can ask for, as text: "true", "3.5", "[1, 2, 3]" or "menu".
//     const Register<Probe> probes{{"chunks", [](Journey&, Words&) { return toText(chunksManager::chunks); }}};
struct Probe {
    std::string_view name;
    std::string (*read)(Journey& journey, Words& words);
};

// Thrown for what is not there at the moment. While a journey waits, that only means "not yet".
struct Missing : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PlayOptions {
    // Empty: screenshots are skipped.
    std::filesystem::path shotFolder;
    bool needsDisplay = false;
    bool verbose = false;
    int seed = 1;
    // Given on the command line: once a story level has seeded the game's generator from the story's seed, it is seeded
    // again with `seed`, so that play there draws differently for each seed. A generated planet keeps its own.
    bool reseedsLevels = false;
    float framesPerSecond = 60;
    // Empty: a scratch folder that goes with the journey. Else the save is kept there, to be played on.
    std::filesystem::path userFolder;
    // Called in each process of the journey: before its first step, and after its last.
    std::function<void(Journey&)> begin;
    std::function<void(Journey&)> end;
};

// One run of the game under a script, from a start to a restart or to the end.
class Journey {
public:
    Journey(const PlayOptions& options, const std::filesystem::path& userFolder);

    void perform(const Step& step);
    // Throws if the game has logged a fault, or an error that is not allowed.
    void checkLog();
    // The scene, the player's place and the end of the log.
    std::string situation() const;
    void screenshot(const std::string& name);

    void frame();
    // Real seconds, and at least one frame.
    void run(float seconds);
    // Runs frames until `done` says so. Fails after `timeout` real seconds, with the text of `problem`.
    void runUntil(const std::function<bool()>& done, float timeout, const std::function<std::string()>& problem);

    const PlayOptions& options;
    Sandbox sandbox;
    Hands hands;
    // Whether the keyboard reaches buttons by moving the focus, without the mouse.
    bool clicksByFocus = false;
    std::map<std::string, std::string> remembered;
    // Fights begun so far, from which each draws its aim afresh.
    unsigned fightsBegun = 0;
    // An error line is allowed if it holds one of these; `*` stands for any text. Only `allowedFaults` excuse a fault.
    std::vector<std::string> allowedErrors;
    std::vector<std::string> allowedFaults;
    // The `log` probe counts from this line.
    std::size_t firstCountedLine = 0;

private:
    void reseedAfterLevel();

    std::size_t checkedLines = 0;
    std::size_t seedCheckedLines = 0;
};

// Whether `text` holds the pieces of `pattern` between its `*`s, in order.
bool holdsPattern(std::string_view text, std::string_view pattern);

// Plays a journey, each stretch between restarts in a fresh process. Prints why it failed, if it did.
bool playJourney(const std::filesystem::path& file, const PlayOptions& options);
// Runs `work` in a copy of this process, which has not started the engine, so that the game's statics are fresh.
bool runInFreshProcess(const std::function<bool()>& work);

} // namespace dev
