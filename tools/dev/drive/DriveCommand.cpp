/*
 * Plays the journey files named on the command line one after another and turns their outcomes
 * into an exit status. `run` gathers the options into one PlayOptions that the files share, then
 * passes it to playJourney with each file. A journey that returns false does not stop the ones
 * after it, but makes the status 1.
 */
#include "dev/Command.h"
#include "dev/drive/Journey.h"

namespace dev {
namespace {

int run(Arguments& arguments)
{
    const std::optional<std::string> seed = arguments.option("--seed");
    PlayOptions options{
        .verbose = arguments.flag("-v"), .seed = seed ? toWholeNumber(*seed) : 1, .reseedsLevels = seed.has_value()};
    // At least one frame a second, so `--fps 0` gives 1.
    options.framesPerSecond = std::max(arguments.number("--fps", options.framesPerSecond), 1.f);
    const std::optional<std::string> shotFolder = arguments.option("--shots-in");
    const bool takesShots = arguments.flag("--shots");
    options.userFolder = arguments.option("--keep-save").value_or("");
    if (arguments.rest().empty())
        throw std::runtime_error("name a journey");

    int failures = 0;
    for (const std::filesystem::path file : arguments.rest()) {
        // `--shots-in` wins over `--shots` and gives all files the same folder; otherwise the
        // folder follows the file's stem, so it is set anew for each.
        if (shotFolder || takesShots)
            options.shotFolder = shotFolder.value_or(projectFolder() / "build/shots" / file.stem());
        const bool passed = playJourney(file, options);
        fmt::print("{} {}\n", passed ? "passed" : "FAILED", file.string());
        failures += !passed;
    }
    return failures == 0 ? 0 : 1;
}

const Register<Command> command{{"drive",
                                 R"(FILE... [-v] [--shots | --shots-in FOLDER] [--seed N] [--fps N] [--keep-save FOLDER]
    Plays journeys (docs/testing.md). -v prints each step and the log. Screenshots are skipped unless asked for;
    --shots puts them in build/shots/<journey>/. --keep-save plays in FOLDER instead of a scratch folder and leaves
    the save there, so that the game can go on from it with that folder as its data folder.)",
                                 run}};

} // namespace
} // namespace dev
