// The values that conditions can ask for.

#include "dev/drive/Journey.h"
#include "dev/drive/Targets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"

#include <fmt/ranges.h>

namespace dev {
namespace {

// The store tells a key's kind only by ignoring the fallback.
std::string savedValue(Journey&, Words& words)
{
    const std::string key = words.take();
    // An int key ignores both fallbacks and answers the same twice. For a key that holds no int
    // the answers are 0 and 1, so they differ and the next kind is tried.
    if (Preferences::getInt(key, 0) == Preferences::getInt(key, 1))
        return printValue(Preferences::getInt(key));
    if (Preferences::getFloat(key, 0) == Preferences::getFloat(key, 1))
        return printValue(Preferences::getFloat(key));
    // What is neither int nor float is read as a string. A key that was never saved also ends up
    // here and reads as 0.
    return Preferences::getString(key, "0");
}

std::string logCount(Journey& journey, Words& words)
{
    const std::string pattern = words.take();
    const auto& log = journey.sandbox.log;
    // Lines before firstCountedLine are passed over: with 10 lines and a first counted line of 7,
    // only the last 3 are tested. A line counts once, however often the pattern occurs in it.
    // firstCountedLine must not exceed the size of the log.
    return std::to_string(std::count_if(log.begin() + journey.firstCountedLine, log.end(),
                                        [&](const Log::Line& line) { return holdsPattern(line.text, pattern); }));
}

Vec3 takePosition(Journey& journey, Words& words)
{
    const std::string word = words.take();
    // A remembered word wins over an object of the same name, and what was stored under it becomes
    // the target.
    return Target(journey.remembered.contains(word) ? journey.remembered[word] : word).position();
}

// The axis is a template argument, so that each instance is a plain function that fits the
// register.
template <float Vec3::*axis>
std::string coordinate(Journey& journey, Words& words)
{
    return toText(takePosition(journey, words).*axis);
}

template <float Vec3::*axis>
std::string angle(Journey&, Words& words)
{
    // Given as the turn away from 0, not as the raw Euler angle.
    return toText(deltaAngle(0, objectNamed(words.take()).eulerAngles().*axis));
}

std::string distanceBetween(Journey& journey, Words& words)
{
    // C++ leaves the order of evaluating arguments open, so the first place is taken in a
    // statement of its own and the words are read from left to right.
    const Vec3 from = takePosition(journey, words);
    return toText(distance(from, takePosition(journey, words)));
}

// A probe's own name is already gone from the words, so the first one left is its argument.
// `exists` searches with Search::all and `active` with the default, so the two can differ for the
// same object.
const Register<Probe> probes{
    {"scene", [](Journey&, Words&) { return Scenes::current(); }},
    {"save", savedValue},
    {"saved", [](Journey&, Words& words) { return printValue(Preferences::has(words.take())); }},
    {"log", logCount},
    {"field", [](Journey&, Words& words) { return Field::take(words).print(); }},
    {"enabled",
     [](Journey&, Words& words) {
         // Taken before the call, because both takes inside one argument list could run in either
         // order and swap the object with the component.
         const std::string object = words.take();
         return printValue(componentNamed(object, words.take()).isEnabled());
     }},
    {"exists", [](Journey&, Words& words) { return printValue(!objectsNamed(words.take(), Search::all).empty()); }},
    {"active", [](Journey&, Words& words) { return printValue(!objectsNamed(words.take()).empty()); }},
    {"count", [](Journey&, Words& words) { return printValue(countOf(objectsNamed(words.take()))); }},
    {"position", [](Journey& journey, Words& words) { return toText(takePosition(journey, words)); }},
    {"x", coordinate<&Vec3::x>},
    {"y", coordinate<&Vec3::y>},
    {"z", coordinate<&Vec3::z>},
    {"pitch", angle<&Vec3::x>},
    {"yaw", angle<&Vec3::y>},
    {"roll", angle<&Vec3::z>},
    {"distance", distanceBetween},
    {"time", [](Journey&, Words&) { return toText(Time::now()); }},
    // The game's generator is copied, so that looking draws nothing.
    {"nextdraw", [](Journey&, Words&) { return toText(RandomStream(Random::global()).value()); }},
    {"sounds", [](Journey&, Words&) { return fmt::format("{}", fmt::join(AudioSource::soundingClips(), " ")); }},
    {"timescale", [](Journey&, Words&) { return toText(Time::scale()); }},
    {"lookinput", [](Journey& journey, Words&) { return toText(journey.hands.lastLook().length()); }},
    {"captured", [](Journey&, Words&) { return printValue(Screen::isMouseCaptured()); }},
    {"framecap", [](Journey&, Words&) { return printValue(Application::targetFrameRate()); }},
    {"fullscreen", [](Journey&, Words&) { return printValue(Screen::isFullScreen()); }},
    {"quitting", [](Journey&, Words&) { return printValue(Application::isQuitRequested()); }},
};

} // namespace
} // namespace dev
