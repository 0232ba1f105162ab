/*
 * Each component compares one option with the value it last applied, in every update, and touches
 * its own object's effect, light or image only when they differ.
 */
#include "ui/options/graphicsSettings.h"

#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/widgets/Graphic.h"
#include "ui/options/optionsManager.h"

namespace {

const Registered<bloomSetting, cinematicSetting, shadowSetting, opacitySetting> registered;

// Takes the option over, and says whether that changed anything.
template <class Value>
bool follow(Value& applied, Value option)
{
    // The exchange stores the new value and returns the old: going from 1 to 0 compares 1 with 0,
    // and the next frame 0 with 0.
    return std::exchange(applied, option) != option;
}

void switchEffect(Ref<Component> effect, int setting)
{
    if (effect)
        effect->setEnabled(setting != 0);
}

} // namespace

void bloomSetting::update()
{
    if (follow(curSetting, optionsManager::bloomValue))
        switchEffect(get<Bloom>(), curSetting);
}

void cinematicSetting::update()
{
    if (!follow(curSetting, optionsManager::cinematicValue))
        return;
    switchEffect(get<Vignette>(), curSetting);
    switchEffect(get<Vintage>(), curSetting);
}

void shadowSetting::update()
{
    // The option is taken over even without a light, so one added later waits for the next change.
    if (follow(curSetting, optionsManager::shadowValue) && get<Light>())
        get<Light>()->shadows = curSetting != 0;
}

void opacitySetting::describe(Type<opacitySetting>& type)
{
    type.field("strength", &opacitySetting::strength);
}

void opacitySetting::update()
{
    // `strength` is the alpha at an option of 1, and replaces whatever alpha the image had.
    if (follow(curSetting, optionsManager::opacValue) && get<Image>())
        get<Image>()->setAlpha(curSetting * strength);
}
