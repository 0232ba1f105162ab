/*
 * Slides the bar toward its shown or hidden place in each update, depending on isActive.
 * showNotification raises that flag and starts doDelay, which lowers it after the display time
 * and, if texts are waiting, brings up the oldest after a short gap. The canvas is switched off
 * once the bar has slid out.
 */
#include "ui/hud/notificationManager.h"

#include "engine/host/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "ui/layout/screenShape.h"

namespace {

const Registered<notificationManager> registered;

constexpr float barX = -400;
constexpr float slideInRate = 8;
constexpr float slideOutRate = 4;
// Seconds between one text and the next.
constexpr float queueGap = 0.5f;
constexpr float tallScreenRetreat = 1.25f;

// Spreads the heights on a squarer screen. A wider one only adds width to a canvas, so they stay as they are there.
float heightFactor()
{
    // A relative width of 0.8 gives 2 / 0.8 - 1 = 1.5, so a height of 200 becomes 300; from 1
    // upward the factor stays 1.
    return std::max(2 / screenShape::relativeWidth() - 1, 1.f);
}

} // namespace

void notificationManager::describe(Type<notificationManager>& type)
{
    type.field("notification", &notificationManager::notification)
        .field("bottomY", &notificationManager::bottomY)
        .field("topY", &notificationManager::topY)
        .field("bottomActiveY", &notificationManager::bottomActiveY)
        .field("topActiveY", &notificationManager::topActiveY)
        .state("isActive", &notificationManager::isActive);
}

void notificationManager::onStart()
{
    rect = get<Widget>();
    object().setLocalPosition(hiddenPosition());
}

void notificationManager::update()
{
    const Vec3 target = isActive ? shownPosition() : hiddenPosition();
    const float rate = isActive ? slideInRate : slideOutRate;
    object().setLocalPosition(lerp(object().localPosition(), target, Time::delta() * rate));

    // Once out, it stays unseen, even when the screen grows around it.
    const auto canvas = rect->canvas();
    // room() plus the bar's height is half the screen plus half the bar, where its inner edge
    // meets the screen's: 373 for a canvas 720 high and a bar of 26.
    const bool isOut = std::abs(object().localPosition().y) >= room() + rect->rect().size().y;
    canvas->setEnabled(isActive || (canvas->isEnabled() && !isOut));
}

float notificationManager::room() const
{
    return (Screen::size().y / rect->canvas()->scaleFactor() - rect->rect().size().y) / 2;
}

Vec3 notificationManager::shownPosition() const
{
    // The clamp keeps the whole bar on a low canvas: at 360 high with a bar of 20, room() is 170,
    // so 200 is held to 170.
    return {barX, clamp((usingTop ? topActiveY : bottomActiveY) * heightFactor(), -room(), room()), 0};
}

Vec3 notificationManager::hiddenPosition() const
{
    return {barX, (usingTop ? topY : bottomY) * heightFactor() * (screenShape::isTall() ? tallScreenRetreat : 1), 0};
}

void notificationManager::showNotification(const std::string& txt, float timeOnScreen, const Asset<AudioClip>& sound,
                                           bool dir)
{
    if (isActive) {
        // A repeat of the text on show is dropped, and does not lengthen its time.
        if (txt != notification->text)
            addBackup(txt, timeOnScreen, sound, dir);
        return;
    }
    // Set before hiddenPosition() is read, since it chooses the edge; the bar then jumps there and
    // slides in from that side.
    usingTop = dir;
    object().setLocalPosition(hiddenPosition());
    isActive = true;
    notification->text = txt;
    start(doDelay(timeOnScreen));
}

void notificationManager::addBackup(const std::string& txt, float timeOnScreen, const Asset<AudioClip>& sound, bool dir)
{
    backup.push_back({txt, timeOnScreen, sound, dir});
}

void notificationManager::showBackup()
{
    // A short text shown during the gap may have emptied the queue already.
    if (backup.empty())
        return;
    // A copy, because the erase would leave a reference to the front element invalid.
    const backupNotification next = backup.front();
    backup.erase(backup.begin());
    showNotification(next.text, next.delay, next.sound, next.top);
}

Routine notificationManager::doDelay(float amount)
{
    co_await seconds(amount);
    // The bar counts as free from here, so a text that arrives during the gap is shown at once,
    // ahead of the queue.
    isActive = false;
    if (backup.empty())
        co_return;
    co_await seconds(queueGap);
    showBackup();
}
