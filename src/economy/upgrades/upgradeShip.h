#pragma once

#include "economy/upgrades/UpgradePage.h"

// The page of the station menu that sells ship upgrades, for chunks alone.
class upgradeShip : public UpgradePage {
public:
    struct upgrade : UpgradeOffer {
        static void describe(Type<upgrade>& type) { describeOffer(type); }
    };

    struct shipUpgrade {
        std::string shipPartName;
        Ref<SceneObject> model;
        // Empty: always owned.
        std::string unlockPref;
        std::vector<upgrade> upgrades;

        static void describe(Type<shipUpgrade>& type);
    };

    Ref<Text> upgradeNameText;
    std::vector<shipUpgrade> shipUpgrades;

    // A base cost that starts no ladder is the price of every level.
    static int getUpgradeCost(int baseCost, int savedLevel);

    static void describe(Type<upgradeShip>& type);

private:
    std::vector<Item> listItems() const override;
    void clearInfo() override;
    bool showOffer(const UpgradeOffer& offer) override;
    void buy(const UpgradeOffer& offer) override;
};
