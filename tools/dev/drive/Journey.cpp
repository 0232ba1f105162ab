/*
 * Plays the steps of a script against the game and turns bad lines in its log into exceptions.
 * `perform` hands a step's words to its verb, which plays frames through `frame`, `run` or
 * `runUntil`; all of them end in `frame`, so the log is checked after each one. The log only has
 * to be read onwards from two separate marks, one for errors and one for level seeds. Whoever
 * catches the exception can add `situation` and a screenshot.
 */
#include "dev/drive/Journey.h"

#include "dev/drive/Targets.h"
#include "dev/shot/ContactSheet.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "planet/terrain/terrainGenerator.h"

namespace dev {
namespace {

constexpr std::size_t shownLogLines = 12;

std::vector<std::string> expectedErrors()
{
    const std::string text = readFile(projectFolder() / "tests/journeys/expected-errors.txt");
    std::vector<std::string> patterns;
    // Blank lines are skipped, and so are those whose very first character is `#`. A `#` after
    // spaces is part of a pattern.
    for (const std::string_view line : split(text, '\n'))
        if (!trimmed(line).empty() && !line.starts_with('#'))
            patterns.emplace_back(trimmed(line));
    return patterns;
}

bool isAllowed(const std::string& text, const std::vector<std::string>& patterns)
{
    return std::ranges::any_of(patterns, [&](const std::string& pattern) { return holdsPattern(text, pattern); });
}

Settings settingsFor(const PlayOptions& options, const std::filesystem::path& userFolder)
{
    // Pictures need something drawn, so a shot folder turns the offscreen display on even when
    // `needsDisplay` is false.
    const bool draws = options.needsDisplay || !options.shotFolder.empty();
    return {.userFolder = userFolder,
            .display = draws ? Settings::Display::offscreen : Settings::Display::none,
            .seed = options.seed};
}

} // namespace

bool holdsPattern(std::string_view text, std::string_view pattern)
{
    for (const std::string_view piece : split(pattern, '*')) {
        // Each piece is looked for only after the end of the one before. In "dock at 3 of 5",
        // `at*5` finds "at" and then "5" in the rest, while `5*at` fails. The ends are not tied
        // down, so text before and after does not matter.
        const std::size_t found = text.find(piece);
        if (found == text.npos)
            return false;
        text.remove_prefix(found + piece.size());
    }
    return true;
}

Journey::Journey(const PlayOptions& options, const std::filesystem::path& userFolder)
    : options(options), sandbox(settingsFor(options, userFolder)), allowedErrors(expectedErrors())
{
    sandbox.frameLength = 1.0 / options.framesPerSecond;
    // Frames that `Hands` plays by itself go through `frame` too. The function keeps `this`, so
    // the journey must stay where it was built.
    hands.nextFrame = [this] { frame(); };
    if (options.reseedsLevels)
        sandbox.afterFrame.add(this, [this](double) { reseedAfterLevel(); });
}

void Journey::reseedAfterLevel()
{
    // The line with which a level seeds the generator from its planet's seed. A story level's seed is the story's own
    // (or 0 when it is loaded without one), whoever plays it; a generated planet's terrain must follow its seed.
    constexpr std::string_view levelSeeded = "RANDOM SEED CALLED FOR TERRAIN GENERATOR: ";
    bool seeded = false;
    // Goes through all new lines even after a match, so several such lines in one frame seed the
    // generator once and are not met again.
    for (; seedCheckedLines < sandbox.log.size(); ++seedCheckedLines)
        seeded = seeded || sandbox.log[seedCheckedLines].text.starts_with(levelSeeded);
    const auto generators = seeded ? Scenes::findAll<terrainGenerator>() : std::vector<Ref<terrainGenerator>>{};
    if (std::ranges::any_of(generators, [](const Ref<terrainGenerator>& level) { return level->staticPlanet; }))
        Random::seed(options.seed);
}

void Journey::perform(const Step& step)
{
    if (options.verbose)
        fmt::print("{:8.2f}  {}\n", Time::realNow(), step.words.text());
    // A copy, because the verb uses its words up, while the step may be played again in a loop and
    // is printed whole on failure.
    Words words = step.words;
    Register<Verb>::find(words.take())->run(*this, words);
    words.expectEnd();
    // Catches what the verb logged after its last frame, or without playing any.
    checkLog();
}

void Journey::checkLog()
{
    while (checkedLines < sandbox.log.size()) {
        // Moves on before the line is judged, so a line that has failed a step is not reported a
        // second time.
        const Log::Line& line = sandbox.log[checkedLines++];
        if (options.verbose)
            fmt::print("          | {}\n", line.text);
        if (line.level == Log::Level::error && !isAllowed(line.text, line.fault ? allowedFaults : allowedErrors))
            throw std::runtime_error(
                fmt::format("the game logged {}: {}", line.fault ? "a fault" : "an error", line.text));
    }
}

std::string Journey::situation() const
{
    std::string text = fmt::format("  after {:.2f} s in the scene '{}'", Time::realNow(), Scenes::current());
    if (const Ref<SceneObject> found = player())
        text += ", the player at " + toText(found->position());
    // Subtracts no more than the size, as the numbers are unsigned: 40 lines start at 28, and 5
    // lines at 0.
    for (std::size_t line = sandbox.log.size() - std::min(sandbox.log.size(), shownLogLines); line < sandbox.log.size();
         ++line)
        text += "\n  | " + sandbox.log[line].text;
    return text;
}

void Journey::screenshot(const std::string& name)
{
    if (options.shotFolder.empty())
        return;
    const std::string file = options.shotFolder / (name + ".png");
    if (!smoothScreenPicture().save(file))
        throw std::runtime_error("cannot write " + file);
    fmt::print("{}\n", file);
}

void Journey::frame()
{
    sandbox.frame();
    hands.frameTaken();
    checkLog();
}

void Journey::run(float seconds)
{
    for (long frames = std::max(std::lround(seconds / sandbox.frameLength), 1L); frames > 0; --frames)
        frame();
}

void Journey::runUntil(const std::function<bool()>& done, float timeout, const std::function<std::string()>& problem)
{
    // Asks before the first frame, so what already holds takes no time. With 1 s at 60 frames per
    // second it asks up to 61 times, the last after frame 60.
    for (long frames = std::lround(timeout / sandbox.frameLength); !done(); --frames) {
        if (frames <= 0)
            throw std::runtime_error(fmt::format("gave up after {} s: {}", timeout, problem()));
        frame();
    }
}

} // namespace dev
