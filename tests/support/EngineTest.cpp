/*
 * Runs an engine inside the test, frame by frame, and gathers its log. The constructor prepares a
 * scratch folder, the log listener and then the engine, and the destructor undoes this in reverse
 * before it judges the faults.
 */
#include "support/EngineTest.h"

#include "engine/content/Content.h"

#include <filesystem>
#include <thread>

namespace {

std::string makeScratchFolder()
{
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // name afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "quellium-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a scratch folder");
    return pattern;
}

} // namespace

EngineTest::EngineTest(Settings given) : userFolder(makeScratchFolder()), settings(std::move(given))
{
    settings.title = "Quellium";
    settings.userFolder = userFolder;
    settings.seed = settings.seed.value_or(1);
    settings.logToConsole = false;
    // Listening starts before the engine does and ends after it has stopped, so faults of both its
    // start and its shutdown count.
    Log::written().add(this, [this](const Log::Line& line) {
        logLines.push_back(line);
        if (line.fault)
            faults.push_back(line.text);
    });
    running.emplace(settings);
}

EngineTest::~EngineTest()
{
    for (const auto& stop : stopListening)
        stop();
    running.reset();
    Log::written().remove(this);
    std::filesystem::remove_all(userFolder);
    EXPECT_THAT(faults, testing::IsEmpty());
}

void EngineTest::step(int frames, double length)
{
    for (int i = 0; i < frames; ++i)
        running->frame(length);
}

void EngineTest::run(double seconds, double length)
{
    // Rounded, as a quotient just below a whole number would otherwise lose a frame: 0.4 s is 24
    // frames.
    step(static_cast<int>(std::lround(seconds / length)), length);
}

bool EngineTest::stepUntil(const std::function<bool()>& happened)
{
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + 20s; !happened() && steady_clock::now() < deadline; step())
        std::this_thread::sleep_for(1ms);
    return happened();
}

void EngineTest::load(const std::string& sceneYaml)
{
    Content::addFile("scenes/test.yaml", sceneYaml);
    loadScene("test");
}

void EngineTest::loadScene(const std::string& name)
{
    Scenes::load(name);
    step();
}

SceneObject& EngineTest::at(std::string_view path)
{
    // For "a/person" the root is "a" and "person" is sought below it. Where several roots share a
    // name, each is tried until one has the rest of the path.
    const std::string_view top = path.substr(0, path.find('/'));
    for (const Ref<SceneObject>& root : Scenes::roots())
        if (root->name() == top)
            if (const Ref<SceneObject> found = top == path ? root : root->find(path.substr(top.size() + 1)))
                return *found;
    throw std::runtime_error(fmt::format("no object at '{}'", path));
}

void EngineTest::restart()
{
    running.reset();
    running.emplace(settings);
}

int EngineTest::logged(std::string_view text) const
{
    return static_cast<int>(std::ranges::count_if(logLines, [&](auto& line) { return contains(line.text, text); }));
}

std::vector<std::string> EngineTest::takeFaults()
{
    return std::exchange(faults, {});
}
