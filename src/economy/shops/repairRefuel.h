#pragma once

#include "game.h"

// Sells a full hull repair and a full tank, and keeps their prices up to date.
class repairRefuel : public Component {
public:
    Ref<Text> refuelCostText;
    Ref<Text> repairCostText;
    Asset<AudioClip> repairSound;
    Asset<AudioClip> refuelSound;

    void calculateCosts();
    void doHullRepair();
    void doRefuel();

    static void describe(Type<repairRefuel>& type);

private:
    void update() override;

    void buy(float& gauge, float full, int cost, const Asset<AudioClip>& sound);

    int repairCost = 0;
    int refuelCost = 0;
    float recalcCounter = 0;
};
