/*
 * Switches the screen between a warning with the reset button and a question with cancel and
 * confirm. Confirming hands the erasing to the story manager.
 */
#include "ui/pause/resetUI.h"

#include "engine/widgets/Text.h"
#include "story/progress/storyManager.h"

static const Registered<resetUI> registered;

void resetUI::describe(Type<resetUI>& type)
{
    type.field("description", &resetUI::description)
        .field("resetButton", &resetUI::resetButton)
        .field("cancelButton", &resetUI::cancelButton)
        .field("confirmButton", &resetUI::confirmButton)
        .message("setConfirmState", &resetUI::setConfirmState)
        .message("confirmErase", &resetUI::confirmErase);
}

void resetUI::setConfirmState(bool state)
{
    resetButton->setActive(!state);
    cancelButton->setActive(state);
    confirmButton->setActive(state);
    description->text = state ? "Are you sure? Press Confirm to start a new game."
                              : "Warning: This will erase your current saved data. This cannot be erased.";
}

// Does not check that the question was shown first. That rests on confirmButton being inactive
// until setConfirmState(true).
void resetUI::confirmErase()
{
    storyManager::story()->eraseEverything();
}
