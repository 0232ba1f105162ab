/*
 * Turns trigger contacts into calls on a vehicle. One volume boards the player; the other reports
 * water, either as entering and leaving or as the vehicle's destruction.
 */
#include "world/vehicles/vehicleTriggers.h"

#include "engine/physics/Collider.h"
#include "world/vehicles/basicVehicle.h"

static const Registered<vehicleEnterTrigger, vehicleWaterTrigger> registered;

void vehicleEnterTrigger::describe(Type<vehicleEnterTrigger>& type)
{
    type.field("vehicle", &vehicleEnterTrigger::vehicle);
}

void vehicleEnterTrigger::onTriggerEnter(Collider& other)
{
    // The name is checked as well, so that other objects with the same tag do not board.
    if (other.object().hasTag("Player") && other.object().name() == "Player")
        vehicle->playerEnter();
}

void vehicleWaterTrigger::describe(Type<vehicleWaterTrigger>& type)
{
    type.field("targetVehicle", &vehicleWaterTrigger::targetVehicle)
        .field("interactionType", &vehicleWaterTrigger::interactionType);
}

void vehicleWaterTrigger::onCreate()
{
    // A vehicle set beforehand wins over the parent's. With neither, the whole object goes.
    if (!targetVehicle && object().parent())
        targetVehicle = object().parent()->get<basicVehicle>();
    if (!targetVehicle)
        object().destroy();
}

void vehicleWaterTrigger::onTriggerEnter(Collider& other)
{
    if (!targetVehicle || !other.object().hasTag("Water"))
        return;
    if (interactionType == interactionTypes::floatAbove)
        return targetVehicle->enteredWater();
    // The trigger goes with the vehicle, so it reports the destruction once.
    targetVehicle->vehicleDestroyed();
    object().destroy();
}

void vehicleWaterTrigger::onTriggerExit(Collider& other)
{
    // Only a floating vehicle was told that it entered, so only that one is told that it left.
    if (targetVehicle && other.object().hasTag("Water") && interactionType == interactionTypes::floatAbove)
        targetVehicle->exitedWater();
}
