/*
 * Passes the choice of a star on to starmapManager as a seed. A click goes through clickedOnStar
 * to starSelected; in controller mode, focus goes from starButton through its parent star to
 * starControllerSelected, which never jumps. Both are ignored during dialogue.
 */
#include "space/starmap/starmapStar.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "space/starmap/starmapController.h"
#include "space/starmap/starmapManager.h"
#include "story/dialogue/npcDialogue.h"

static const Registered<starmapStar, starButton> registered;

void starmapStar::describe(Type<starmapStar>& type)
{
    type.field("button", &starmapStar::button)
        .state("seed", &starmapStar::seed)
        .message("clickedOnStar", &starmapStar::clickedOnStar);
}

void starmapStar::setSolarInfo(StarCell pos)
{
    starPos = pos;
    seed = pos.seed();
}

void starmapStar::clickedOnStar()
{
    if (!npcDialogue::dialogueActive)
        starmapManager::manager()->starSelected(seed);
}

void starmapStar::controllerSelectStar()
{
    if (!npcDialogue::dialogueActive)
        starmapManager::manager()->starControllerSelected(seed);
}

void starmapStar::setAsSelected()
{
    // Focus given to a button with a starButton comes back through onSelect as a controller
    // selection.
    if (starmapController::focusSelects())
        button->select();
}

void starmapStar::setUninteractable()
{
    constexpr float dimmed = 0.4f;
    button->interactable = false;
    get<Image>()->tint.a = dimmed;
}

void starButton::onSelect()
{
    start(delaySelect());
}

Routine starButton::delaySelect()
{
    // The mode is read only after the frame ends.
    co_await endOfFrame();
    if (starmapController::focusSelects())
        object().parent()->get<starmapStar>()->controllerSelectStar();
}
