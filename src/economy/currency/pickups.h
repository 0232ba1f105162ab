#pragma once

#include "game.h"

// Something that is collected once, by walking up to it, and then switches its object off.
class proximityPickup : public Component {
private:
    void physicsUpdate() override;
    void checkPlayer();
    virtual void collect() = 0;

    bool pickedUp = false;
    float counter = 0;
};

// Gives a random number of chunks.
class chunkPickup : public proximityPickup {
public:
    // Both ends included.
    int rangeMin = 5;
    int rangeMax = 20;
    Template breakParticle;

    static void describe(Type<chunkPickup>& type);

private:
    void onStart() override;
    void collect() override;
};

// Gives some of one resource.
class resourcePickup : public proximityPickup {
public:
    std::string resourceName = "Xenite";
    int quantity = 1;
    std::string pickupSoundName = "pickup2";
    Template pickupParticle;

    void setResourceAmount(int q);

    static void describe(Type<resourcePickup>& type);

private:
    void collect() override;
};
