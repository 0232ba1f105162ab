/*
 * Carries the planet's climate statics into what the scene shows. The fog tint is taken when the
 * component starts and, with refresh set, whenever the static fog colour changes. The sun is set
 * when it is enabled, so the climate must be known by then.
 */
#include "planet/climate/atmosphereTints.h"

#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "planet/climate/atmosphereManager.h"
#include "planet/climate/colorManager.h"

static const Registered<atmosphereColor, atmosphereLight> registered;

void atmosphereColor::describe(Type<atmosphereColor>& type)
{
    type.field("refresh", &atmosphereColor::refresh);
}

void atmosphereColor::update()
{
    // The stored alpha is derived in applyFog, so only red, green and blue may count here;
    // otherwise the tint would be applied again every frame.
    if (refresh && colorManager::fogColor.withAlpha(fog.a) != fog)
        applyFog();
}

void atmosphereColor::applyFog()
{
    fog = colorManager::fogColor;
    // Black fog gives 3 / 6 = 0.5, the most opaque it gets with channels from 0 up; from a channel
    // sum of 1.5 on, the alpha stays at 0.25.
    fog.a = clamp((3 - (fog.r + fog.g + fog.b)) / 6, 0.25f, 1);
    get<Renderer>()->material().setColor("_TintColor", fog);
    Log::info("FOG COLOR: {} {} {}OBJECT NAME: {}", fog.r, fog.g, fog.b, object().name());
}

void atmosphereLight::describe(Type<atmosphereLight>& type)
{
    type.field("dayColor", &atmosphereLight::dayColor)
        .field("sunsetLight", &atmosphereLight::sunsetLight)
        .field("nightLight", &atmosphereLight::nightLight);
}

void atmosphereLight::onEnable()
{
    Light& sun = *get<Light>();
    // Full up to a density of 85, and gone at 100.
    sun.intensity = clamp01(1 - 6.667f * (atmosphereManager::atmosphereDensity / 100 - 0.85f));
    switch (atmosphereManager::timeOfDay) {
    case atmosphereManager::sunset:
        sun.color = sunsetLight;
        break;
    case atmosphereManager::night:
        sun.color = nightLight;
        sun.flare = false;
        break;
    default:
        sun.color = dayColor;
    }
}
