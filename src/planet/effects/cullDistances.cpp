/*
 * Scales each listed layer's drawing distance by the view option, on enabling and again when the
 * option changes.
 */
#include "planet/effects/cullDistances.h"

#include "engine/render/Camera.h"
#include "ui/options/optionsManager.h"

static const Registered<cullDistances> registered;

void cullDistances::cullLayer::describe(Type<cullLayer>& type)
{
    type.field("layerName", &cullLayer::layerName).field("clipDistance", &cullLayer::clipDistance);
}

void cullDistances::describe(Type<cullDistances>& type)
{
    type.field("cullLayers", &cullDistances::cullLayers);
}

void cullDistances::update()
{
    // Stores the new option while comparing the old one, so a change is applied once.
    if (std::exchange(value, optionsManager::viewValue) != optionsManager::viewValue)
        doCullUpdate();
}

void cullDistances::doCullUpdate()
{
    auto& distances = get<Camera>()->cullDistances;
    distances.fill(0);
    // Names that match no layer are skipped. A base of 200 with the option at 0.25 gives 200 *
    // 0.75 = 150.
    for (const cullLayer& entry : cullLayers)
        if (const int layer = Layer::named(entry.layerName); layer >= 0)
            distances[layer] = entry.clipDistance * (0.5f + optionsManager::viewValue);
}
