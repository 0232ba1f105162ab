/*
 * Fades the outdoor and the indoor light towards their targets in three seconds. The messages only
 * flip a flag and reset the counter; update does the fading.
 */
#include "planet/weather/weatherLights.h"

#include "engine/render/Light.h"

namespace {

const Registered<weatherLight, indoorLight> registered;

constexpr float fadeTime = 3;

void fadeTowards(Light& light, float target, float& fadeCounter)
{
    fadeCounter = std::min(fadeCounter + Time::delta() / fadeTime, 1.f);
    // The fade starts from the present brightness, so turning back halfway causes no jump. Each
    // frame closes `fadeCounter` of the remaining gap: 0.1 of it early on, half of it at 0.5. At 1
    // the light equals its target, so a new weatherLight::intensity shows at once.
    light.intensity = lerp(light.intensity, target, fadeCounter);
}

} // namespace

void weatherLight::describe(Type<weatherLight>& type)
{
    type.message("fadeInLight", &weatherLight::fadeInLight).message("fadeOutLight", &weatherLight::fadeOutLight);
}

void weatherLight::onStart()
{
    light = this;
    lght = get<Light>();
}

void weatherLight::update()
{
    fadeTowards(*lght, isOff ? 0 : intensity, fadeCounter);
}

void weatherLight::fadeInLight()
{
    isOff = false;
    fadeCounter = 0;
}

void weatherLight::fadeOutLight()
{
    isOff = true;
    fadeCounter = 0;
}

void indoorLight::describe(Type<indoorLight>& type)
{
    type.field("lightIntensity", &indoorLight::lightIntensity)
        .message("turnOnIndoorLight", &indoorLight::turnOnIndoorLight)
        .message("turnOffIndoorLight", &indoorLight::turnOffIndoorLight);
}

void indoorLight::onStart()
{
    light = this;
    lght = get<Light>();
}

void indoorLight::update()
{
    fadeTowards(*lght, isOn ? lightIntensity : 0, fadeCounter);
}

void indoorLight::turnOnIndoorLight()
{
    isOn = true;
    fadeCounter = 0;
}

void indoorLight::turnOffIndoorLight()
{
    isOn = false;
    fadeCounter = 0;
}
