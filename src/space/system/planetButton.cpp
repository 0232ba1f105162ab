#include "space/system/planetButton.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Text.h"
#include "space/starmap/starmapController.h"
#include "space/system/planetManager.h"
#include "space/system/solarsystemManager.h"
#include "ui/buttons/ButtonManager.h"

#include <algorithm>
#include <cmath>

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
    below = place.anchoredPosition() * object().child(0).localScale().y;
    place.setAnchoredPosition(below);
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
    if (!target)
        return;
    const Vec3 here = targetManager->manager->cam->worldToScreen(target->position());
    object().setPosition(here.withZ(0));
    placeLabel({here.x, here.y});
}

// The name hangs below its planet, unless another planet or the station lies there, as an inner ring's planet often
// does below an outer one's on the far side of the sun; then it stands above.
void planetButton::placeLabel(Vec2 here)
{
    Widget& place = *label->get<Widget>();
    const Rect box = place.screenRect();
    if (place.size().y <= 0 || box.size().y <= 0)
        return;
    const float pixels = box.size().y / place.size().y;
    const float halfWidth = place.measure(place.size()).x * pixels / 2;
    const float top = here.y + below.y * pixels;
    const float bottom = top - box.size().y;
    const float sphere = Widget::of(object().child(0)).screenRect().size().x / 2;

    const solarsystemManager& page = *targetManager->manager;
    const bool crowded = std::ranges::any_of(page.bodies(), [&](const Ref<SceneObject>& other) {
        if (!other || other == target || !other->isActive())
            return false;
        const Vec3 there = page.cam->worldToScreen(other->position());
        return std::abs(there.x - here.x) < halfWidth + sphere && there.y < here.y && there.y > bottom - sphere;
    });
    place.setPivot({0.5f, crowded ? 0.0f : 1.0f});
    place.setAnchoredPosition(crowded ? Vec2{below.x, -below.y} : below);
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
