#include "ui/options/resolutionDropdown.h"

static const Registered<resolutionDropdown> registered;

void resolutionDropdown::describe(Type<resolutionDropdown>& type)
{
    // It offers no choice while the window is resized freely, so no scene needs it.
    type.unplaced(Unplaced::unused);
    type.field("dropdown", &resolutionDropdown::dropdown).field("resolutions", &resolutionDropdown::resolutions);
}
