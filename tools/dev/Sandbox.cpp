/*
 * Runs the engine for a command-line tool, one fixed step at a time, and offers the file helpers
 * that go with it. The constructor overrides some of the caller's settings, starts listening to
 * the log, starts the engine and counts scene loads. Everything that advances the game goes
 * through the single-frame method, which also tells its listeners how long the frame took. Loading
 * compares the load count and the log around one such frame to see whether it worked, and booting
 * is a load followed by frames until the loader is done.
 */
#include "dev/Sandbox.h"

#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/host/UserFolders.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "foundation/persistence/sceneObjectsManager.h"

#include <fnmatch.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <limits>
#include <sstream>

namespace dev {
namespace {

constexpr const char* title = "Quellium";
constexpr const char* firstScene = "loader";
constexpr float longestBoot = 60;

} // namespace

std::filesystem::path projectFolder()
{
    // canonical() resolves symbolic links, so the parent is that of the real content folder, and
    // it throws when that folder does not exist.
    return std::filesystem::canonical(defaultContentFolder(title)).parent_path();
}

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    // Opening a directory for reading can succeed on Linux, so the stream's state alone would not
    // catch one.
    if (!stream || std::filesystem::is_directory(file))
        throw std::runtime_error("cannot read " + file.string());
    return (std::ostringstream() << stream.rdbuf()).str();
}

bool matchesPattern(const std::string& text, const std::string& pattern)
{
    return fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
}

ScratchFolder::ScratchFolder()
{
    // mkdtemp writes the final name over the six X's in place, so this has to be a writable
    // string; afterwards it holds the path to keep.
    std::string pattern = std::filesystem::temp_directory_path() / "quellium-dev-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    folder = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // Taking an error code keeps remove_all from throwing file system errors out of a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

Sandbox::Sandbox(Settings settings)
{
    settings.title = title;
    settings.sound = Settings::Sound::none;
    settings.seed = settings.seed.value_or(1);
    settings.logToConsole = false;
    if (settings.userFolder.empty())
        settings.userFolder = scratch.emplace().path();

    // Added before the engine exists, so that what it logs while starting is kept as well.
    Log::written().add(this, [this](const Log::Line& line) { log.push_back(line); });
    try {
        running.emplace(std::move(settings));
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the listener has to be
        // removed here or it would go on pointing at a dead object.
        Log::written().remove(this);
        throw;
    }
    running->setDrawing(false);
    Scenes::loaded().add(this, [this](const std::string&, LoadMode) { ++loads; });
    // There is no save to keep, so a signal may end the tool at once.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

Sandbox::~Sandbox()
{
    // The engine stops while the log listener is still in place, so lines written during the
    // shutdown are recorded.
    stop();
    Scenes::loaded().remove(this);
    Log::written().remove(this);
}

void Sandbox::frame()
{
    const auto start = std::chrono::steady_clock::now();
    double length = frameLength;
    // With a length of 1/60 s and an unevenness of 0.5, frames last between 8.3 and 25 ms.
    if (unevenness > 0)
        length *= 1 + unevenness * std::uniform_real_distribution<double>(-1, 1)(frameLengths);
    running->frame(length);
    afterFrame(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void Sandbox::run(float seconds)
{
    // The count comes from the nominal length and is rounded: half a second at 1/60 is 30 frames,
    // however uneven they turn out.
    for (long frames = std::lround(seconds / frameLength); frames > 0; --frames)
        frame();
}

void Sandbox::load(const std::string& scene)
{
    if (!Scenes::exists(scene))
        throw std::runtime_error(unknownName("scene", scene, Scenes::names()));
    // Both are noted before the load, so that the check after the frame sees only what this load
    // did. If no load was counted, the newest line logged since then becomes the error.
    const std::size_t logged = log.size();
    const int loadsBefore = loads;
    Scenes::load(scene);
    frame();
    if (loads == loadsBefore)
        throw std::runtime_error(log.size() > logged ? log.back().text : "cannot load " + scene);
}

void Sandbox::boot()
{
    load(firstScene);
    const float deadline = Time::realNow() + longestBoot;
    // Leaving the loader is not enough: the manager of the lasting objects must exist too. The
    // deadline is in real time, so a start that hangs between frames ends in an error.
    while (Scenes::current() == firstScene || !sceneObjectsManager::objManager) {
        if (Time::realNow() > deadline)
            throw std::runtime_error("the start never gets as far as the objects that outlive scenes");
        frame();
    }
    // Their first runs.
    frame();
}

std::string adoptFile(std::string_view folder, const std::string& word)
{
    if (!word.ends_with(".yaml"))
        return word;
    // "maps/hall.yaml" becomes the item "file-hall"; the folder it came from is dropped, so two
    // files of the same name get the same item name.
    std::string name = "file-" + std::filesystem::path(word).stem().string();
    Content::addFile(fmt::format("{}/{}.yaml", folder, name), readFile(word));
    return name;
}

void presetSaveKey(std::string_view key, std::string_view value)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Whole numbers are tried first, because "3" would parse as a float as well. So "3" is stored
    // as an int, "3.5" as a float and "abc" as text.
    if (int whole = 0; parseNumber(value, whole))
        Preferences::setInt(key, whole);
    else if (float number = 0; parseNumber(value, number))
        Preferences::setFloat(key, number);
    else if (value == "nan")
        Preferences::setFloat(key, std::numeric_limits<float>::quiet_NaN());
    else if (value == "inf" || value == "-inf")
        Preferences::setFloat(key, value == "inf" ? infinity : -infinity);
    else
        Preferences::setString(key, value);
}

} // namespace dev
