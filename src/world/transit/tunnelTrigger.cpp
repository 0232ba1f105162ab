/*
 * Turns the weather off at an entrance and on at an exit when the player touches the trigger, and
 * records whether she is in a tunnel. Without a weather system the rest still happens.
 */
#include "world/transit/tunnelTrigger.h"

#include "engine/physics/Collider.h"
#include "planet/weather/weatherManager.h"
#include "player/controls/playerControls.h"

namespace {

const Registered<tunnelTrigger> registered;

} // namespace

void tunnelTrigger::describe(Type<tunnelTrigger>& type)
{
    type.field("tunnelTriggerType", &tunnelTrigger::tunnelTriggerType)
        .field("forceExitForm", &tunnelTrigger::forceExitForm);
}

void tunnelTrigger::onTriggerEnter(Collider& other)
{
    if (!other.object().hasTag("Player"))
        return;
    const bool entering = tunnelTriggerType == tTriggerType::entrance;
    const auto weather = weatherManager::weatherSys();
    if (weather && entering)
        weather->turnOffWeather();
    else if (weather)
        weather->turnOnWeather();

    const auto controls = playerControls::player->get<playerControls>();
    // Read before forceExitForm can end the form. An exit always records false.
    playerControls::inTunnel = entering && controls->quelliumForm;
    if (forceExitForm)
        controls->setQuelliumFormState(false);
}
