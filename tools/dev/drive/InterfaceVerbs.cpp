// Reading the screen, and pressing its buttons with each device.

#include "dev/Arguments.h"
#include "dev/drive/Journey.h"
#include "dev/drive/Targets.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Inspect.h"
#include "engine/widgets/Widget.h"

#include <fmt/ranges.h>

namespace dev {
namespace {

constexpr float appearanceTimeout = 10;
// A move takes at least three frames, one in `awaitButton` and two in `press`, so 200 moves last
// at least 10 s at 60 frames per second.
constexpr int mostFocusMoves = 200;

struct FocusMove {
    const char* control;
    Vec2 direction;
};

// The directions are in the screen coordinates of `focusRect` and `Inspect::buttonPoint`. Order
// matters: when moves cost the same, `min_element` takes the earliest.
constexpr FocusMove focusMoves[] = {
    {"-UIVertical", {0, -1}}, {"UIVertical", {0, 1}}, {"UIHorizontal", {1, 0}}, {"-UIHorizontal", {-1, 0}}};

// Ignores case and line breaks.
bool reads(const std::string& text, const std::string& pattern)
{
    return holdsPattern(toLower(replaceAll(text, "\n", " ")), toLower(pattern));
}

std::optional<Rect> focusRect()
{
    const Ref<SceneObject> selected = Focus::selected();
    // Empty both when nothing is selected and when the selected object has no widget.
    return selected && selected->get<Widget>() ? std::optional(selected->get<Widget>()->screenRect()) : std::nullopt;
}

// Waits until it can be pressed and has stopped sliding.
Vec2 awaitButton(Journey& journey, const std::string& label, float timeout)
{
    std::optional<Vec2> point;
    const auto ready = [&] {
        // Keeps the place seen last time and looks again. A button seen at x = 100, 140 and 141 is
        // ready at the third look. The first look has nothing to compare with, so at least one
        // frame is always played.
        const std::optional<Vec2> before = std::exchange(point, Inspect::buttonPoint(label));
        return point && before && distance(*point, *before) < 2;
    };
    journey.runUntil(ready, timeout, [&] {
        return fmt::format("there is no button '{}' to press, only: {}", label,
                           fmt::join(Inspect::pressableButtons(), "; "));
    });
    // Set for certain here: `runUntil` returns only once `ready` has found a point, and throws
    // otherwise.
    return *point;
}

void press(Journey& journey, const std::string& control)
{
    // Also plays the frame after the release, so that the next press of the same control counts as
    // a new one.
    for (const bool down : {true, false}) {
        journey.hands.set(control, down);
        journey.frame();
    }
}

// Heads for the button, and from a place it has been before takes the way it has tried least.
void moveFocusTo(Journey& journey, const std::string& label, float timeout)
{
    // Counts the presses of each control from each selected object. The names are compared as
    // pointers, which works because they all come from `focusMoves`.
    std::map<std::pair<const SceneObject*, const char*>, int> tries;
    for (int moves = 0; moves < mostFocusMoves; ++moves) {
        // Looked up again before each move, as the button may have moved or gone meanwhile. Each
        // wait has the full timeout.
        const Vec2 goal = awaitButton(journey, label, timeout);
        const std::optional<Rect> rect = focusRect();
        if (rect && rect->contains(goal))
            return;
        // The point of the focused rectangle closest to the goal, so that distance is measured
        // from its edge. With x from 0 to 100, y from 0 to 50 and the goal at 300,20 it is 100,20,
        // which leaves 200,0 to go. Without a rectangle nothing is left to go, and only the tries
        // decide.
        const Vec2 nearest =
            rect ? Vec2{clamp(goal.x, rect->min.x, rect->max.x), clamp(goal.y, rect->min.y, rect->max.y)} : goal;
        const auto cost = [&](const FocusMove& move) {
            // Pairs compare by their first part first, so fewer tries beat a better direction.
            // With 200,0 to go, `UIHorizontal` costs (0, -200) and wins; if the focus stays where
            // it is, it then costs (1, -200) and an untried way comes next.
            return std::pair(tries[{Focus::selected().get(), move.control}], -dot(move.direction, goal - nearest));
        };
        const FocusMove& move = *std::ranges::min_element(focusMoves, {}, cost);
        // Counted before the press, which can move the focus to another object.
        ++tries[{Focus::selected().get(), move.control}];
        press(journey, move.control);
    }
    throw std::runtime_error(
        fmt::format("the focus cannot reach '{}'; it is on {}", label, printValue(Focus::selected())));
}

// A remembered name stands for the label that it holds.
std::string takeLabel(const Journey& journey, Words& words)
{
    const Word word = words.takeWord();
    const auto found = journey.remembered.find(word.text);
    // Quotes keep a label as it is written, even when a name of the same spelling is remembered.
    return word.quoted || found == journey.remembered.end() ? word.text : found->second;
}

void focus(Journey& journey, Words& words)
{
    const float timeout = words.option("timeout").value_or(appearanceTimeout);
    moveFocusTo(journey, takeLabel(journey, words), timeout);
}

void click(Journey& journey, Words& words)
{
    const float timeout = words.option("timeout").value_or(appearanceTimeout);
    const std::string label = takeLabel(journey, words);
    // Here the button is reached by moving the focus and then submitted. In the other cases the
    // pointer goes down and up on its place, with a frame for each.
    if (journey.clicksByFocus || journey.hands.device() == Hands::Device::controller) {
        moveFocusTo(journey, label, timeout);
        return press(journey, "UISubmit");
    }
    journey.hands.pointerDown(awaitButton(journey, label, timeout));
    journey.frame();
    journey.hands.pointerUp();
    journey.frame();
}

std::string isTextVisible(Journey&, Words& words)
{
    const std::string pattern = words.take();
    return printValue(std::ranges::any_of(Inspect::visibleTexts(), [&](auto& text) { return reads(text, pattern); }));
}

std::string hasFocus(Journey&, Words& words)
{
    const std::optional<Vec2> point = Inspect::buttonPoint(words.take());
    // Compares places, not objects: the button has the focus if its point lies in the focused
    // rectangle. A missing button or focus gives false rather than a failure.
    return printValue(point && focusRect() && focusRect()->contains(*point));
}

// What the screen's canvases show in front of what is seen of a widget, or over a point; "none" when nothing.
std::string coveringOf(Journey& journey, Words& words)
{
    std::string place = words.take();
    if (const auto found = journey.remembered.find(place); found != journey.remembered.end())
        place = found->second;
    // Two numbers are a point on the screen, and are never looked up as an object.
    const Ref<SceneObject> object = toNumbers(place).size() == 2 ? nullptr : Target(place).object();
    const Ref<Widget> widget = object ? object->get<Widget>() : nullptr;
    std::vector<std::string> paths;
    if (!widget) {
        const Vec2 point = screenPoint(place);
        // A rectangle without size, as both corners are the point.
        paths = Inspect::drawnOver({point, point});
    } else if (const std::optional<Rect> seen = Inspect::seenRect(*object)) {
        paths = Inspect::drawnOver(*seen, object.get());
    }
    // Also "none" when nothing of the widget itself is seen, since `paths` then stays empty.
    return paths.empty() ? "none" : fmt::format("{}", fmt::join(paths, "; "));
}

const Register<Verb> verbs{{"click", click}, {"focus", focus}};

const Register<Probe> probes{
    {"text", isTextVisible},
    {"texts", [](Journey&, Words&) { return printValue(Inspect::visibleTexts()); }},
    {"button", [](Journey&, Words& words) { return printValue(Inspect::buttonPoint(words.take()).has_value()); }},
    {"buttons", [](Journey&, Words&) { return printValue(Inspect::pressableButtons()); }},
    {"focused", hasFocus},
    {"covered", coveringOf},
    {"selection", [](Journey&, Words&) { return printValue(Focus::selected()); }},
};

} // namespace
} // namespace dev
