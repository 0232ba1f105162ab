/*
 * Shows one slider and turns pointer, key and stick input into its value. Input goes through
 * change, which draws the new value and then has the options read their controls; releasing the
 * pointer ends the edit, which saves it.
 */
#include "ui/options/sliderManager.h"

#include "engine/input/Input.h"
#include "engine/widgets/Text.h"
#include "ui/options/optionsManager.h"

namespace {

const Registered<sliderManager> registered;

constexpr float trackLength = 180;
constexpr float followSpeed = 8;
// Of the whole range, each second.
constexpr float slideSpeed = 0.66f;

} // namespace

void sliderManager::describe(Type<sliderManager>& type)
{
    type.field("bar", &sliderManager::bar)
        .field("diamond", &sliderManager::diamond)
        .field("readout", &sliderManager::readout)
        .field("value", &sliderManager::value)
        .message("buttonState", &sliderManager::buttonState);
}

void sliderManager::setSliderValue(float v)
{
    value = clamp01(v);
    // A value of 0.75 puts the knob 45 units right of the middle and makes the bar 135 long.
    diamond->setAnchoredPosition({(value - 0.5f) * trackLength, 0});
    bar->setSize({value * trackLength, bar->size().y});
    if (readout)
        readout->text = fmt::format("{}%", roundToInt(value * 100));
}

void sliderManager::buttonState(bool state)
{
    pressing = state;
    if (!pressing)
        return optionsManager::options()->endUpdatingValue();
    optionsManager::options()->selectRowOf(*this);
    // A press on the track is over before the knob could ease there.
    if (!diamond->screenRect().contains(Input::pointer()))
        change(valueAtPointer());
}

void sliderManager::update()
{
    if (pressing)
        change(lerp(value, valueAtPointer(), followSpeed * Time::realDelta()));
}

void sliderManager::slide(float direction)
{
    change(value + direction * slideSpeed * Time::realDelta());
}

void sliderManager::change(float v)
{
    setSliderValue(v);
    optionsManager::options()->updatingValues();
}

float sliderManager::valueAtPointer() const
{
    const Vec2 pointer = Input::pointer();
    // The reverse of the knob's placing: a local x of 45 gives 0.75. setSliderValue clamps what
    // lies beyond the ends.
    return diamond->object().parent()->pointToLocal({pointer.x, pointer.y, 0}).x / trackLength + 0.5f;
}
