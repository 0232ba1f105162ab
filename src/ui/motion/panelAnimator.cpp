/*
 * Slides a panel along x by a progress that each update advances, and returns it to the start on
 * disabling, so that the next showing does not begin at the far end.
 */
#include "ui/motion/panelAnimator.h"

#include "ui/layout/platformLayouts.h"

namespace {

const Registered<panelAnimator, panelScaler> registered;

constexpr float startX = -120;
constexpr float endX = 189;
constexpr float slidesPerSecond = 3;

} // namespace

void panelAnimator::describe(Type<panelAnimator>& type)
{
    type.field("canAnimate", &panelAnimator::canAnimate)
        .message("animatePanel", &panelAnimator::animatePanel)
        .message("resetPanel", &panelAnimator::resetPanel);
}

void panelAnimator::onDisable()
{
    // A panel disabled before its start has run keeps its authored place.
    if (used)
        placeAt(0);
}

void panelAnimator::update()
{
    if (!canAnimate)
        return;
    // Placing comes before advancing, so the first frame shows the exact start. A progress of 0.5
    // gives x = 34.5.
    placeAt(goTime);
    goTime += Time::realDelta() * slidesPerSecond;
}

void panelAnimator::animatePanel()
{
    goTime = 0;
    canAnimate = true;
}

void panelAnimator::resetPanel()
{
    // Enabling zeroes only the time, so the panel stays held until `canAnimate` is set again, as
    // `animatePanel` does.
    placeAt(0);
    canAnimate = false;
}

void panelAnimator::placeAt(float progress)
{
    Vec3 position = object().localPosition();
    position.x = lerp(startX, endX, progress);
    object().setLocalPosition(position);
}

void panelScaler::describe(Type<panelScaler>& type)
{
    // It only holds a scale that nothing applies, so no scene needs it.
    type.unplaced(Unplaced::unused);
    type.field("origScale", &panelScaler::origScale)
        .field("rescale", &panelScaler::rescale)
        .state("rescaled", &panelScaler::rescaled);
}
