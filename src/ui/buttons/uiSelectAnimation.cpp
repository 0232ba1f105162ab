/*
 * Steps an icon through its sprites and back when it is selected. One routine times the two halves
 * and another shows the frames. They share the frame index, so each is stopped before its next run
 * starts.
 */
#include "ui/buttons/uiSelectAnimation.h"

#include "engine/widgets/Graphic.h"

static const Registered<uiSelectAnimation> registered;

void uiSelectAnimation::describe(Type<uiSelectAnimation>& type)
{
    type.field("image", &uiSelectAnimation::image)
        .field("sprites", &uiSelectAnimation::sprites)
        .field("framesPerSecond", &uiSelectAnimation::framesPerSecond)
        .field("updateIconOnStart", &uiSelectAnimation::updateIconOnStart)
        .state("c", &uiSelectAnimation::c)
        .message("startForward", &uiSelectAnimation::startForward)
        .message("startBackward", &uiSelectAnimation::startBackward);
}

void uiSelectAnimation::onStart()
{
    if (updateIconOnStart)
        image->sprite = sprites.at(0);
}

void uiSelectAnimation::onSelect()
{
    selectAnimation.stop();
    selectAnimation = start(thereAndBack());
}

Routine uiSelectAnimation::thereAndBack()
{
    // The time for one direction: 8 sprites at 16 a second take 0.5 s.
    const float length = static_cast<float>(sprites.size()) / framesPerSecond;
    c = 0;
    startForward();
    co_await seconds(length);
    startBackward();
    co_await seconds(length);
    curEnum.stop();
    // A full backward run leaves the index at -1, which showFrame cannot look up.
    c = 0;
    showFrame();
}

void uiSelectAnimation::play(int direction)
{
    curEnum.stop();
    curEnum = start(runFrames(direction));
}

Routine uiSelectAnimation::runFrames(int direction)
{
    // A finished run leaves the index just outside the list. With 8 sprites a forward run ends at
    // 8, which becomes 7 here, so the way back begins with the last frame.
    c = clampInt(c, 0, countOf(sprites) - 1);
    while (c >= 0 && c < countOf(sprites)) {
        showFrame();
        c += direction;
        co_await seconds(1 / framesPerSecond);
    }
}

void uiSelectAnimation::showFrame()
{
    image->sprite = sprites.at(static_cast<std::size_t>(c));
}
