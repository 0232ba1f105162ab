/*
 * Turns a tagged object's entry into one switch of weather and lights. The entering collider is
 * matched against triggerTag, and checkWeather then applies setWeather to the weather system and
 * both lights. As a registered message, checkWeather can also run without the tag test.
 */
#include "planet/weather/weatherTrigger.h"

#include "engine/physics/Collider.h"
#include "planet/weather/weatherLights.h"
#include "planet/weather/weatherManager.h"

static const Registered<weatherTrigger> registered;

void weatherTrigger::describe(Type<weatherTrigger>& type)
{
    type.field("setWeather", &weatherTrigger::setWeather)
        .field("triggerTag", &weatherTrigger::triggerTag)
        .field("affectLight", &weatherTrigger::affectLight)
        .field("affectIndoorLight", &weatherTrigger::affectIndoorLight)
        .message("checkWeather", &weatherTrigger::checkWeather);
}

void weatherTrigger::onTriggerEnter(Collider& other)
{
    if (other.object().hasTag(triggerTag))
        checkWeather();
}

void weatherTrigger::checkWeather()
{
    // With off, the weather stops, the weather light fades out and the indoor light comes on. A
    // target that is absent is passed over without holding up the others.
    const bool outdoors = setWeather == trigger::on;
    if (const auto weather = weatherManager::weatherSys())
        outdoors ? weather->turnOnWeather() : weather->stopAllWeather();
    if (affectLight && weatherLight::light)
        outdoors ? weatherLight::light->fadeInLight() : weatherLight::light->fadeOutLight();
    if (affectIndoorLight && indoorLight::light)
        outdoors ? indoorLight::light->turnOffIndoorLight() : indoorLight::light->turnOnIndoorLight();
}
