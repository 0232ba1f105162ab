/*
 * Opens a reading panel with a title and a text that is typed out, and lets objects in the world
 * open it by tap or aim. panelTapTrigger looks for a tap each frame, tests the distance and hands
 * its text to the panel. The panel refuses while it is open or somebody speaks; otherwise it takes
 * the focus, holds back tool tips and, for keyboard users, takes the player's controls. closePanel
 * gives tips and controls back and tells the opener; it also runs at start and when a scene
 * unloads under an open panel.
 */
#include "story/dialogue/textPanelManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "player/controls/playerControls.h"
#include "story/dialogue/npcDialogue.h"
#include "ui/hud/toolTipManager.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/input/mouseManager.h"
#include "world/activation/worldTap.h"

namespace {

const Registered<textPanelManager, panelTapTrigger> registered;

constexpr float letterTime = 0.0125f;
constexpr float stoppedTimeScale = 0.1f;
constexpr float reach = 8;

} // namespace

void textPanelManager::describe(Type<textPanelManager>& type)
{
    type.field("titleText", &textPanelManager::titleText)
        .field("descriptionText", &textPanelManager::descriptionText)
        .field("checkText", &textPanelManager::checkText)
        .field("bg", &textPanelManager::bg)
        .field("titleTab", &textPanelManager::titleTab)
        .field("closeTab", &textPanelManager::closeTab)
        .state("inUse", &textPanelManager::inUse)
        .state("typing", &textPanelManager::typing)
        .message("closePanel", &textPanelManager::closePanel)
        .message("completeTyping", &textPanelManager::completeTyping);
}

void textPanelManager::onStart()
{
    closePanel();
    // The panel outlives the scene of what is being read.
    Scenes::unloading().add(this, [this] {
        if (inUse)
            closePanel();
    });
}

void textPanelManager::showPanelText(const std::string& title, const std::string& text)
{
    showPanelTextWithReturn(title, text, nullptr);
}

void textPanelManager::showPanelTextWithReturn(const std::string& title, const std::string& text, Ref<SceneObject> obj)
{
    if (inUse || (npcDialogue::dialogue && npcDialogue::dialogueActive))
        return;
    returnObj = obj;
    toolTipManager::forceOff = inUse = true;
    titleText->text = title;
    setState(true);
    typeEnum = start(typeText(text));
}

Routine textPanelManager::typeText(std::string text)
{
    return typeInto(descriptionText, std::move(text), realSeconds(letterTime), allLines);
}

void textPanelManager::closePanel()
{
    // The opener is cleared before it is told, so it hears of a close once. inUse still holds
    // during the broadcast, so a handler that asks for another panel right then is refused.
    if (const Ref<SceneObject> opener = std::exchange(returnObj, nullptr))
        opener->broadcast("receiveCloseEvent");
    typeEnum.stop();
    toolTipManager::forceOff = inUse = typing = doComplete = false;
    titleText->text.clear();
    descriptionText->text.clear();
    setState(false);
}

void textPanelManager::setState(bool state)
{
    for (const Ref<SceneObject>& part : {bg, titleTab, closeTab})
        part->setActive(state);
    titleText->setEnabled(state);
    descriptionText->setEnabled(state);
    if (state)
        closeTab->get<Button>()->select();

    // Only the opening is skipped without a keyboard. Closing gives movement, aim and mouse back
    // in either case, so a player who changes device while reading is not left stuck.
    if (state && !controllerTypeManager::usingKeyboard)
        return;
    if (playerControls::player) {
        const auto controls = playerControls::player->get<playerControls>();
        controls->playerCanMove(!state);
        controls->playerCanAim(!state);
    }
    if (const auto mouse = mouseManager::manager())
        mouse->setOverrideState(state);
}

// Late, so that the pause menu still finds the panel open and leaves this Escape alone.
void textPanelManager::lateUpdate()
{
    // A scale of 0.5 leaves the panel open, while 0.05 or a full stop closes it.
    if (inUse && (Input::pressed("Cancel") || Time::scale() < stoppedTimeScale))
        closePanel();
}

void panelTapTrigger::describe(Type<panelTapTrigger>& type)
{
    type.field("panelTitle", &panelTapTrigger::panelTitle)
        .field("panelText", &panelTapTrigger::panelText)
        .field("activateOnClose", &panelTapTrigger::activateOnClose)
        .field("cam", &panelTapTrigger::cam)
        .message("doTapEvent", &panelTapTrigger::doTapEvent)
        .message("doRaycastEvent", &panelTapTrigger::doRaycastEvent)
        .message("receiveCloseEvent", &panelTapTrigger::receiveCloseEvent);
}

void panelTapTrigger::update()
{
    if (const auto dist = tapDistance(object(), object()))
        doRaycastEvent(*dist);
}

void panelTapTrigger::doRaycastEvent(float dist)
{
    // At 7.9 the panel opens, at 8 it does not. A doTapEvent message skips this test.
    if (dist < reach)
        doTapEvent();
}

void panelTapTrigger::doTapEvent()
{
    // The panel learns of this object only if there is something to activate; without it the close
    // is reported to nobody.
    if (const auto panel = textPanelManager::panel())
        panel->showPanelTextWithReturn(panelTitle, panelText, activateOnClose ? &object() : nullptr);
}

void panelTapTrigger::receiveCloseEvent()
{
    if (activateOnClose)
        activateOnClose->setActive(true);
}
