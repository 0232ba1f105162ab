#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <functional>
#include <random>

namespace dev {

using namespace engine;

// The checkout that the program was built from.
std::filesystem::path projectFolder();
// Throws when it cannot be read.
std::string readFile(const std::filesystem::path& file);
// With the shell's wildcards; `*` also spans slashes.
bool matchesPattern(const std::string& text, const std::string& pattern);

// A temporary folder that is removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};

// The engine as the tool runs it: silent, seeded, with a fixed step, away from the player's save, and drawing only
// when asked. It keeps the log, and prints nothing of it.
class Sandbox {
public:
    // Without a user folder in the settings, it uses a scratch folder of its own.
    explicit Sandbox(Settings settings);
    ~Sandbox();

    void frame();
    // Real seconds.
    void run(float seconds);
    // Takes one frame. Throws when the scene is unknown or broken.
    void load(const std::string& scene);
    // Starts the game as its program does, and runs until the loader has handed over.
    void boot();
    // Stops the engine as a quit does. The log stays.
    void stop() { running.reset(); }

    Engine& engine() { return *running; }

    double frameLength = 1.0 / 60;
    // As a fraction of the frame length: each frame is longer or shorter by up to that, as a busy machine's are.
    double unevenness = 0;
    std::vector<Log::Line> log;
    // With the wall-clock seconds that the frame took.
    Event<double> afterFrame;

private:
    int loads = 0;
    // Apart from the game's generator, so that uneven frames draw nothing of the game's.
    std::minstd_rand frameLengths;
    std::optional<ScratchFolder> scratch;
    std::optional<Engine> running;
};

// Makes a YAML file from anywhere an item of that content folder, and returns the item's name. Any other word is
// returned as it is.
std::string adoptFile(std::string_view folder, const std::string& word);
// Stores a whole number as an int, another number, nan, inf or -inf as a float, and the rest as text.
void presetSaveKey(std::string_view key, std::string_view value);

} // namespace dev
