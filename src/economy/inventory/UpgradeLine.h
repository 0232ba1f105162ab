#pragma once

#include "game.h"

// An upgrade as the inventory lists it: dim until it is bought, and then followed by its level.
struct UpgradeLine {
    std::string upgradeName;
    // The save key of its level.
    std::string upgradePref;
    // Read by the weapons page alone.
    int upgradeLimit = 5;

    // The weapons page numbers only the levels of upgrades that have several; the ship's pages number every one.
    enum class Numbering { severalLevels, everyLevel };

    // Lines beyond the upgrades are emptied.
    static void fill(const std::vector<Ref<Text>>& lines, const std::vector<UpgradeLine>& upgrades,
                     Numbering numbering);

    static void describe(Type<UpgradeLine>& type);
};
