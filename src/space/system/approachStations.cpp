/*
 * Reads the saved destination name once at the start and swaps the random station for the static
 * one if it matches.
 */
#include "space/system/approachStations.h"

#include "foundation/saves/saveManager.h"

static const Registered<approachStations> registered;

void approachStations::describe(Type<approachStations>& type)
{
    type.field("staticStation", &approachStations::staticStation)
        .field("randomStation", &approachStations::randomStation);
}

void approachStations::onStart()
{
    // Part of the name is enough, so "Liqyme Station" matches.
    if (!contains(saveManager::GetString("currentPlanetName"), "Liqyme"))
        return;
    staticStation->setActive(true);
    randomStation->setActive(false);
}
