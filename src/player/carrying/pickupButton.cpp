/*
 * Slides a button in while it has something to offer and passes a press on to that target. Other
 * code offers or withdraws a target through setButtonState, update eases the widget towards the
 * matching position, and pressedButton broadcasts to the target held at that moment.
 */
#include "player/carrying/pickupButton.h"

#include "engine/widgets/Text.h"
#include "player/weapons/playerWeapons.h"

namespace {

const Registered<pickupButton> registered;

constexpr float easing = 4;

bool handsAreFull()
{
    const auto weapons = playerWeapons::manager();
    return weapons && (weapons->isCarryingObject() || weapons->usingTempWeapon);
}

} // namespace

void pickupButton::describe(Type<pickupButton>& type)
{
    type.field("inactivePos", &pickupButton::inactivePos)
        .field("activePos", &pickupButton::activePos)
        .field("text", &pickupButton::text)
        .field("actionPrompt", &pickupButton::actionPrompt)
        .field("cancelPrompt", &pickupButton::cancelPrompt)
        .state("target", &pickupButton::target)
        .message("pressedButton", &pickupButton::pressedButton);
}

void pickupButton::update()
{
    Widget& rect = Widget::of(object());
    rect.setAnchoredPosition(
        lerp(rect.anchoredPosition(), shown && target ? activePos : inactivePos, Time::delta() * easing));
    if (actionPrompt && cancelPrompt) {
        const bool dropsWeapon = playerWeapons::manager() && playerWeapons::manager()->usingTempWeapon;
        actionPrompt->setActive(!dropsWeapon);
        cancelPrompt->setActive(dropsWeapon);
    }
}

void pickupButton::setButtonState(bool active, const std::string& buttonTitle, Ref<SceneObject> targetObject)
{
    // An offer from a second object does not displace the current target, and a withdrawal is
    // refused while the hands are full, so a press still reaches the thing to be dropped.
    if (active ? target && target != targetObject : handsAreFull()) {
        text->text = "Drop";
        return;
    }
    shown = active;
    target = targetObject;
    if (!buttonTitle.empty())
        text->text = buttonTitle;
}

Routine pickupButton::pressedButton()
{
    // The target is read after the wait, so one withdrawn during this frame gets nothing.
    co_await endOfFrame();
    if (target)
        target->broadcast("pressedPickupButton");
}
