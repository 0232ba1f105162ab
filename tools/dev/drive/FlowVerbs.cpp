// Settings, scenes, waiting, expecting and reporting.

#include "dev/Arguments.h"
#include "dev/drive/Condition.h"
#include "engine/core/Random.h"
#include "engine/host/Screen.h"

namespace dev {
namespace {

// For `wait until` without a `timeout` of its own.
constexpr float defaultTimeout = 30;

// Uneven frames are half as long again or half as short at most, and as long as the rate's on average.
void setFrameRate(Journey& journey, Words& words)
{
    constexpr double unevenness = 0.5;
    // Rates below 1 count as 1, so a frame lasts a second at most; `fps 50` gives 0.02.
    journey.sandbox.frameLength = 1.0 / std::max(words.takeNumber(), 1.f);
    journey.sandbox.unevenness = words.accept("uneven") ? unevenness : 0;
}

void resize(Journey&, Words& words)
{
    const Size size = Size::parse(words.take());
    Screen::resize(size.width, size.height);
}

void allow(Journey& journey, Words& words)
{
    // A reference, since the pattern must land in the journey's own list, where it joins the
    // earlier ones.
    auto& patterns = words.accept("fault") ? journey.allowedFaults : journey.allowedErrors;
    patterns.push_back(words.take());
}

void load(Journey& journey, Words& words)
{
    // A word ending in .yaml is a path from the project folder; any other goes to adoptFile as it
    // stands.
    const std::string word = words.take();
    journey.sandbox.load(adoptFile("scenes", word.ends_with(".yaml") ? (projectFolder() / word).string() : word));
}

void wait(Journey& journey, Words& words)
{
    if (words.accept("until")) {
        // Taken before the condition, which uses up all the words that are left.
        const float timeout = words.option("timeout").value_or(defaultTimeout);
        Condition condition(journey, words.takeAll());
        journey.runUntil([&] { return condition.holds(); }, timeout, [&] { return condition.findings(); });
        return;
    }
    const float amount = words.takeNumber();
    const bool inFrames = words.accept("frames") || words.accept("frame");
    // `run` gets seconds: `wait 3 frames` with frames of 0.05 becomes 0.15.
    journey.run(inFrames ? amount * static_cast<float>(journey.sandbox.frameLength) : amount);
}

void expect(Journey& journey, Words& words)
{
    const float seconds = words.option("for").value_or(0);
    Condition condition(journey, words.takeAll());
    // The condition must hold before the first frame and after each one. `for 1` with frames of
    // 0.05 runs 20 frames and checks 21 times; without `for` it checks once and runs none. The
    // first check that fails leaves the loop for the throw.
    for (long frames = std::lround(seconds / journey.sandbox.frameLength); condition.holds(); --frames) {
        if (frames <= 0)
            return;
        journey.frame();
    }
    throw std::runtime_error("expected " + condition.findings());
}

void remember(Journey& journey, Words& words)
{
    const std::string name = words.take();
    if (Register<Probe>::find(name) || !words.accept("="))
        throw std::runtime_error("this reads `remember NAME = VALUE`, with a name that is not that of a probe");
    // Worked out now and kept as text, so later changes in the game do not alter it. Remembering
    // the same name again replaces the value.
    const std::string value = takeValue(journey, words);
    journey.remembered[name] = value;
}

void print(Journey& journey, Words& words)
{
    // Values are joined by single spaces; without any, an empty line is printed.
    std::string line;
    while (!words.empty())
        line.append(line.empty() ? "" : " ").append(takeValue(journey, words));
    fmt::print("{}\n", line);
}

// `clearlog` removes nothing from the log: it only moves the first counted line to the log's
// present end.
const Register<Verb> verbs{
    {"fps", setFrameRate, true},
    {"seed", [](Journey&, Words& words) { Random::seed(toWholeNumber(words.take())); }, true},
    {"resize", resize, true},
    {"allow", allow, true},
    {"boot", [](Journey& journey, Words&) { journey.sandbox.boot(); }},
    {"load", load},
    {"wait", wait},
    {"expect", expect},
    {"remember", remember},
    {"print", print},
    {"clearlog", [](Journey& journey, Words&) { journey.firstCountedLine = journey.sandbox.log.size(); }},
    {"screenshot", [](Journey& journey, Words& words) { journey.screenshot(words.take()); }},
};

} // namespace
} // namespace dev
