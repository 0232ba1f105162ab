#include "dev/Command.h"
#include "dev/drive/Journey.h"

namespace dev {
namespace {

int run(Arguments& arguments)
{
    PlayOptions options{.verbose = arguments.flag("-v"), .seed = arguments.wholeNumber("--seed", 1)};
    options.framesPerSecond = std::max(arguments.number("--fps", options.framesPerSecond), 1.f);
    const std::optional<std::string> shotFolder = arguments.option("--shots-in");
    const bool takesShots = arguments.flag("--shots");
    if (arguments.rest().empty())
        throw std::runtime_error("name a journey");

    int failures = 0;
    for (const std::filesystem::path file : arguments.rest()) {
        if (shotFolder || takesShots)
            options.shotFolder = shotFolder.value_or(projectFolder() / "build/shots" / file.stem());
        const bool passed = playJourney(file, options);
        fmt::print("{} {}\n", passed ? "passed" : "FAILED", file.string());
        failures += !passed;
    }
    return failures == 0 ? 0 : 1;
}

const Register<Command> command{{"drive", R"(FILE... [-v] [--shots | --shots-in FOLDER] [--seed N] [--fps N]
    Plays journeys (docs/testing.md). -v prints each step and the log. Screenshots are skipped unless asked for;
    --shots puts them in build/shots/<journey>/.)",
                                 run}};

} // namespace
} // namespace dev
