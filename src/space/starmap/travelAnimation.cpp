/*
 * Plays one of several frame sequences on a sprite. Starting resets the clocks and shows the first
 * frame at once; update then fades, speeds up and steps the frames. Stopping only raises a flag,
 * so the frames run on while the alpha falls to zero, which takes about a second from full.
 */
#include "space/starmap/travelAnimation.h"

#include "engine/render/SpriteRenderer.h"

static const Registered<travelAnimation> registered;

void travelAnimation::tAnim::describe(Type<tAnim>& type)
{
    type.field("name", &tAnim::name)
        .field("startingAnim", &tAnim::startingAnim)
        .field("animation", &tAnim::animation)
        .field("color", &tAnim::color)
        .field("startSpeed", &tAnim::startSpeed)
        .field("idleSpeed", &tAnim::idleSpeed)
        .field("accelSpeed", &tAnim::accelSpeed);
}

void travelAnimation::describe(Type<travelAnimation>& type)
{
    type.field("animations", &travelAnimation::animations)
        .state("animating", &travelAnimation::animating)
        .state("step", &travelAnimation::step)
        .state("alpha", &travelAnimation::alpha)
        .message("startAnimation", &travelAnimation::startAnimation)
        .message("stopAnimation", &travelAnimation::stopAnimation);
}

void travelAnimation::startAnimation(int num)
{
    // A number that names no entry is ignored.
    if (num < 0 || num >= countOf(animations))
        return;
    animNum = num;
    step = 0;
    counter = accelTime = alpha = 0;
    showFrame();
    animating = true;
    stopping = false;
}

void travelAnimation::update()
{
    if (!animating)
        return;
    const tAnim& chosen = animations.at(animNum);
    alpha = moveTowards(alpha, stopping ? 0 : 1, Time::delta());
    // Worked out after the fade step, so the last update still writes an alpha of zero before the
    // component goes idle.
    animating = !stopping || alpha > 0;
    get<SpriteRenderer>()->color = chosen.color.withAlpha(alpha);

    // Reaches 1 after idleSpeed / accelSpeed seconds: with the defaults, the rate climbs from 0 to
    // 16 frames a second in 16 seconds.
    accelTime += Time::delta() * chosen.accelSpeed / chosen.idleSpeed;
    counter += Time::delta() * lerp(chosen.startSpeed, chosen.idleSpeed, accelTime);
    if (counter >= 1) {
        counter = 0;
        ++step;
        showFrame();
    }
}

void travelAnimation::showFrame()
{
    const tAnim& chosen = animations.at(animNum);
    // With 3 starting frames, step 2 gives -1 and shows the last of them, and step 3 gives 0, the
    // first of the loop. Without a loop that last frame stays.
    const int looped = step - countOf(chosen.startingAnim);
    if (looped < 0)
        get<SpriteRenderer>()->sprite = chosen.startingAnim[step];
    else if (!chosen.animation.empty())
        get<SpriteRenderer>()->sprite = chosen.animation[looped % countOf(chosen.animation)];
}
