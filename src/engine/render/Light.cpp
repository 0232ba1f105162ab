/*
 * Registers the light component and keeps the list of enabled lights, which onEnable and onDisable
 * maintain and Light::all exposes by reference.
 */
#include "engine/render/Light.h"

namespace engine {
namespace {

const Registered<Light> registered;

std::vector<Ref<Light>> enabledLights;

} // namespace

void Light::describe(Type<Light>& type)
{
    type.field("kind", &Light::kind)
        .field("color", &Light::color)
        .field("intensity", &Light::intensity)
        .field("range", &Light::range)
        .field("spotAngle", &Light::spotAngle)
        .field("shadows", &Light::shadows)
        .field("flare", &Light::flare);
}

const std::vector<Ref<Light>>& Light::all()
{
    return enabledLights;
}

void Light::onEnable()
{
    enabledLights.emplace_back(this);
}

void Light::onDisable()
{
    // Erasing shifts the later lights forward, so a loop over all() must not disable lights as it
    // goes.
    std::erase(enabledLights, Ref<Light>(this));
}

} // namespace engine
