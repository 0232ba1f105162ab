/*
 * Moves the opacity of curGroup up and then down by a timer, and drops the group once it is clear,
 * which ends the work in update.
 */
#include "ui/prompts/buttonHints.h"

#include "engine/widgets/Widget.h"

namespace {

const Registered<buttonHints> registered;

// Opacity a second.
constexpr float fadeInSpeed = 2;
constexpr float fadeOutSpeed = 1;

} // namespace

void buttonHints::describe(Type<buttonHints>& type)
{
    type.field("canvasGroups", &buttonHints::canvasGroups)
        .field("curGroup", &buttonHints::curGroup)
        .field("fadeTime", &buttonHints::fadeTime)
        .message("setActiveGroup", &buttonHints::setActiveGroup)
        .message("changeFadeTime", &buttonHints::changeFadeTime)
        .message("setCurrentButton", &buttonHints::setCurrentButton);
}

// Does not choose curGroup, so a group made active here stays clear unless it is also the one
// being faded. A number outside the list deactivates them all.
void buttonHints::setActiveGroup(int num)
{
    for (int index = 0; const Ref<CanvasGroup>& group : canvasGroups) {
        group->alpha = 0;
        group->object().setActive(index++ == num);
    }
}

void buttonHints::update()
{
    if (!curGroup)
        return;
    fadeTimer += Time::realDelta();
    // With a fadeTime of 4, a clear group is full after half a second, starts to fade after 4 and
    // is gone at about 5.
    const bool fadingOut = fadeTimer > fadeTime;
    curGroup->alpha = clamp01(curGroup->alpha + (fadingOut ? -fadeOutSpeed : fadeInSpeed) * Time::realDelta());
    if (fadingOut && curGroup->alpha == 0)
        curGroup = nullptr;
}
