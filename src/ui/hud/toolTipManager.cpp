#include "ui/hud/toolTipManager.h"

#include "economy/markers/toolTip.h"
#include "engine/physics/Physics.h"
#include "engine/widgets/Text.h"
#include "player/carrying/carryObject.h"
#include "player/carrying/pickupButton.h"
#include "player/projectiles/hitReactions.h"
#include "player/temporary/temporaryWeapon.h"
#include "ui/prompts/ConsoleButtonSprite.h"
#include "world/activation/puzzleTrigger.h"

namespace {

const Registered<toolTipManager, changeTooltipOnEnable> registered;

constexpr float range = 10;
// Seconds before the fade, which takes one more.
constexpr float showTime = 1.5f;

// A switch that has done its one use asks for nothing more, though its tip is still set. Words put in since for what
// it has become, such as an opened box's, are no such offer.
bool usedUpSwitch(const SceneObject& seen)
{
    const auto trigger = seen.get<puzzleTrigger>();
    const auto tip = seen.get<toolTip>();
    return trigger && trigger->triggerByTap && trigger->usedUp() && !(tip && tip->retold);
}

} // namespace

void toolTipManager::describe(Type<toolTipManager>& type)
{
    type.field("tipText", &toolTipManager::tipText)
        .field("consoleButtonSprite", &toolTipManager::consoleButtonSprite)
        .field("backing", &toolTipManager::backing);
}

void toolTipManager::onDisable()
{
    showingButton = false;
    targetObj = nullptr;
}

void toolTipManager::update()
{
    if (forceOff)
        clearToolTip();
    else
        look();
    applyAlpha();
}

// A look at nothing keeps the target, so that its tip does not come back when the look returns to it. What is out of
// range is no target, so that its tip begins when the player comes near.
void toolTipManager::look()
{
    const auto hit = Physics::raycast({object().position(), object().forward()});
    if (!hit)
        return clearToolTip();
    if (hit->distance >= range) {
        targetObj = nullptr;
        return clearToolTip();
    }
    // The volumes on a creature's joints that take its shots are the creature to the eye.
    SceneObject& seen = hit->object().get<toolTip>() ? hit->object() : hitReactions::wholeOf(hit->object());
    if (targetObj.get() != &seen) {
        targetObj = seen;
        updateTarget();
    }
    if (usedUpSwitch(seen))
        return clearToolTip();
    showToolTip();
}

void toolTipManager::updateTarget()
{
    const auto tip = targetObj->get<toolTip>();
    if (!tip || tip->isDisabled || usedUpSwitch(*targetObj))
        return clearToolTip();
    // The last target's button would otherwise stay, and act on something that is no longer looked at.
    clearPickup();
    targetText = tip->getTip();
    targetJoystickButton = tip->joystickButton;
    alpha = 1;
    counter = 0;
    showingButton = true;
    checkedButton = false;
    checkPickup(*targetObj);
}

void toolTipManager::showToolTip()
{
    tipText->text = targetText;
    SetConsoleButtonImage(targetJoystickButton);
    counter += Time::delta();
    if (counter > showTime)
        alpha -= Time::delta();
    if (alpha <= 0)
        clearToolTip();
}

void toolTipManager::clearToolTip()
{
    targetText.clear();
    tipText->text.clear();
    showingButton = false;
    targetJoystickButton = JoystickButton::None;
    SetConsoleButtonImage(JoystickButton::None);
    clearPickup();
}

void toolTipManager::SetConsoleButtonImage(JoystickButton a_JoystickButton)
{
    if (!consoleButtonSprite)
        return;
    const bool shown = a_JoystickButton != JoystickButton::None;
    if (shown) {
        showingButton = true;
        consoleButtonSprite->m_ButtonType = a_JoystickButton;
        consoleButtonSprite->ReAssign();
    }
    consoleButtonSprite->object().setActive(shown);
}

void toolTipManager::checkPickup(SceneObject& tgt)
{
    if (pickupButton::button && (tgt.get<carryObject>() || tgt.get<temporaryWeapon>()))
        pickupButton::button->setButtonState(true, "Pick Up", tgt);
}

void toolTipManager::clearPickup()
{
    if (!std::exchange(checkedButton, true) && pickupButton::button)
        pickupButton::button->setButtonState(false, "", nullptr);
}

void toolTipManager::applyAlpha()
{
    tipText->color = Color::white.withAlpha(clamp01(alpha));
    if (backing)
        backing->setAlpha(tipText->text.empty() ? 0 : tipText->color.a);
    if (!consoleButtonSprite)
        return;
    if (const auto group = consoleButtonSprite->get<CanvasGroup>())
        group->alpha = alpha;
    else if (const auto image = consoleButtonSprite->get<Image>())
        image->color = tipText->color;
}

void changeTooltipOnEnable::describe(Type<changeTooltipOnEnable>& type)
{
    type.field("toolTip", &changeTooltipOnEnable::toolTip).field("newTip", &changeTooltipOnEnable::newTip);
}

void changeTooltipOnEnable::onEnable()
{
    toolTip->tip = newTip;
    toolTip->retold = true;
}
