#pragma once

#include "game.h"

class basicVehicle;

// The volume through which the player boards a vehicle.
class vehicleEnterTrigger : public Component {
public:
    Ref<basicVehicle> vehicle;

    static void describe(Type<vehicleEnterTrigger>& type);

private:
    void onTriggerEnter(Collider& other) override;
};

// Tells a vehicle, by default its parent, that it has met water.
class vehicleWaterTrigger : public Component {
public:
    enum class interactionTypes { floatAbove, destroy };

    Ref<basicVehicle> targetVehicle;
    interactionTypes interactionType = interactionTypes::floatAbove;

    static void describe(Type<vehicleWaterTrigger>& type);

private:
    void onCreate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};
