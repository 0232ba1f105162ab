/*
 * Adjusts objects to the platform or to the input device. Two of the components go through a list
 * of widgets when they are enabled and set local positions; pcUI instead compares its own flag
 * with usingController in each frame and hides or shows its graphics, while its rescaling waits
 * for a call. They share no state with one another, so each can be changed by itself.
 */
#include "ui/layout/platformLayouts.h"

#include "engine/host/Screen.h"
#include "engine/widgets/Text.h"
#include "ui/input/controllerTypeManager.h"

namespace {

const Registered<mobileMoveUI, standaloneMenu, pcUI, skyPC> registered;

constexpr float highestShown = 500;

} // namespace

void mobileMoveUI::moveForType::describe(Type<moveForType>& type)
{
    type.field("platform", &moveForType::platform).field("localPosition", &moveForType::localPosition);
}

void mobileMoveUI::targetUI::describe(Type<targetUI>& type)
{
    type.field("target", &targetUI::target).field("moveTypes", &targetUI::moveTypes);
}

void mobileMoveUI::describe(Type<mobileMoveUI>& type)
{
    // Only a phone build moves elements to its own positions.
    type.unplaced(Unplaced::otherPlatform);
    // The message is known in both spellings, and both lead to the same method.
    type.field("moveUI", &mobileMoveUI::moveUI)
        .message("DoChanges", &mobileMoveUI::DoChanges)
        .message("doChanges", &mobileMoveUI::DoChanges);
}

void mobileMoveUI::DoChanges()
{
    for (const targetUI& entry : moveUI) {
        for (const moveForType& move : entry.moveTypes) {
            if (move.platform != platforms::mobile)
                continue;
            // Every entry with a mobile position needs a target. If it has several such positions,
            // the last one stays.
            entry.target->object().setLocalPosition(toVec3(move.localPosition));
            // A height of exactly 500 still shows. Nothing here switches the object on again, so a
            // later, lower position in the same list would move it but leave it hidden.
            if (move.localPosition.y > highestShown)
                entry.target->object().setActive(false);
        }
    }
}

void standaloneMenu::standalonePos::describe(Type<standalonePos>& type)
{
    type.field("button", &standalonePos::button)
        .field("targetStandalonePos", &standalonePos::targetStandalonePos)
        .field("activateStandaloneOnly", &standalonePos::activateStandaloneOnly)
        .field("activateAndroidOnly", &standalonePos::activateAndroidOnly);
}

void standaloneMenu::describe(Type<standaloneMenu>& type)
{
    // Menus are laid out for the desktop as they are written, so none needs moving to it.
    type.unplaced(Unplaced::unused);
    type.field("buttons", &standaloneMenu::buttons);
}

void standaloneMenu::onEnable()
{
    for (const standalonePos& entry : buttons) {
        entry.button->object().setActive(!entry.activateStandaloneOnly || entry.activateAndroidOnly);
        entry.button->object().setLocalPosition(entry.targetStandalonePos);
    }
}

void pcUI::describe(Type<pcUI>& type)
{
    type.field("offForController", &pcUI::offForController)
        .field("scaleOffset", &pcUI::scaleOffset)
        .field("scaleStrength", &pcUI::scaleStrength)
        .message("setEnableState", &pcUI::setEnableState)
        .message("doRescale", &pcUI::doRescale);
}

void pcUI::update()
{
    // Equal values mean that the graphics are in the wrong state: shown with a controller in use,
    // or hidden without one. The opposite of shown is then the right state.
    if (shown == controllerTypeManager::usingController)
        setEnableState(!shown);
}

void pcUI::setEnableState(bool state)
{
    // Leaves before shown is changed, so graphics that did not opt in are never touched, even
    // though update asks again in each frame with a controller.
    if (!offForController)
        return;
    shown = state;
    for (const Ref<Graphic>& graphic : object().getAll<Graphic>())
        graphic->setEnabled(state);
}

void pcUI::doRescale()
{
    // Multiplies the present scale, so a second call shrinks the object further. With the default
    // scaleOffset, a width of 2160 gives a factor of 0.5, which a scaleStrength of 0.5 softens to
    // 0.75.
    object().setLocalScale(object().localScale() * lerp(1, getNewScale(), scaleStrength));
}

float pcUI::getNewScale() const
{
    // Capped at 1, so a narrow screen never enlarges: 1080 over 800 would be 1.35.
    return clamp01(scaleOffset / Screen::size().x);
}

void skyPC::describe(Type<skyPC>& type)
{
    // Nothing reads the scale, so no scene needs it.
    type.unplaced(Unplaced::unused);
    type.field("pcScale", &skyPC::pcScale);
}
