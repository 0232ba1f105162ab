// Random input, for what no script thinks of, and the figures that show whether a long run keeps growing.

#include "dev/drive/Journey.h"
#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Names.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/scene/Codec.h"
#include "engine/scene/Scenes.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <random>

#if defined(__SANITIZE_ADDRESS__)
#define QUELLIUM_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELLIUM_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef QUELLIUM_ADDRESS_SANITIZER
// From the sanitizer's runtime; not every compiler ships the header that declares it.
extern "C" {
std::size_t __sanitizer_get_current_allocated_bytes();
}
#endif

namespace dev {
namespace {

// Keys that no action of the input table names, but a player may press all the same.
constexpr std::array looseKeys{"1", "2", "3", "4", "5", "6", "7", "8", "9", "m", "leftShift", "enter", "backspace"};

constexpr int longestActFrames = 30;

std::vector<std::string> actionsAndDirections()
{
    std::vector<std::string> controls;
    for (const Node::Entry& action : Content::optionalFile("input").entries()) {
        controls.push_back(action.key.text());
        controls.push_back("-" + action.key.text());
    }
    controls.insert(controls.end(), looseKeys.begin(), looseKeys.end());
    return controls;
}

// The first object, from the top, whose place is not a number.
std::optional<std::string> misplaced(const SceneObject& object)
{
    const Vec3 place = object.position();
    if (!std::isfinite(place.x) || !std::isfinite(place.y) || !std::isfinite(place.z))
        return object.path();
    for (int i = 0; i < object.childCount(); ++i)
        if (auto found = misplaced(object.child(i)))
            return found;
    return std::nullopt;
}

class Masher {
public:
    Masher(Journey& journey, unsigned seed) : journey(journey), dice(seed), controls(actionsAndDirections()) {}

    void act()
    {
        const int length = between(1, longestActFrames);
        switch (between(0, 9)) {
        case 0:
        case 1:
        case 2:
            journey.hands.move({signedUnit(), signedUnit()});
            run(length);
            break;
        case 3:
        case 4:
            for (const Vec2 turn = Vec2{signedUnit(), signedUnit()} * 20.0f; length > played; ++played) {
                journey.hands.look(turn);
                tick();
            }
            journey.hands.look({});
            break;
        case 5:
        case 6:
        case 7: {
            const std::string& control = controls[static_cast<std::size_t>(between(0, countOf(controls) - 1))];
            try {
                journey.hands.set(control, true);
            } catch (const std::runtime_error&) {
                // The current device has no way to give that action.
                break;
            }
            run(length);
            journey.hands.set(control, false);
            break;
        }
        case 8:
            try {
                journey.hands.pointerDown({unit() * Screen::width(), unit() * Screen::height()});
            } catch (const std::runtime_error&) {
                // The mouse is captured, so it only looks and shoots.
                break;
            }
            run(between(1, 4));
            journey.hands.pointerUp();
            break;
        default:
            if (between(0, 5) == 0)
                journey.hands.use(static_cast<Hands::Device>(between(0, 2)));
            else if (between(0, 1) == 0)
                DeviceEvents::wheel(static_cast<float>(between(-2, 2)));
            else
                journey.hands.releaseAll();
            tick();
        }
        tick();
        played = 0;
        // A quit is one more button here, and the run goes on.
        if (Application::isQuitRequested())
            Application::cancelQuit();
        for (const Ref<SceneObject>& root : Scenes::roots())
            if (const auto found = misplaced(*root))
                throw std::runtime_error(fmt::format("{} has a position that is not a number", *found));
    }

    // Played so far.
    long frames = 0;

private:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(dice); }
    float unit() { return std::uniform_real_distribution(0.0f, 1.0f)(dice); }
    float signedUnit() { return unit() * 2 - 1; }

    void tick()
    {
        journey.frame();
        ++frames;
    }

    void run(int count)
    {
        for (; played < count; ++played)
            tick();
    }

    Journey& journey;
    std::mt19937 dice;
    std::vector<std::string> controls;
    int played = 0;
};

// mash SECONDS [seed N]: moves, looks, presses actions and keys, taps and switches devices at random.
void mash(Journey& journey, Words& words)
{
    const float seconds = words.takeNumber();
    const auto seed = words.option("seed").value_or(static_cast<float>(journey.options.seed));
    Masher masher(journey, static_cast<unsigned>(seed));
    for (const long frames = std::lround(seconds / journey.sandbox.frameLength); masher.frames < frames;)
        masher.act();
    journey.hands.releaseAll();
    journey.frame();
}

double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// What the program holds in blocks it has asked for and not yet given back. Unlike the resident size this leaves out
// what the allocator keeps for itself: the sanitizer's quarantine of freed blocks and its partly used size classes, or
// the C library's free lists.
double heapMegabytes()
{
#ifdef QUELLIUM_ADDRESS_SANITIZER
    const auto held = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 figures = mallinfo2();
    const auto held = static_cast<double>(figures.uordblks + figures.hblkhd);
#endif
    return held / (1024 * 1024);
}

const Register<Verb> verbs{{"mash", mash}};

const Register<Probe> probes{
    {"rss", [](Journey&, Words&) { return toText(static_cast<float>(residentMegabytes())); }},
    {"heap", [](Journey&, Words&) { return toText(static_cast<float>(heapMegabytes())); }},
    {"entities", [](Journey&, Words&) { return printValue(static_cast<int>(Entity::liveCount())); }},
};

} // namespace
} // namespace dev
