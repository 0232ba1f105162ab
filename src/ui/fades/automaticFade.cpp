/*
 * Scene components that act once, when they start: one runs a timed routine for each listed fade,
 * one asks the shared fader to fade in, and one recolours an image. The fades go through
 * faderManager::fader, which is empty unless a fader with makeStatic set has started.
 */
#include "ui/fades/automaticFade.h"

#include "engine/widgets/Graphic.h"
#include "ui/fades/faderManager.h"

static const Registered<automaticFade, forceStaticFade, disableFader, changeFaderColor> registered;

void automaticFade::fade::describe(Type<fade>& type)
{
    type.field("delay", &fade::delay).field("fadeType", &fade::fadeType);
}

void automaticFade::describe(Type<automaticFade>& type)
{
    type.field("fades", &automaticFade::fades);
}

void automaticFade::onStart()
{
    for (const fade& entry : fades)
        start(doFade(entry));
}

Routine automaticFade::doFade(fade entry)
{
    co_await seconds(entry.delay);
    // Looked up after the wait, so a fader that registers during the delay is still found.
    if (!faderManager::fader)
        co_return;
    if (entry.fadeType == fadeTypes::fadeIn)
        faderManager::fader->doFadeIn();
    else
        faderManager::fader->doFadeOut();
}

void forceStaticFade::onStart()
{
    if (faderManager::fader)
        faderManager::fader->doFadeIn();
}

void changeFaderColor::describe(Type<changeFaderColor>& type)
{
    type.field("newColor", &changeFaderColor::newColor).field("targetImage", &changeFaderColor::targetImage);
}

void changeFaderColor::onStart()
{
    if (targetImage)
        targetImage->color = newColor;
}
