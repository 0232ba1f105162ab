/*
 * Runs a banner as a routine: showNotification sets the texts and starts runBanner, which fades
 * in, holds, fades out and then clears active. Meanwhile update watches the time scale and drops
 * the banner through forceDeactivate when the game pauses. Opacity goes through setAlpha, where
 * the top text leads and the other parts copy it.
 */
#include "ui/hud/fadingNotification.h"

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/widgets/Text.h"

namespace {

const Registered<fadingNotification> registered;

constexpr Vec2 fullLine{325, 1.5f};
constexpr Vec2 restingLine{0, 2};
constexpr float lineGrowth = 3.5f;
// Below this time scale the game counts as paused.
constexpr float pausedScale = 0.1f;

} // namespace

void fadingNotification::describe(Type<fadingNotification>& type)
{
    type.field("topText", &fadingNotification::topText)
        .field("bottomText", &fadingNotification::bottomText)
        .field("line", &fadingNotification::line)
        .field("lineColor", &fadingNotification::lineColor)
        .field("backing", &fadingNotification::backing)
        .state("active", &fadingNotification::active);
}

void fadingNotification::onStart()
{
    notify = this;
    line->setSize({0, fullLine.y});
    setAlpha(0);
}

void fadingNotification::update()
{
    if (active && Time::scale() < pausedScale)
        forceDeactivate();
    if (Input::pressed(Key::n))
        showNotification("Weapon Acquired", "Shiny Weapon", 2, 1, nullptr);
}

void fadingNotification::showNotification(const std::string& topLine, const std::string& bottomLine, float timeOnScreen,
                                          float fadeSpeed, const Asset<AudioClip>& sound)
{
    if (sound)
        get<AudioSource>()->playOneShot(sound);
    topText->text = topLine;
    bottomText->text = bottomLine;
    active = true;
    enumerator = start(runBanner(timeOnScreen, fadeSpeed));
}

void fadingNotification::forceDeactivate()
{
    // The routine has to stop, or its next step would set the alpha again.
    enumerator.stop();
    active = false;
    setAlpha(0);
}

Routine fadingNotification::runBanner(float timeOnScreen, float fadeSpeed)
{
    // Fades run on real time, so a fadeSpeed of 2 takes about two seconds. Zero or less gives an
    // infinite step: the loop ends after one pass, and the clamp in setAlpha turns the result into
    // 1 or 0.
    const auto fadeStep = [fadeSpeed] { return fadeSpeed > 0 ? Time::realDelta() / fadeSpeed : infinity; };
    line->setSize(restingLine);
    for (float alpha = 0; alpha <= 1;) {
        alpha += fadeStep();
        // Covers a share of the remaining width each frame, so the growth slows as it goes: with a
        // delta of 0.02 the share is 0.07, and the first step from 0 is 22.75 of 325.
        line->setSize({lerp(line->size().x, fullLine.x, Time::delta() * lineGrowth), fullLine.y});
        setAlpha(alpha);
        co_await endOfFrame();
    }
    co_await seconds(timeOnScreen);
    for (float alpha = 1; alpha >= 0;) {
        alpha -= fadeStep();
        setAlpha(alpha);
        co_await endOfFrame();
    }
    line->setSize(restingLine);
    active = false;
}

void fadingNotification::setAlpha(float alpha)
{
    topText->setAlpha(clamp01(alpha));
    // These take the whole colour, tint as well as alpha; the backing takes the alpha alone and
    // keeps its own tint.
    bottomText->color = lineColor->color = topText->color;
    if (backing)
        backing->setAlpha(topText->color.a);
}
