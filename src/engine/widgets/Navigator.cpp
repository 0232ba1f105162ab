/*
 * Keeps the one selected object and moves it in steps. Each frame Navigator::update() turns the
 * tilt into at most one step, step() picks the cheapest reachable button on a new Page, and
 * Focus::select() swaps the selection and tells both objects. The selection is shared by the whole
 * program, so Focus and Navigator act on the same one.
 */
#include "engine/widgets/Navigator.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Callbacks.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Page.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

// Real seconds.
constexpr float firstRepeat = 0.4f;
constexpr float laterRepeats = 0.12f;
constexpr float leastTilt = 0.5f;

Ref<SceneObject> selection;
// A count and not a flag, because a callback may call select() again, and the inner call must not
// end the outer change.
int changesUnderWay = 0;

// Low for a near button that is in line with the selected one; infinite for one that does not lie that way.
float costOfStep(Rect from, Rect to, Vec2 direction)
{
    constexpr float steepestStep = 1.5f;
    constexpr float outOfLineCost = 3;
    constexpr float offCenterCost = 0.1f;
    const Vec2 along{std::abs(direction.x), std::abs(direction.y)};
    const Vec2 across{along.y, along.x};
    const Vec2 between = to.center() - from.center();
    // The distance between centers at which the two rectangles would just touch, on each axis.
    const Vec2 touching = (from.size() + to.size()) / 2;
    const float ahead = dot(between, direction);
    const float aside = std::abs(dot(between, across));
    const float outOfLine = std::max(aside - dot(touching, across), 0.f);
    // For two 100 by 40 buttons, with the other 120 to the right and 60 up, a step right has ahead
    // 120, aside 60 and outOfLine 20. That is within 180, so the cost is 20 + 3 * 20 + 0.1 * 180 =
    // 98.
    if (ahead < dot(touching, along) / 2 || outOfLine > ahead * steepestStep)
        return infinity;
    return std::max(ahead - dot(touching, along), 0.f) + outOfLineCost * outOfLine + offCenterCost * (aside + ahead);
}

bool isReachable(const Page& page, const SceneObject& object)
{
    const auto item = std::ranges::find(page.items(), &object, &PageItem::object);
    // An object that the page does not show counts as unreachable.
    return item != page.items().end() && page.isUncovered(*item);
}

void step(Vec2 direction)
{
    const Ref<Button> current = selection->get<Button>();
    if (!current || !current->navigable || !current->get<Widget>())
        return;
    const Page page;
    const Rect from = current->get<Widget>()->screenRect();
    // From under a panel that has opened over it, the selection comes out at the nearest button, wherever that is.
    const bool buried = !isReachable(page, *selection);

    SceneObject* best = nullptr;
    float lowestCost = infinity;
    for (const PageItem& item : page.items()) {
        const Button* button = item.parts.button;
        if (!button || item.object == selection.get() || !button->navigable || !button->isInteractable())
            continue;
        const Rect to = item.parts.widget->screenRect();
        const float cost = buried ? distance(from.center(), to.center()) : costOfStep(from, to, direction);
        // The cost is compared first, so the hit tests run only for a button that would win. An
        // infinite cost never passes, and a tie keeps the earlier item.
        if (cost < lowestCost && page.isUncovered(item)) {
            best = item.object;
            lowestCost = cost;
        }
    }
    if (best)
        Focus::select(best);
}

} // namespace

Ref<SceneObject> Focus::selected()
{
    return selection;
}

void Focus::select(Ref<SceneObject> object)
{
    if (object == selection)
        return;
    ++changesUnderWay;
    // The selection is already empty while the old object hears of it, so its callback does not
    // find itself still selected.
    if (const Ref<SceneObject> old = std::exchange(selection, nullptr))
        Callbacks::toEnabled(*old, Callbacks::deselect);
    selection = object;
    if (object)
        Callbacks::toEnabled(*object, Callbacks::select);
    --changesUnderWay;
}

bool Focus::isChanging()
{
    return changesUnderWay > 0;
}

void Navigator::update()
{
    if (selection && !selection->isActive())
        selection = nullptr;
    // Read even with nothing selected, so that a tilt begun earlier counts as held and not as
    // fresh.
    const Vec2 direction = readStep();
    if (selection && direction != Vec2{})
        step(direction);
    // The selection is tested again because callbacks run by the step may have changed it. A
    // Button must be reachable to be submitted; other objects need not be.
    if (selection && Input::pressed("UISubmit") && (!selection->get<Button>() || isReachable(Page(), *selection)))
        Callbacks::toEnabled(*selection, Callbacks::submit);
}

Vec2 Navigator::readStep()
{
    const Vec2 tilt{Input::axis("UIHorizontal"), Input::axis("UIVertical")};
    Vec2 direction;
    // The stronger axis wins and a tie goes to the vertical one: (0.6, 0.3) steps right.
    if (tilt.length() >= leastTilt)
        direction = std::abs(tilt.x) > std::abs(tilt.y) ? Vec2{sign(tilt.x), 0} : Vec2{0, sign(tilt.y)};
    // Letting go is a change too, so the next tilt is fresh again. A tilt held from 0 s steps at
    // about 0, 0.4, 0.52 and 0.64 s.
    const bool fresh = std::exchange(heldDirection, direction) != direction;
    if (!fresh && Time::realNow() < nextRepeat)
        return {};
    nextRepeat = Time::realNow() + (fresh ? firstRepeat : laterRepeats);
    return direction;
}

} // namespace engine
