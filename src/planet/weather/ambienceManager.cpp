/*
 * Switches the sky objects to fit the scene and the time of day. On enabling, it offers itself to
 * the weather manager if that has no ambience yet, then turns itself off in the listed scenes. The
 * weather manager later reaches the clouds through setCloudState.
 */
#include "planet/weather/ambienceManager.h"

#include "planet/climate/atmosphereManager.h"
#include "planet/weather/weatherManager.h"

static const Registered<ambienceManager> registered;

void ambienceManager::describe(Type<ambienceManager>& type)
{
    type.field("ambienceObjects", &ambienceManager::ambienceObjects)
        .field("stars", &ambienceManager::stars)
        .field("moon", &ambienceManager::moon)
        .field("clouds", &ambienceManager::clouds)
        .sceneField("noAmbienceScenes", &ambienceManager::noAmbienceScenes)
        .field("canChangeClouds", &ambienceManager::canChangeClouds)
        .message("setAmbienceState", &ambienceManager::setAmbienceState)
        .message("setCloudState", &ambienceManager::setCloudState);
}

void ambienceManager::onEnable()
{
    if (const auto weather = weatherManager::weatherSys(); weather && !weather->ambience)
        weather->ambience = this;
    setAmbienceState(std::ranges::find(noAmbienceScenes, Scenes::current()) == noAmbienceScenes.end());
}

void ambienceManager::setAmbienceState(bool state)
{
    canChangeClouds = state;
    for (const Ref<SceneObject>& shown : ambienceObjects)
        shown->setActive(state);
    if (!state) {
        clouds->setActive(false);
        return;
    }
    const bool night = atmosphereManager::timeOfDay == atmosphereManager::night;
    stars->setActive(night);
    moon->setActive(night);
    // At night the clouds are left as they were, not hidden.
    if (!night)
        clouds->setActive(true);
}

void ambienceManager::setCloudState(bool state)
{
    // Without this test, the weather could bring clouds back into a scene whose ambience is off.
    if (canChangeClouds)
        clouds->setActive(state);
}
