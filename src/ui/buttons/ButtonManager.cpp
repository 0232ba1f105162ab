/*
 * Moves the focus to and from a button and keeps its lock and scale up to date in every frame.
 * Selection on enabling and after a pause goes through a routine that waits for the end of the
 * frame, while the first move of a stick or pad selects directly. Disabling gives the focus up and
 * resets the press and the first move.
 */
#include "ui/buttons/ButtonManager.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "space/starmap/starmapManager.h"
#include "ui/input/controllerTypeManager.h"
#include "ui/pause/pauseManager.h"

namespace {

const Registered<ButtonManager> registered;

constexpr float leastTilt = 0.25f;
constexpr float leastRunningTimeScale = 0.1f;
constexpr float pressedScale = 1.15f;
constexpr float scaleSpeed = 16;

// Either direction counts: -0.3 on an axis is a move, while 0.2 is too slight.
bool isPlayerMoving()
{
    return std::abs(Input::axis("MoveHorizontal")) > leastTilt || std::abs(Input::axis("MoveVertical")) > leastTilt ||
           Input::pressed("DpadLeft") || Input::pressed("DpadRight") || Input::pressed("DpadUp") ||
           Input::pressed("DpadDown");
}

// Runs ahead of a select. A change of focus still under way is cut short by selecting nothing; a
// settled focus is left as it is.
void interruptSelection()
{
    if (Focus::isChanging())
        Focus::select(nullptr);
}

} // namespace

void ButtonManager::describe(Type<ButtonManager>& type)
{
    type.field("selectOnEnable", &ButtonManager::selectOnEnable)
        .field("deselectStarmap", &ButtonManager::deselectStarmap)
        .field("forceInitialDeselect", &ButtonManager::forceInitialDeselect)
        .field("scaleOnPress", &ButtonManager::scaleOnPress)
        .field("selectOnControllerMove", &ButtonManager::selectOnControllerMove)
        .field("interactableOnPause", &ButtonManager::interactableOnPause)
        .message("Select", &ButtonManager::Select)
        .message("RecheckForSelectOnEnabled", &ButtonManager::RecheckForSelectOnEnabled);
}

void ButtonManager::onStart()
{
    button = get<Button>();
    // The scale at this moment is the one easeScale returns to, so with scaleOnPress a scale set
    // later from elsewhere is eased away again.
    origScale = object().localScale();
    if (!button)
        setEnabled(false);
    if (forceInitialDeselect)
        start(deselectDelayed());
}

void ButtonManager::RecheckForSelectOnEnabled()
{
    if (!selectOnEnable)
        return;
    // Set before the input type is checked, so for a mouse player too the button takes the focus
    // after the next pause.
    selectOnUnpause = true;
    if (!controllerTypeManager::usingController && !controllerTypeManager::usingKeyboard)
        return;
    if (object().isActive())
        start(selectDelayed());
    else
        Select();
}

void ButtonManager::onDisable()
{
    // A button disabled during a press may not get the release and would come back swollen.
    // Clearing `moved` lets the first move take the focus again after the next enabling.
    moved = pressing = false;
    if (Focus::selected() == object())
        Focus::select(nullptr);
}

void ButtonManager::Select()
{
    interruptSelection();
    // Looked up here because `button` is empty until onStart has run.
    if (const auto own = get<Button>())
        own->select();
}

Routine ButtonManager::selectDelayed()
{
    co_await endOfFrame();
    interruptSelection();
    // The second wait puts the clearing and the select at the ends of two different frames.
    co_await endOfFrame();
    Select();
}

Routine ButtonManager::deselectDelayed()
{
    co_await endOfFrame();
    Focus::select(nullptr);
}

void ButtonManager::update()
{
    if (!button)
        return;
    if (selectOnControllerMove && !moved)
        selectOnMove();
    if (!interactableOnPause)
        button->interactable = !pauseManager::IsPaused();
    if (scaleOnPress)
        easeScale();
    if (selectOnUnpause)
        reselectAfterPause();
}

void ButtonManager::selectOnMove()
{
    if ((interactableOnPause || Time::scale() > leastRunningTimeScale) && !Focus::selected() && isPlayerMoving()) {
        // Allows one such grab until the component is disabled, so a focus cleared later is not
        // taken back by the next move.
        moved = true;
        button->select();
    }
}

void ButtonManager::easeScale()
{
    const Vec3 goal = pressing ? origScale * pressedScale : origScale;
    // Real time keeps this moving during a pause. In a frame of 0.02 s it closes 32 % of the gap,
    // so a press takes a scale of 1 to 1.048 on its way to 1.15.
    object().setLocalScale(lerp(object().localScale(), goal, scaleSpeed * Time::realDelta()));
}

void ButtonManager::reselectAfterPause()
{
    // A pause is noted while it lasts. The first frame after it takes the note and clears it in
    // one step, so each pause starts one routine.
    if (pauseManager::IsPaused())
        checkForUnpause = true;
    else if (std::exchange(checkForUnpause, false))
        start(selectDelayed());
}

void ButtonManager::onSelect()
{
    if (deselectStarmap && starmapManager::manager())
        starmapManager::manager()->turnOffSelected();
}
