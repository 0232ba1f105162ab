// A scene or a template file, whatever it holds. Reading it either builds objects or throws a ContentError that says
// what is wrong; what it builds then loads and runs for a few frames.

#include "engine/content/Content.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"

#include <cstdlib>
#include <filesystem>

namespace {

using namespace engine;

constexpr double frameTime = 1.0 / 60;

Settings settings()
{
    std::string folder = std::filesystem::temp_directory_path() / "quellium-fuzz-XXXXXX";
    if (!mkdtemp(folder.data()))
        std::abort();
    return {.title = "Quellium",
            .userFolder = folder,
            .display = Settings::Display::none,
            .sound = Settings::Sound::none,
            .seed = 1,
            .logToConsole = false};
}

Engine& running()
{
    static Engine engine(settings());
    return engine;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Engine& engine = running();
    if (size == 0)
        return 0;
    std::string text(data + 1, data + size);
    if (data[0] % 2) {
        Content::addFile("templates/fuzzed.yaml", std::move(text));
        Content::addFile("scenes/fuzzed.yaml", "objects:\n  - {use: fuzzed}\n  - {use: fuzzed, name: second}\n");
    } else {
        Content::addFile("scenes/fuzzed.yaml", std::move(text));
    }
    try {
        Scenes::build("fuzzed");
    } catch (const ContentError&) {
        Template::releaseAll();
        return 0;
    }
    Scenes::load("fuzzed");
    for (int frame = 0; frame < 3; ++frame)
        engine.frame(frameTime);
    Scenes::reset();
    Template::releaseAll();
    return 0;
}
