#pragma once

#include "game.h"

// An upgrade as the inventory lists it: dim until it is bought, and then followed by its level.
struct UpgradeLine {
    std::string upgradeName;
    // The save key of its level.
    std::string upgradePref;
    int upgradeLimit = 5;

    // Lines beyond the upgrades are emptied.
    static void fill(const std::vector<Ref<Text>>& lines, const std::vector<UpgradeLine>& upgrades);

    static void describe(Type<UpgradeLine>& type);
};
