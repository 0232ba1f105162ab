/*
 * Flips a checkbox and tells the options screen, while `setValue` alone changes only the value and
 * its picture.
 */
#include "ui/options/checkboxManager.h"

#include "engine/widgets/Graphic.h"
#include "ui/options/optionsManager.h"

static const Registered<checkboxManager> registered;

void checkboxManager::describe(Type<checkboxManager>& type)
{
    type.field("isChecked", &checkboxManager::isChecked)
        .field("active", &checkboxManager::active)
        .field("inactive", &checkboxManager::inactive)
        .message("changeState", &checkboxManager::changeState);
}

void checkboxManager::changeState()
{
    // The value changes first, so whatever the options screen reads during the calls below is
    // already new.
    setValue(!isChecked);
    const auto options = optionsManager::options();
    options->selectRowOf(*this);
    options->updatingValues();
    options->endUpdatingValue();
}

void checkboxManager::setValue(int num)
{
    // Any number but 0 counts as checked.
    isChecked = num != 0;
    updateGraphic();
}

void checkboxManager::updateGraphic()
{
    get<Image>()->sprite = isChecked ? active : inactive;
}
