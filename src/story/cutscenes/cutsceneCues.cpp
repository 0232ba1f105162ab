#include "story/cutscenes/cutsceneCues.h"

#include "engine/animation/Animator.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

static const Registered<cutsceneAnimator, cutsceneText> registered;

void cutsceneAnimator::delayAnimate::describe(Type<delayAnimate>& type)
{
    type.field("parameterName", &delayAnimate::parameterName)
        .field("startDelay", &delayAnimate::startDelay)
        .field("activeTime", &delayAnimate::activeTime);
}

void cutsceneAnimator::describe(Type<cutsceneAnimator>& type)
{
    type.field("animations", &cutsceneAnimator::animations).field("animator", &cutsceneAnimator::animator);
}

void cutsceneAnimator::onStart()
{
    if (!animator)
        animator = get<Animator>();
    if (animator)
        doAnimations();
    else
        Log::error("No animator attached to this script or object! There must be an animator attached to use this!");
}

void cutsceneAnimator::doAnimations()
{
    for (const delayAnimate& entry : animations)
        start(prepAnimation(entry));
}

Routine cutsceneAnimator::prepAnimation(delayAnimate entry)
{
    co_await seconds(entry.startDelay);
    co_await activateAnimation(entry.parameterName, entry.activeTime);
}

Routine cutsceneAnimator::activateAnimation(std::string n, float t)
{
    animator->setBool(n, true);
    co_await seconds(t);
    animator->setBool(n, false);
}

void cutsceneText::describe(Type<cutsceneText>& type)
{
    type.field("targetUIText", &cutsceneText::targetUIText)
        .field("text", &cutsceneText::text)
        .field("text2", &cutsceneText::text2)
        .field("textColor", &cutsceneText::textColor)
        .field("startDelay", &cutsceneText::startDelay)
        .field("fadeSpeed", &cutsceneText::fadeSpeed)
        .field("timeOnScreen", &cutsceneText::timeOnScreen)
        .field("maxAlpha", &cutsceneText::maxAlpha)
        .state("alpha", &cutsceneText::alpha);
}

bool cutsceneText::isIphoneX()
{
    const Vec2 screen = Screen::size();
    return roundToInt(screen.x / screen.y * 9 * 10) == 195;
}

void cutsceneText::onCreate()
{
    if (!isIphoneX() || !targetUIText || !targetUIText->object().parent())
        return;
    if (const auto canvas = targetUIText->object().parent()->get<Canvas>())
        canvas->match = 1;
}

void cutsceneText::onEnable()
{
    start(show());
}

// A fade cut short ends here too: on the next enable the caption waits out its delay unseen.
void cutsceneText::onDisable()
{
    fadeIn = fadeOut = false;
    paint(0);
}

Routine cutsceneText::show()
{
    co_await seconds(startDelay);
    const std::string lines = text2.empty() ? text : text + "\n" + text2;
    if (!targetUIText) {
        Log::error("Cannot set text for cutscene text to [{}] because targetUIText is null.", lines);
        co_return;
    }
    targetUIText->text = lines;
    paint(alpha);
    fadeIn = true;
    co_await seconds(timeOnScreen);
    fadeIn = false;
    fadeOut = true;
}

void cutsceneText::update()
{
    if (!fadeIn && !fadeOut)
        return;
    alpha = moveTowards(alpha, fadeIn ? maxAlpha : 0, Time::delta() / fadeSpeed);
    if (alpha <= 0)
        fadeOut = false;
    paint(alpha);
}

void cutsceneText::paint(float opacity)
{
    if (targetUIText)
        targetUIText->color = textColor.withAlpha(opacity);
}
