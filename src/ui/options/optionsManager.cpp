/*
 * Opens, closes and runs the options screen. Enabling it loads the saved settings, or sets the
 * first-run ones, and ends with the screen closed. While it is open, a frame eases the tab headers
 * and then reads input if the panel stack grants it; closing saves the settings. The static values
 * and the current page and row carry the state between these steps and the code for settings and
 * navigation.
 */
#include "ui/options/optionsManager.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/saves/saveManager.h"
#include "player/controls/playerControls.h"
#include "ui/input/controllerConnectionHandler.h"
#include "ui/options/checkboxManager.h"
#include "ui/options/sliderManager.h"
#include "ui/panels/uiManagement.h"
#include "ui/pause/pauseManager.h"

namespace {

const Registered<optionsManager> registered;

constexpr std::string_view defaultsWrittenKey = "firstTimeSettings";
constexpr float inactiveTabScale = 0.8f;

} // namespace

void optionsManager::optionControl::describe(Type<optionControl>& type)
{
    type.field("texts", &optionControl::texts)
        .field("images", &optionControl::images)
        .field("slider", &optionControl::slider)
        .field("checkbox", &optionControl::checkbox)
        .field("button", &optionControl::button);
}

void optionsManager::tab::describe(Type<tab>& type)
{
    type.field("rect", &tab::rect)
        .field("image", &tab::image)
        .field("page", &tab::page)
        .field("optionControls", &tab::optionControls);
}

void optionsManager::describe(Type<optionsManager>& type)
{
    describeSettings(type);
    type.field("bg", &optionsManager::bg)
        .field("tabs", &optionsManager::tabs)
        .field("optionsMenu", &optionsManager::optionsMenu)
        .field("activeTabColor", &optionsManager::activeTabColor)
        .field("inactiveTabColor", &optionsManager::inactiveTabColor)
        .field("idleColor", &optionsManager::idleColor)
        .field("selectedColor", &optionsManager::selectedColor)
        .field("tabLerpSpeed", &optionsManager::tabLerpSpeed)
        .field("debugRow", &optionsManager::debugRow)
        .sceneField("debugScenes", &optionsManager::debugScenes)
        .state("usingOptions", &optionsManager::usingOptions)
        .state("curPage", &optionsManager::curPage)
        .state("curOption", &optionsManager::curOption)
        .message("turnOnOptions", &optionsManager::turnOnOptions)
        .message("turnOffOptions", &optionsManager::turnOffOptions)
        .message("getUpdatedSettings", &optionsManager::getUpdatedSettings)
        .message("selectPage", &optionsManager::selectPage)
        .message("doUnlockCheat", &optionsManager::doUnlockCheat);
}

void optionsManager::onEnable()
{
    if (saveManager::GetInt(defaultsWrittenKey) != 0) {
        getUpdatedSettings();
    } else {
        setDefaults();
        saveManager::SetInt(defaultsWrittenKey, 1);
    }
    // Closing also saves, which is how the first-run values reach the save: setDefaults fills only
    // the statics and the controls.
    turnOffOptions();
}

void optionsManager::turnOnOptions()
{
    usingOptions = true;
    if (debugRow)
        debugRow->setActive(std::ranges::count(debugScenes, Scenes::current()) > 0);
    optionsMenu->setActive(true);
    bg->setActive(true);
    if (const auto pause = pauseManager::manager())
        pause->setPauseGraphicState(false);
    // This comes last because it ranks the rows by whether their controls are active and enabled,
    // which the calls above can change.
    selectPage(0);
}

void optionsManager::turnOffOptions()
{
    usingOptions = false;
    optionsMenu->setActive(false);
    bg->setActive(false);
    // The pause menu comes back only if the game is still paused, so this call is harmless from
    // onEnable.
    if (const auto pause = pauseManager::manager())
        pause->setPauseGraphicState(true);
    saveValues();
}

void optionsManager::doUnlockCheat()
{
    if (playerControls::player)
        playerControls::player->get<playerControls>()->addDebugResources();
}

void optionsManager::update()
{
    // This also holds back followInputType, so a change of input device takes effect after the map
    // has closed.
    if (controllerMapUI::mapOpen)
        return;
    if (usingOptions) {
        easeTabs();
        if (uiManagement::hasInput(*optionsMenu))
            readInput();
    }
    followInputType();
}

void optionsManager::easeTabs()
{
    // Real time, since game time may be stopped under the options. At speed 16 and 60 frames a
    // second the share is about 0.27, so a header leaving scale 1 for 0.8 is at about 0.95 after
    // one frame.
    const float share = tabLerpSpeed * Time::realDelta();
    for (const tab& header : tabs) {
        SceneObject& object = header.rect->object();
        object.setLocalScale(lerp(object.localScale(), Vec3::one * (header.active ? 1 : inactiveTabScale), share));
        header.image->color = lerp(header.image->color, header.active ? activeTabColor : inactiveTabColor, share);
    }
}
