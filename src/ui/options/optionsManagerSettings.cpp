// The settings on their way between the save, the statics and the controls.

#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "foundation/saves/saveManager.h"
#include "ui/audio/sfxManager.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/options/checkboxManager.h"
#include "ui/options/optionsManager.h"
#include "ui/options/sliderManager.h"

namespace {

constexpr int batterySaverFrameRate = 30;
constexpr int fullFrameRate = 120;
constexpr float leastAim = 0.1f;
constexpr float controllerAimMultiplier = 3;

using O = optionsManager;

// Ties a static value to its first-run value, to the member that holds its save key and to the
// member that holds its control. The two names are those under which describeSettings registers
// these members. Loading, saving and showing are loops over the tables below, so a new setting
// needs a row there to take part.
template <class Value, class Control>
struct Setting {
    Value& value;
    Value firstRun;
    std::string_view keyField;
    std::string O::*key;
    std::string_view controlField;
    Ref<Control> O::*control;
};

using SliderSetting = Setting<float, sliderManager>;

constexpr SliderSetting sliders[]{
    {O::musicValue, 1, "musicPref", &O::musicPref, "musicSlider", &O::musicSlider},
    {O::sfxValue, 1, "sfxPref", &O::sfxPref, "sfxSlider", &O::sfxSlider},
    {O::viewValue, 0.5f, "viewPref", &O::viewPref, "viewSlider", &O::viewSlider},
    {O::aimXValue, 0.5f, "aimPref", &O::aimPref, "aimSlider", &O::aimSlider},
    {O::aimYValue, 0.5f, "aimYPref", &O::aimYPref, "aimYSlider", &O::aimYSlider},
    {O::moveValue, 0.5f, "movePref", &O::movePref, "moveSlider", &O::moveSlider},
    {O::opacValue, 1, "opacityPref", &O::opacityPref, "opacitySlider", &O::opacitySlider},
};

// The aaPref row feeds batterySaverValue, from which updateFrameRate picks the frame rate.
constexpr Setting<int, checkboxManager> checkboxes[]{
    {O::shadowValue, 0, "shadowsPref", &O::shadowsPref, "shadowsCheckbox", &O::shadowsCheckbox},
    {O::bloomValue, 0, "bloomPref", &O::bloomPref, "bloomCheckbox", &O::bloomCheckbox},
    {O::cinematicValue, 1, "cinematicPref", &O::cinematicPref, "cinematicCheckbox", &O::cinematicCheckbox},
    {O::batterySaverValue, 0, "aaPref", &O::aaPref, "aaCheckbox", &O::aaCheckbox},
    {O::targetValue, 0, "autoTargetPref", &O::autoTargetPref, "autoTargetCheckbox", &O::autoTargetCheckbox},
    {O::invertValue, 0, "invertPref", &O::invertPref, "invertCheckbox", &O::invertCheckbox},
    {O::fullscreenValue, 0, "fullscreenPref", &O::fullscreenPref, "fullscreenCheckbox", &O::fullscreenCheckbox},
    {O::vibrationValue, 0, "vibrationPref", &O::vibrationPref, "vibrationCheckbox", &O::vibrationCheckbox},
    {O::invertShipValue, 0, "invertShipPref", &O::invertShipPref, "invertShipCheckbox", &O::invertShipCheckbox},
    {O::headBobValue, 1, "headBobPref", &O::headBobPref, "headBobCheckbox", &O::headBobCheckbox},
    {O::mouseSmoothValue, 1, "mouseSmoothPref", &O::mouseSmoothPref, "mouseSmoothCheckbox", &O::mouseSmoothCheckbox},
};

bool isAim(const SliderSetting& setting)
{
    return setting.control == &O::aimSlider || setting.control == &O::aimYSlider;
}

// Controls and the save hold a slider's position, without the multiplier.
void setPosition(const SliderSetting& setting, float position, float aimMultiplier)
{
    // The floor applies after the multiplier: with 3, an aim position of 0.02 gives 0.06, which is
    // raised to 0.1.
    setting.value = isAim(setting) ? std::max(leastAim, position * aimMultiplier) : position;
}

float positionOf(const SliderSetting& setting, float aimMultiplier)
{
    // The floor is not undone. An aim slider at 0 is held as 0.1, so it comes back as 0.1 with
    // multiplier 1 and as about 0.033 with 3.
    return isAim(setting) ? setting.value / aimMultiplier : setting.value;
}

} // namespace

