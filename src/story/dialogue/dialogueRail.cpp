/*
 * Decides each frame whether the dialogue box belongs at the top or the foot of the screen, and
 * slides its rail there. Enabled clearOfDialogue components enter themselves in a shared list, and
 * anyOver() tests their screen rectangles against the place that the box would take. lateUpdate()
 * carries the box out, lets moveTo() switch the side once it is out of view, and brings it in
 * again.
 */
#include "story/dialogue/dialogueRail.h"

#include "engine/host/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Page.h"
#include "engine/widgets/Widget.h"
#include "story/dialogue/npcDialogue.h"

namespace {

const Registered<dialogueRail, clearOfDialogue> registered;

std::vector<Ref<clearOfDialogue>> keptClear;

} // namespace

void dialogueRail::describe(Type<dialogueRail>& type)
{
    type.field("box", &dialogueRail::box)
        .field("footAt", &dialogueRail::footAt)
        .field("slideSpeed", &dialogueRail::slideSpeed)
        .state("atFoot", &dialogueRail::atFoot)
        .state("away", &dialogueRail::away);
}

void dialogueRail::onStart()
{
    topAt = get<Widget>()->anchoredPosition();
}

// In screen pixels, where the box stands while it shows.
Rect dialogueRail::place(bool foot) const
{
    const Ref<Canvas> canvas = get<Widget>()->canvas();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    const Vec2 screen = Screen::size();
    const float shown = npcDialogue::shownPosition.y;
    // The shown offset is subtracted at the foot because the rail is upside down there. Were it
    // -100, a footAt.y of 26 at scale 2 would put the middle (26 + 100) * 2 = 252 pixels above the
    // foot.
    const Vec2 middle = foot ? Vec2{screen.x / 2 + footAt.x * scale, (footAt.y - shown) * scale}
                             : Vec2{screen.x / 2 + topAt.x * scale, screen.y + (topAt.y + shown) * scale};
    const Vec2 half = box->size() * scale / 2;
    return {middle - half, middle + half};
}

void dialogueRail::lateUpdate()
{
    if (!box)
        return;
    // If both places are covered, the top is kept.
    const bool foot = clearOfDialogue::anyOver(place(false)) && !clearOfDialogue::anyOver(place(true));
    // The box slides between its shown and hidden places on the rail; carried this far, it is out of view.
    const float out = npcDialogue::hiddenPosition.y - npcDialogue::shownPosition.y;
    const float boxAt = box->object().localPosition().y;
    const bool hiddenByItself = boxAt >= npcDialogue::hiddenPosition.y - 1;
    // The side changes only out of view: either the box has hidden itself, or its own place and
    // the rail's carry together reach the hidden place, give or take a unit.
    if (foot != atFoot && (hiddenByItself || boxAt + away >= npcDialogue::hiddenPosition.y - 1)) {
        moveTo(foot);
        // A box that hid itself needs no carrying in. Otherwise `away` is kept, so that the box
        // comes in from the new edge.
        if (hiddenByItself)
            away = 0;
    }
    const float goal = foot == atFoot ? 0 : out;
    const float step = slideSpeed * Time::realDelta();
    // Goes towards the goal by at most one step without passing it: at 900 units a second, a frame
    // of 0.02 seconds moves it 18. Real time is used, so the slide does not depend on the game's
    // clock.
    away = std::clamp(goal, away - step, away + step);
    const Vec2 base = atFoot ? footAt : topAt;
    get<Widget>()->setAnchoredPosition({base.x, base.y + (atFoot ? -away : away)});
}

void dialogueRail::moveTo(bool foot)
{
    atFoot = foot;
    const auto rail = get<Widget>();
    const Vec2 anchor{0.5f, foot ? 0.0f : 1.0f};
    rail->setAnchors(anchor, anchor);
    const float flip = foot ? -1.0f : 1.0f;
    // Turning both cancels out for the box itself, but mirrors its path along the rail. The abs()
    // keeps a repeated call from turning them back.
    for (SceneObject* turned : {&object(), &box->object()}) {
        const Vec3 scale = turned->localScale();
        turned->setLocalScale({scale.x, std::abs(scale.y) * flip, scale.z});
    }
}

bool clearOfDialogue::anyOver(const Rect& place)
{
    return std::ranges::any_of(keptClear, [&](const Ref<clearOfDialogue>& kept) {
        if (!kept || !kept->isActiveAndEnabled())
            return false;
        const auto rect = kept->get<Widget>();
        return rect && overlap(rect->screenRect(), place);
    });
}

void clearOfDialogue::onEnable()
{
    keptClear.emplace_back(*this);
}

void clearOfDialogue::onDisable()
{
    // Entries whose component is gone are dropped along with this one.
    std::erase_if(keptClear, [&](const Ref<clearOfDialogue>& other) { return !other || other.get() == this; });
}
