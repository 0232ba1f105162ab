// What the generator makes of a star-map cell: printed by `system`, and held against the story table by `check`.

#include "dev/Command.h"
#include "dev/Sandbox.h"
#include "dev/check/Check.h"
#include "engine/content/Content.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/names/nameGenerator.h"
#include "space/system/Destination.h"
#include "story/progress/storyManager.h"

namespace dev {
namespace {

struct System {
    std::string name;
    std::vector<Orbit> orbits;
};

// Seeds the shared generator twice, so that the orbits are drawn from the start of the cell's
// sequence, however much of it the name used up. Both helpers are new for each call and carry
// nothing over from an earlier cell.
System systemAt(StarCell cell)
{
    nameGenerator names;
    atmosphereManager climate;
    Random::seed(cell.seed());
    const std::string name = names.getSystemName();
    Random::seed(cell.seed());
    // Keeps the name up to its first space; a name without one stays whole, since substr then
    // takes everything.
    return {name.substr(0, name.find(' ')), drawOrbits(names, climate)};
}

// A planet's name and climate come from the first step on its seed and its colours from the last, so steps that share
// a seed have to agree on all of them.
bool sameWorld(const storyManager::staticPlanet& a, const storyManager::staticPlanet& b)
{
    // Everything is compared exactly, with no tolerance, so even a slight difference in
    // temperature makes two worlds.
    return a.planetName == b.planetName && a.planetTemp == b.planetTemp && a.planetAtmosphere == b.planetAtmosphere &&
           a.planetLivability == b.planetLivability && a.planetWindspeed == b.planetWindspeed &&
           a.wallColor == b.wallColor && a.groundColor == b.groundColor && a.fogColor == b.fogColor;
}

// Checks each step in two stages: first what the table alone can tell, then, for a step that has a
// location, what the generator makes of that cell. Problems are gathered in the findings, so one
// bad step does not hide the next.
void checkStoryTable(Findings& findings)
{
    if (!Content::has("templates", "story/storyTable"))
        return;
    // The template stays in a local because `steps` may refer into its component for the whole
    // loop.
    const Template table = Template::named("story/storyTable");
    const auto& steps = table->get<storyManager>()->getAllStories();
    for (const storyManager::staticPlanet& step : steps) {
        if (!step.station) {
            // The search finds at least the step itself, so `first` can be dereferenced. With
            // seeds 5, 7, 5 the third step is held against the first, while the first two are
            // compared with themselves and pass. Comparing with the first alone is enough to make
            // all that share a seed agree.
            const auto first =
                std::ranges::find(steps, step.seedReplacement, &storyManager::staticPlanet::seedReplacement);
            if (!sameWorld(*first, step))
                findings.error(
                    fmt::format("story/storyTable: step {} shares its planet with step {}, but not its name, "
                                "climate and colours",
                                step.storyId, first->storyId));
            if (step.planetTemp < -100 || step.planetTemp >= 400)
                findings.error(fmt::format("story/storyTable: step {}: {:g} degrees asks for a suit upgrade; a story "
                                           "planet keeps from -100 to below 400",
                                           step.storyId, step.planetTemp));
        }
        // A step without a location has no cell to generate, so only the checks above apply to it.
        if (!step.systemLocation)
            continue;
        const StarCell cell = *step.systemLocation;
        const System system = systemAt(cell);
        const auto report = [&](const std::string& problem) {
            findings.error(fmt::format("story/storyTable: step {}: {}; see `quellium-dev system {} {}`", step.storyId,
                                       problem, cell.x, cell.y));
        };
        const auto isTakenOver = [&](const Orbit& orbit) { return orbit.planet.seed == step.seedReplacement; };
        if (step.systemName != system.name)
            report(fmt::format("its system is called '{}', not '{}'", system.name, step.systemName));
        // Zero counts as a planet's seed here, so a station with 0 is reported as well.
        if (step.station && step.seedReplacement >= 0)
            report("a station needs a negative seed, which no planet has");
        if (!step.station && std::ranges::none_of(system.orbits, isTakenOver))
            report(fmt::format("no planet of its system has the seed {}", step.seedReplacement));
    }
}

// The count of words is checked before the sandbox is set up, and the sandbox stays alive until
// the system has been generated and printed.
int printSystem(Arguments& arguments)
{
    const std::vector<std::string> words = arguments.rest();
    if (words.size() != 2)
        throw std::runtime_error("give the x and y of a cell");
    const StarCell cell{toWholeNumber(words[0]), toWholeNumber(words[1])};
    const Sandbox sandbox({.display = Settings::Display::none});
    const System system = systemAt(cell);
    fmt::print("{} (seed {})\n", system.name, cell.seed());
    for (const auto& [planet, angle, hasStation] : system.orbits)
        fmt::print("  {:<11} seed {:<10} {:5.0f} degrees  atmosphere {:3.0f}%  angle {:4}{}\n", planet.name,
                   planet.seed, planet.temp, planet.density, angle, hasStation ? "  station" : "");
    return 0;
}

// The functions above are local to this file; the check and the command are reached through these
// two entries.
const Register<Check> check{{"story table", checkStoryTable}};
const Register<Command> command{
    {"system",
     "X Y\n"
     "  Prints the solar system of a star-map cell as generated, before the story takes a planet over.",
     printSystem}};

} // namespace
} // namespace dev
