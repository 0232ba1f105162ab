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

// The name hangs below its planet, unless it would lie across another planet or the station there, as it often would
// below an outer ring's planet with an inner one on the far side of the sun; then it stands above. When both places
// are taken, it goes where it covers the least.
void planetButton::placeLabel(Vec2 here)
{
    Widget& place = *label->get<Widget>();
    const Rect box = place.screenRect();
    if (place.size().y <= 0 || box.size().y <= 0)
        return;
    const float pixels = box.size().y / place.size().y;
    // The words' own width, not the label's: a short name leaves most of it empty.
    const Vec2 words = label->preferredSize();
    const float halfWidth = std::min(words.x, place.size().x) * pixels / 2;
    const float height = box.size().y;
    const float hang = below.y * pixels;
    const Rect under{{here.x - halfWidth, here.y + hang - height}, {here.x + halfWidth, here.y + hang}};
    const Rect over{{here.x - halfWidth, here.y - hang}, {here.x + halfWidth, here.y - hang + height}};

    // The marker ring stands a little way out from the model; a body's own disc is about two thirds of it.
    const float marker = Widget::of(object().child(0)).screenRect().size().x / 2;
    const float ownScale = targetManager->object().localScale().x;
    const solarsystemManager& page = *targetManager->manager;
    const auto covered = [&](const Rect& rect) {
        float worst = 0;
        for (const Ref<SceneObject>& other : page.bodies()) {
            if (!other || other == target || !other->isActive())
                continue;
            const Vec3 there = page.cam->worldToScreen(other->position());
            const float scale = other->parent() && ownScale > 0 ? other->parent()->localScale().x / ownScale : 1;
            const float radius = marker * scale * 0.7f;
            const Vec2 nearest{std::clamp(there.x, rect.min.x, rect.max.x),
                               std::clamp(there.y, rect.min.y, rect.max.y)};
            const float dx = there.x - nearest.x;
            const float dy = there.y - nearest.y;
            worst = std::max(worst, radius - std::sqrt(dx * dx + dy * dy));
        }
        return worst;
    };
    const float underCovers = covered(under);
    const bool above = underCovers > 0 && covered(over) < underCovers;
    place.setPivot({0.5f, above ? 0.0f : 1.0f});
    place.setAnchoredPosition(above ? Vec2{below.x, -below.y} : below);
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
