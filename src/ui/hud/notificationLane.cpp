#include "ui/hud/notificationLane.h"

#include "engine/host/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Page.h"
#include "engine/widgets/Widget.h"
#include "ui/hud/notificationManager.h"

namespace {

const Registered<notificationLane, clearOfNotifications> registered;

std::vector<Ref<clearOfNotifications>> marked;

// As fast as the bar itself slides in.
constexpr float followRate = 8;
// Half the height of the bar, in its canvas's units.
constexpr float halfBar = 13;

// Where each marked thing that shows stands on the screen.
std::vector<Rect> shownRects()
{
    std::vector<Rect> rects;
    for (const Ref<clearOfNotifications>& kept : marked)
        if (kept && kept->isActiveAndEnabled())
            if (const auto widget = kept->get<Widget>())
                rects.push_back(widget->screenRect());
    return rects;
}

} // namespace

void notificationLane::describe(Type<notificationLane>& type)
{
    type.field("bar", &notificationLane::bar)
        .field("plate", &notificationLane::plate)
        .field("gap", &notificationLane::gap)
        .state("offset", &notificationLane::offset);
}

// In canvas units, how far the lane must carry the bar from its own resting place.
float notificationLane::wanted() const
{
    const auto canvas = get<Widget>()->canvas();
    if (!bar || !plate || !canvas)
        return 0;
    const float scale = canvas->scaleFactor();
    const float middle = Screen::size().y / 2 + bar->restingHeight() * scale;
    const Rect seen = plate->screenRect();
    const Rect rest{{seen.min.x, middle - halfBar * scale}, {seen.max.x, middle + halfBar * scale}};
    return clearOfNotifications::clearance(rest, bar->isAtTop(), gap * scale) / scale;
}

void notificationLane::lateUpdate()
{
    const bool showing = bar && bar->isShowing();
    if (!bar || !bar->get<Widget>()->canvas()->isEnabled()) {
        offset = 0;
    } else {
        // Hidden, the bar belongs past the screen's edge: held beside the box, it would rest behind it and show
        // through.
        const float target = showing ? wanted() : 0;
        // A new text starts from behind whatever it keeps clear of, rather than sliding in across it; something that
        // comes over the bar pushes it along; and once that has gone, or the text has ended, the bar eases back, so
        // that it is never left standing where nothing hides it.
        const bool pushed = showing && std::abs(target) > std::abs(offset) && target * offset >= 0;
        const bool arrived = showing && !wasShowing;
        offset = arrived || pushed ? target : lerp(offset, target, std::min(Time::realDelta() * followRate, 1.f));
    }
    wasShowing = showing;
    get<Widget>()->setAnchoredPosition({0, offset});
    get<Widget>()->setSize(window());
}

// The lane's middle is where it holds the bar, and the bar keeps to the half of the lane on its own edge's side: so a
// lane that reaches as far from its middle each way as from there to the box's inner edge shows all of the bar that is
// out of the box and none that is behind it.
Vec2 notificationLane::window() const
{
    const auto canvas = get<Widget>()->canvas();
    if (!canvas)
        return {};
    const float scale = canvas->scaleFactor();
    const Vec2 whole = Screen::size() * 4 / scale;
    if (!bar || !plate)
        return whole;
    const Rect seen = plate->screenRect();
    const std::optional<float> edge = clearOfNotifications::innerEdge(seen.min.x, seen.max.x, bar->isAtTop());
    if (!edge)
        return whole;
    const float middle = object().position().y;
    // A pixel short of the edge, so that rounding never lets a sliver show over the box.
    const float reach = (bar->isAtTop() ? *edge - middle : middle - *edge) - 1;
    return {whole.x, std::max(reach, 0.f) * 2 / scale};
}

float clearOfNotifications::clearance(const Rect& rest, bool top, float gap)
{
    float move = 0;
    for (const Rect& over : shownRects()) {
        const Rect near{rest.min - Vec2{0, gap}, rest.max + Vec2{0, gap}};
        if (!overlap(over, near))
            continue;
        move = top ? std::min(move, over.min.y - gap - rest.max.y) : std::max(move, over.max.y + gap - rest.min.y);
    }
    return move;
}

std::optional<float> clearOfNotifications::innerEdge(float from, float to, bool top)
{
    const float middle = Screen::size().y / 2;
    std::optional<float> edge;
    for (const Rect& over : shownRects()) {
        if (over.max.x <= from || over.min.x >= to || (over.center().y > middle) != top)
            continue;
        edge = top ? std::min(edge.value_or(over.min.y), over.min.y) : std::max(edge.value_or(over.max.y), over.max.y);
    }
    return edge;
}

void clearOfNotifications::onEnable()
{
    marked.emplace_back(*this);
}

void clearOfNotifications::onDisable()
{
    std::erase_if(marked, [&](const Ref<clearOfNotifications>& other) { return !other || other.get() == this; });
}
