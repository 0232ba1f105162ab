/*
 * Fills a wheel while a button is held and reports to the holder whether it got full. Callers go
 * through the static beginHold() and endHold(), which pass the hold to the wheel that was enabled
 * last. Full or let go, a hold ends in stopProgressWheel(), which reports and resets.
 */
#include "story/cutscenes/progressWheel.h"

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Widget.h"

static const Registered<progressWheel, progressMessenger> registered;

void progressWheel::describe(Type<progressWheel>& type)
{
    type.state("progress", &progressWheel::progress).state("isActive", &progressWheel::isActive);
}

void progressWheel::onEnable()
{
    wheel = this;
    img = get<Image>();
    group = object().getAbove<CanvasGroup>();
}

void progressWheel::beginHold(float speed, Ref<SceneObject> returnTarget)
{
    if (wheel)
        wheel->startProgressWheel(speed, returnTarget);
    else
        returnTarget->send("progressWheelFinished", true);
}

void progressWheel::endHold()
{
    if (wheel)
        wheel->stopProgressWheel(false);
}

void progressWheel::startProgressWheel(float speed, Ref<SceneObject> returnTarget)
{
    // A second start during a hold keeps the first one's speed and target.
    if (std::exchange(isActive, true))
        return;
    progressSpeed = speed;
    target = returnTarget;
}

void progressWheel::stopProgressWheel(bool finished)
{
    // Without a hold there is no target, so a stray stop reports nothing.
    if (target)
        target->send("progressWheelFinished", finished);
    isActive = false;
    progress = 0;
    target = nullptr;
}

void progressWheel::update()
{
    if (isActive) {
        progress += Time::delta() * progressSpeed;
        // At a speed of 0.5 this takes 2 seconds; the approximate test accepts a sum that rounding
        // left just short of 1.
        if (progress >= 1 || approximately(progress, 1))
            stopProgressWheel(true);
    }
    img->fillAmount = progress;
    if (group)
        group->alpha = isActive ? 1 : 0;
}

void progressMessenger::describe(Type<progressMessenger>& type)
{
    type.field("speed", &progressMessenger::speed)
        .message("progressStart", &progressMessenger::progressStart)
        .message("progressStop", &progressMessenger::progressStop);
}
