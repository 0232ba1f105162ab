/*
 * Passes the focus between buttons as they come and go. One component selects its button on being
 * enabled, at once or after a delay; the other remembers whether it is selected and hands the
 * focus on when disabled.
 */
#include "ui/buttons/buttonSelect.h"

#include "engine/widgets/Button.h"
#include "space/starmap/starmapController.h"

static const Registered<buttonSelect, selectOnDisable> registered;

void buttonSelect::describe(Type<buttonSelect>& type)
{
    type.field("selectOnEnable", &buttonSelect::selectOnEnable)
        .field("selectDelay", &buttonSelect::selectDelay)
        .field("checkStarmapController", &buttonSelect::checkStarmapController);
}

void buttonSelect::onEnable()
{
    button = get<Button>();
    if (!button)
        return setEnabled(false);
    const auto starmap = starmapController::controller;
    // Without a star map the check passes. Only a map that exists and is not being used with a
    // controller holds the selection back.
    if (!selectOnEnable || (checkStarmapController && starmap && !starmap->usingController))
        return;
    if (selectDelay != 0)
        start(selectDelayed());
    else
        button->select();
}

Routine buttonSelect::selectDelayed()
{
    co_await seconds(selectDelay);
    // With the focus cleared first, the select is a real change even when this button already had
    // it.
    Focus::select(nullptr);
    button->select();
}

void selectOnDisable::describe(Type<selectOnDisable>& type)
{
    type.field("selectButton", &selectOnDisable::selectButton)
        .field("fallbackButton", &selectOnDisable::fallbackButton);
}

void selectOnDisable::onDisable()
{
    // Read and cleared in one step, so disabling it again without a new selection hands nothing
    // on.
    if (!std::exchange(selected, false))
        return;
    if (selectButton && selectButton->isActiveAndEnabled())
        selectButton->select();
    else if (fallbackButton)
        fallbackButton->select();
}
