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
}

float clearOfNotifications::clearance(const Rect& rest, bool top, float gap)
{
    float move = 0;
    for (const Ref<clearOfNotifications>& kept : marked) {
        if (!kept || !kept->isActiveAndEnabled())
            continue;
        const auto widget = kept->get<Widget>();
        if (!widget)
            continue;
        const Rect over = widget->screenRect();
        const Rect near{rest.min - Vec2{0, gap}, rest.max + Vec2{0, gap}};
        if (!overlap(over, near))
            continue;
        move = top ? std::min(move, over.min.y - gap - rest.max.y) : std::max(move, over.max.y + gap - rest.min.y);
    }
    return move;
}

void clearOfNotifications::onEnable()
{
    marked.emplace_back(*this);
}

void clearOfNotifications::onDisable()
{
    std::erase_if(marked, [&](const Ref<clearOfNotifications>& other) { return !other || other.get() == this; });
}
