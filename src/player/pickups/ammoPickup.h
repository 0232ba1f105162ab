#pragma once

#include "game.h"

// Adds ammunition when the player comes within reach. It waits for as long as that ammunition is full.
class ammoPickup : public Component {
public:
    std::string pickupPref;
    // It exists only once this key is set, so that nobody finds rounds for a weapon they lack.
    std::string unlockPref;
    std::string notification;
    int amount = 1;
    Template breakParticle;
    bool notificationDir = false;
    std::string pickupSoundName = "pickup2";

    static void describe(Type<ammoPickup>& type);

private:
    void onStart() override;
    void update() override;
    void physicsUpdate() override;

    bool isPlayerWithin(float reach) const;
    bool isFull() const;
    void updateMagnet();
    void pickUp();

    float checkCounter = 0;
    float counter = 0;
};
