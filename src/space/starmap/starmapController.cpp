/*
 * Reads the input of each frame, settles whether pointer or controller mode holds, and passes
 * pans, actions and cancels on to starmapManager. update acts on what covered the map at the end
 * of the previous frame, which lateUpdate records afterwards, so the two must keep that order.
 * lateUpdate also gives the focus to a fallback button when nothing has held it for a few frames.
 */
#include "space/starmap/starmapController.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "space/encounters/encounterManager.h"
#include "space/encounters/hostileManager.h"
#include "space/starmap/starmapManager.h"
#include "ui/hud/uiManager.h"
#include "ui/pause/pauseManager.h"

namespace {

const Registered<starmapController> registered;

constexpr float deadZone = 0.25f;
// Long enough for a page that has just opened to choose its own focus.
constexpr int framesBeforeFallback = 4;

// The release counts too, so focusSelects stays false on the frame in which a click ends.
bool isClicking()
{
    return Input::pressed(MouseButton::left) || Input::released(MouseButton::left);
}

bool isInventoryOpen()
{
    return uiManager::manager && uiManager::manager->usingInventory;
}

bool isCovered()
{
    return isInventoryOpen() || pauseManager::IsPaused();
}

bool isEncounterActive()
{
    const auto hostiles = hostileManager::manager();
    const auto events = encounterManager::manager();
    return (hostiles && hostiles->encounterActive) || (events && (events->warpActive || events->planetActive));
}

bool isMovingFocus()
{
    const auto tilted = [](std::string_view axis) { return std::abs(Input::axis(axis)) > deadZone; };
    return tilted("MoveHorizontal") || tilted("UIHorizontal") || tilted("UIVertical") || Input::released("TabLeft") ||
           Input::released("TabRight");
}

// The order of the list is the priority. Null when none is shown, so callers test the result; the
// entries themselves must be set.
Ref<Button> firstShown(const std::vector<Ref<Button>>& buttons)
{
    const auto found =
        std::ranges::find_if(buttons, [](const Ref<Button>& each) { return each->isActiveAndEnabled(); });
    return found == buttons.end() ? nullptr : *found;
}

} // namespace

void starmapController::describe(Type<starmapController>& type)
{
    type.field("button", &starmapController::button)
        .field("arrows", &starmapController::arrows)
        .field("fallbackButtons", &starmapController::fallbackButtons)
        .field("actionButtons", &starmapController::actionButtons)
        .state("usingController", &starmapController::usingController)
        .message("setUsingController", &starmapController::setUsingController);
}

bool starmapController::focusSelects()
{
    return controller && controller->usingController && !isClicking();
}

void starmapController::onStart()
{
    controller = this;
}

// The inventory's tabs are turned by the scene's uiManager.
void starmapController::update()
{
    if (isClicking())
        setUsingController(false);
    readCancel();
    if (starmapManager::manager()->starmapActive) {
        readPanStick();
        if (Input::pressed("Jump") || Input::pressed("UISubmit"))
            starmapManager::manager()->pressedAction();
    }
    if (isMovingFocus() || Input::pressed("Jump") || Input::pressed("UISubmit"))
        setUsingController(true);
    // The last word on the mode: a pointer that moves wins over a stick or key read in the same
    // frame.
    if (Input::mouseMovement() != Vec2{})
        setUsingController(false);
    // A press that has just closed the inventory still finds wasCovered true here, and so clicks
    // nothing.
    if (const auto shown = firstShown(actionButtons); shown && Input::pressed("Action") && !wasCovered)
        shown->click();
}

void starmapController::lateUpdate()
{
    wasCovered = isCovered();
    wasPaused = pauseManager::IsPaused();
    keepFocus();
}

void starmapController::readCancel()
{
    if (!Input::pressed("Cancel") && !Input::pressed("UICancel"))
        return;
    setUsingController(true);
    // The inventory is closed first, so that the same press also goes back.
    closeInventory();
    if (!wasPaused)
        closeStarmap();
}

void starmapController::readPanStick()
{
    starmapManager& map = *starmapManager::manager();
    requestPan(map.usingUpArrow, Input::axis("LookVertical"));
    requestPan(map.usingDownArrow, -Input::axis("LookVertical"));
    requestPan(map.usingRightArrow, Input::axis("LookHorizontal"));
    requestPan(map.usingLeftArrow, -Input::axis("LookHorizontal"));
}

// In pointer mode the request is left alone, so a centered stick does not cancel a pan asked for
// by an arrow or key. In controller mode it is written every time: a vertical tilt of 0.3 sets up
// and, negated to -0.3, clears down.
void starmapController::requestPan(bool& request, float tilt)
{
    if (tilt > deadZone)
        setUsingController(true);
    if (usingController)
        request = tilt > deadZone;
}

void starmapController::keepFocus()
{
    // The condition covers both tests, so either a focus or a cover resets the count. The fallback
    // is selected on the fourth frame without focus; if no button is shown then, the count goes on
    // and the first to appear is taken at once.
    framesWithoutFocus = Focus::selected() || wasCovered ? 0 : framesWithoutFocus + 1;
    if (const auto shown = firstShown(fallbackButtons); shown && framesWithoutFocus >= framesBeforeFallback)
        shown->select();
}

void starmapController::setUsingController(bool state)
{
    usingController = state;
    setArrowState(state);
}

void starmapController::setArrowState(bool state)
{
    for (const Ref<Image>& arrow : arrows)
        arrow->setEnabled(!state);
}

void starmapController::closeInventory()
{
    if (!isInventoryOpen())
        return;
    uiManager::manager->turnOffInventory(true);
    start(delaySelect());
}

Routine starmapController::delaySelect()
{
    co_await seconds(0.15f);
    // Tested again after the wait, in which the pointer may have taken over or the button been
    // hidden.
    if (usingController && button && button->isActiveAndEnabled())
        button->select();
}

void starmapController::closeStarmap()
{
    // With the inventory still open or an encounter running, the cancel does not reach the map.
    if (!isInventoryOpen() && !isEncounterActive())
        starmapManager::manager()->pressedCancel();
}
