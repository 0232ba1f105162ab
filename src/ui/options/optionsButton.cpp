/*
 * Passes a button's open message on to the options singleton, and does nothing while there is no
 * instance.
 */
#include "ui/options/optionsButton.h"

#include "ui/options/optionsManager.h"

static const Registered<optionsButton> registered;

void optionsButton::describe(Type<optionsButton>& type)
{
    type.message("open", &optionsButton::open);
}

void optionsButton::open()
{
    if (const auto options = optionsManager::options())
        options->turnOnOptions();
}
