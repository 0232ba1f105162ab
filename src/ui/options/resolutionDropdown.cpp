#include "ui/options/resolutionDropdown.h"

static const Registered<resolutionDropdown> registered;

void resolutionDropdown::describe(Type<resolutionDropdown>& type)
{
    type.field("dropdown", &resolutionDropdown::dropdown).field("resolutions", &resolutionDropdown::resolutions);
}