void optionsManager::describeSettings(Type<optionsManager>& type)
{
    for (const auto& setting : sliders)
        type.field(setting.keyField, setting.key).field(setting.controlField, setting.control);
    for (const auto& setting : checkboxes)
        type.field(setting.keyField, setting.key).field(setting.controlField, setting.control);
}

void optionsManager::setDefaults()
{
    for (const auto& setting : sliders)
        setPosition(setting, setting.firstRun, sMultiplier);
    for (const auto& setting : checkboxes)
        setting.value = setting.firstRun;
    // Both calls read the statics, so these must be filled first.
    updateOptionGraphics();
    applyToHost();
}

// A damaged save still gives what a control can show: a slider's end nearest to its number, or its first-run place
// for no number at all, and a box checked for any number but 0, since some readers look for 1 and others for not 0.
void optionsManager::getUpdatedSettings()
{
    for (const auto& setting : sliders) {
        // A stored 1.7 becomes 1 and a stored -0.2 becomes 0. NaN is tested for separately, since
        // it has no order that a clamp could use.
        const float stored = saveManager::GetFloat(this->*setting.key);
        setPosition(setting, std::isnan(stored) ? setting.firstRun : clamp01(stored), sMultiplier);
    }
    for (const auto& setting : checkboxes)
        setting.value = saveManager::GetInt(this->*setting.key) != 0 ? 1 : 0;
    applyToHost();
    updateOptionGraphics();
}

void optionsManager::saveValues()
{
    // Dividing the multiplier out makes the save independent of the input device: an aim of 1.5
    // with a controller is saved as 0.5.
    for (const auto& setting : sliders)
        saveManager::SetFloat(this->*setting.key, positionOf(setting, sMultiplier));
    for (const auto& setting : checkboxes)
        saveManager::SetInt(this->*setting.key, setting.value);
}

void optionsManager::updatingValues()
{
    // This reads all the controls, not just the one that changed, so they must already show the
    // current settings, which updateOptionGraphics sees to after a load or a reset. Nothing is
    // saved here.
    for (const auto& setting : sliders)
        setPosition(setting, (this->*setting.control)->value, sMultiplier);
    for (const auto& setting : checkboxes)
        setting.value = (this->*setting.control)->isChecked;
}

void optionsManager::updateOptionGraphics()
{
    for (const auto& setting : sliders)
        (this->*setting.control)->setSliderValue(positionOf(setting, sMultiplier));
    for (const auto& setting : checkboxes)
        (this->*setting.control)->setValue(setting.value);
}

void optionsManager::endUpdatingValue()
{
    // The save is written from the statics, so a control's change must have gone through
    // updatingValues before this.
    sfxManager::playNamed("uiSelect");
    applyToHost();
    saveValues();
}

void optionsManager::updateFrameRate()
{
    Application::setTargetFrameRate(batterySaverValue != 0 ? batterySaverFrameRate : fullFrameRate);
}

// A full-screen box that changed nothing would only puzzle a player at a desktop, so there the window follows it.
void optionsManager::applyToHost()
{
    updateFrameRate();
    if (Application::device() == Application::Device::desktop)
        Screen::setFullScreen(fullscreenValue != 0);
}

// Signed out, the save holds no settings to read yet: the change waits until a user's data is there.
void optionsManager::followInputType()
{
    // Leaving before the exchange below keeps the old multiplier, so the change is still noticed
    // later.
    if (!saveManager::Debug_HasValidUser())
        return;
    const bool controller =
        controllerTypeManager::controllerType() == controllerTypeManager::controllerTypes::controller;
    const float wanted = controller ? controllerAimMultiplier : 1;
    // The exchange stores the new multiplier and compares the old one, so the reload runs once for
    // each change. The aim is worked out again from the saved position instead of being rescaled:
    // a saved 0.5 goes from 0.5 to 1.5 when a controller takes over, and back again afterwards.
    if (std::exchange(sMultiplier, wanted) != wanted)
        getUpdatedSettings();
}
