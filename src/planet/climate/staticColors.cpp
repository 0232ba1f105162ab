/*
 * Overwrites colorManager's static colours with ones set on the component, shortly after the scene
 * starts. Each routine waits first, since a palette drawn later would replace its colours. It then
 * writes the statics and only afterwards asks the atmosphereManager to apply them. That order
 * matters, because the repainting reads the statics.
 */
#include "planet/climate/staticColors.h"

#include "planet/climate/atmosphereManager.h"
#include "planet/climate/colorManager.h"

namespace {

const Registered<staticPlanetColor, staticStationColor> registered;

// Seconds after the start.
constexpr float planetDelay = 0.025f;
// Longer than planetDelay, so where both kinds start together the station's colours are written
// last.
constexpr float stationDelay = 0.1f;

// An empty list leaves the target as it is, so the colour already in the static stays in use.
void pickInto(Color& target, const std::vector<Color>& choices)
{
    if (!choices.empty())
        target = Random::pick(choices);
}

} // namespace

void staticPlanetColor::describe(Type<staticPlanetColor>& type)
{
    type.field("fogColor", &staticPlanetColor::fogColor)
        .field("skyColor", &staticPlanetColor::skyColor)
        .field("ambientColor", &staticPlanetColor::ambientColor)
        .field("groundColor", &staticPlanetColor::groundColor)
        .field("groundColor2", &staticPlanetColor::groundColor2)
        .field("ground2Step", &staticPlanetColor::ground2Step)
        .field("ground2Shape", &staticPlanetColor::ground2Shape)
        .field("wallColor", &staticPlanetColor::wallColor)
        .field("rockColor", &staticPlanetColor::rockColor)
        .field("barkColor", &staticPlanetColor::barkColor)
        .field("foliageColor", &staticPlanetColor::foliageColor)
        .field("glowColor", &staticPlanetColor::glowColor);
}

Routine staticPlanetColor::applyColors()
{
    co_await seconds(planetDelay);
    // The unqualified names are this component's own fields; the qualified ones are the shared
    // statics, which keep these values for later scenes too.
    colorManager::fogColor = fogColor;
    colorManager::ambientColor = ambientColor;
    colorManager::groundColor = groundColor;
    colorManager::groundColor2 = groundColor2;
    colorManager::wallColor = wallColor;
    // The sky goes by another name there: cameraColor is what colorManager paints as the camera's
    // background.
    colorManager::cameraColor = skyColor;
    colorManager::rockColor = rockColor;
    colorManager::barkColor = barkColor;
    colorManager::foliageColor = foliageColor;
    colorManager::glowColor = glowColor;
    // With no manager the statics still hold the new colours, but nothing is repainted from here.
    if (const auto atmosphere = atmosphereManager::atmosphere()) {
        // The ground's pattern has no static in colorManager, so it is handed over directly.
        atmosphere->setMandelValues(ground2Step, ground2Shape);
        atmosphere->resetGameColors();
        atmosphere->updateTerrainColors();
    }
}

void staticStationColor::describe(Type<staticStationColor>& type)
{
    type.field("fogColor", &staticStationColor::fogColor)
        .field("skyColor", &staticStationColor::skyColor)
        .field("ambientColor", &staticStationColor::ambientColor)
        .field("rockColor", &staticStationColor::rockColor)
        .field("groundColor", &staticStationColor::groundColor)
        .field("wallColor", &staticStationColor::wallColor);
}

Routine staticStationColor::applyColors()
{
    co_await seconds(stationDelay);
    // Each list is drawn from on its own, so entries at the same position in two lists do not
    // belong together. By default rock, ground and wall have empty lists and keep their colours.
    pickInto(colorManager::fogColor, fogColor);
    pickInto(colorManager::ambientColor, ambientColor);
    pickInto(colorManager::cameraColor, skyColor);
    pickInto(colorManager::rockColor, rockColor);
    pickInto(colorManager::groundColor, groundColor);
    pickInto(colorManager::wallColor, wallColor);
    if (const auto atmosphere = atmosphereManager::atmosphere())
        atmosphere->resetGameColors();
}
