#include "space/system/planetButton.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Text.h"
#include "space/starmap/starmapController.h"
#include "space/system/planetManager.h"
#include "space/system/solarsystemManager.h"
#include "ui/buttons/ButtonManager.h"

static const Registered<planetButton> registered;

void planetButton::describe(Type<planetButton>& type)
{
    type.field("label", &planetButton::label).message("pressedButton", &planetButton::pressedButton);
}

void planetButton::setPlanetTarget(planetManager& ring, Ref<SceneObject> model, const std::string& name)
{
    targetManager = ring;
    target = model;
    label->text = trimmed(name);
    Widget& place = *label->get<Widget>();
    place.setAnchoredPosition(place.anchoredPosition() * object().child(0).localScale().y);
    followTarget();
}

void planetButton::setInitial()
{
    if (const auto focusKeeper = get<ButtonManager>()) {
        focusKeeper->selectOnEnable = true;
        focusKeeper->selectOnControllerMove = true;
        focusKeeper->RecheckForSelectOnEnabled();
    }
}

// The camera may still be settling, and the window may change its size.
void planetButton::followTarget()
{
    if (target)
        object().setPosition(targetManager->manager->cam->worldToScreen(target->position()).withZ(0));
}

void planetButton::selectTarget()
{
    targetManager->manager->cancelDoubleTap();
    targetManager->selectedPlanet(target);
}

void planetButton::onSelect()
{
    if (target && starmapController::focusSelects())
        selectTarget();
}

void planetButton::onDeselect()
{
    if (target && starmapController::focusSelects())
        targetManager->deselectedPlanet(target);
}

void planetButton::onPointerDown(const PointerEvent&)
{
    if (target)
        targetManager->selectedPlanet(target);
}

// The focus may have come here before controller mode began, or while the cat was talking. The press then selects,
// so that it never lands on something else.
void planetButton::pressedButton()
{
    if (!target || Input::released(MouseButton::left))
        return;
    if (targetManager->manager->isSelected(target))
        targetManager->setPlanetAction();
    else
        selectTarget();
}
