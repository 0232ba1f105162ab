/*
 * Slides a counter of chunks between a shown and a hidden height, and fills plain texts with the
 * same count. Callers use setShown, which reaches the counter through the static bar and merely
 * sets a target height; update then moves the object there bit by bit.
 */
#include "economy/currency/chunksSidebar.h"

#include "economy/currency/chunksManager.h"
#include "engine/host/Screen.h"
#include "engine/widgets/Text.h"

namespace {

const Registered<chunksSidebar, chunksText> registered;

constexpr float slideRate = 8;

} // namespace

void chunksSidebar::describe(Type<chunksSidebar>& type)
{
    type.field("showPos", &chunksSidebar::showPos)
        .field("iphoneXPos", &chunksSidebar::iphoneXPos)
        .field("hidePos", &chunksSidebar::hidePos)
        .field("text", &chunksSidebar::text)
        .message("showChunksBar", &chunksSidebar::showChunksBar)
        .message("hideChunksBar", &chunksSidebar::hideChunksBar);
}

void chunksSidebar::onCreate()
{
    bar = this;
    if (isIphoneX())
        showPos = iphoneXPos;
    hideChunksBar();
}

bool chunksSidebar::isIphoneX()
{
    // 19.5 / 9 * 90 is 195, and the rounding also admits close sizes: 2436 by 1125 gives 194.88.
    return roundToInt(Screen::size().x / Screen::size().y * 90) == 195;
}

void chunksSidebar::update()
{
    const Vec3 position = object().localPosition();
    object().setLocalPosition(lerp(position, Vec3{position.x, yPos, 0}, slideRate * Time::realDelta()));
    // lastChunks starts at -1, so the first update writes the text even when the count is 0.
    if (std::exchange(lastChunks, chunksManager::chunks) != chunksManager::chunks)
        text->text = fmt::format("Your Chunks:\n{} ", chunksManager::chunks);
}

void chunksText::describe(Type<chunksText>& type)
{
    type.field("prefix", &chunksText::prefix);
}

void chunksText::onEnable()
{
    if (const Ref<Text> text = get<Text>())
        text->text = prefix + std::to_string(chunksManager::chunks);
}

void chunksSidebar::setShown(bool shown)
{
    if (bar)
        shown ? bar->showChunksBar() : bar->hideChunksBar();
}
